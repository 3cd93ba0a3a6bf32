#include "CActionCommandUi.h"

#include <QAction>

void CActionCommandUi::Apply(bool handled)
{
    const bool enabled = handled && m_enabled.value_or(true);
    if (m_action.isEnabled() != enabled)
        m_action.setEnabled(enabled);
    if (m_checked && !m_action.isCheckable())
        m_action.setCheckable(true);
    if (m_action.isCheckable() && m_action.isChecked() != m_checked)
        m_action.setChecked(m_checked);
    if (m_text) {
        const QString wanted = QString::fromStdString(*m_text);
        if (m_action.text() != wanted)
            m_action.setText(wanted);
    }
}
