#include "CActionCommandUi.h"

#include <QAction>

void CActionCommandUi::Apply(bool handled)
{
    const bool enabled = handled && m_enabled.value_or(true);
    if (m_action.isEnabled() != enabled)
        m_action.setEnabled(enabled);
    // Only a checked item is checkable: an unchecked one would show an empty
    // box in the menu, where the program's menus show nothing.
    if (m_action.isCheckable() != m_checked)
        m_action.setCheckable(m_checked);
    if (m_checked && !m_action.isChecked())
        m_action.setChecked(true);
    if (m_text) {
        const QString wanted = QString::fromStdString(*m_text);
        if (m_action.text() != wanted)
            m_action.setText(wanted);
    }
}
