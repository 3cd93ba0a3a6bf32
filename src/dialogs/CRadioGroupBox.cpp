/*
 * Builds a column of radio buttons from a list of texts and exchanges the checked one as an index.
 * The button group's ids are those indexes, so button() and checkedId() need no translation.
 */
#include "CRadioGroupBox.h"

#include "CActDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

CRadioGroupBox::CRadioGroupBox(const QString& title, const QStringList& choices, int firstControlId,
                               QWidget* parent)
    : QGroupBox(title, parent), m_pGroup(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i], this);
        // Control ids run on from the first: with 100 as the first, the third choice gets 102.
        CActDialog::SetControlId(radio, firstControlId + i);
        m_pGroup->addButton(radio, i);
        layout->addWidget(radio);
    }
    // idClicked comes from clicks only, so SetIndex never emits choiceClicked and owners can load
    // a record without an echo.
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CRadioGroupBox::choiceClicked);
}

void CRadioGroupBox::SetIndex(int index)
{
    if (QAbstractButton* radio = m_pGroup->button(index)) {
        radio->setChecked(true);
        return;
    }
    // Clearing an exclusive group needs its exclusivity lifted for a moment.
    m_pGroup->setExclusive(false);
    for (QAbstractButton* radio : m_pGroup->buttons())
        radio->setChecked(false);
    m_pGroup->setExclusive(true);
}

int CRadioGroupBox::GetIndex() const
{
    return m_pGroup->checkedId();
}

void CRadioGroupBox::SetChoicesEnabled(bool enabled)
{
    for (QAbstractButton* radio : m_pGroup->buttons())
        radio->setEnabled(enabled);
}
