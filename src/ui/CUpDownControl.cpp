/*
 * Steps a number that is kept only as the buddy's text. An arrow click calls Step, which reads the
 * text through GetPos, adds the step and writes the sum through SetPos. Without a buddy, SetPos
 * does nothing and GetPos starts from 0.
 */
#include "CUpDownControl.h"

#include "DecimalText.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CUpDownControl::CUpDownControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int direction : {+1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // The arrows take no focus, so typing in the edit goes on after a click.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { Step(direction); });
    }
}

void CUpDownControl::SetRange(int lower, int upper)
{
    // std::clamp needs the lower limit first, so (100, 0) is stored as 0 to 100.
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
}

void CUpDownControl::SetPos(int position)
{
    if (m_buddy)
        m_buddy->setText(QString::number(std::clamp(position, m_lower, m_upper)));
}

int CUpDownControl::GetPos() const
{
    const int value = m_buddy ? DecimalValue(m_buddy->text()) : 0;
    return std::clamp(value, m_lower, m_upper);
}

void CUpDownControl::Step(int direction)
{
    // In the range 0 to 100 with step 1, a typed 250 counts as 100: up writes 100, down writes 99.
    SetPos(GetPos() + direction * m_step);
}
