/*
 * Offers two radio groups for the marks at the ends of a line. SetValues fills the fields and the
 * groups, and GetValues reads the groups back over the fields.
 */
#include "CLineArrowPage.h"

#include "CRadioGroupBox.h"

#include <QHBoxLayout>

namespace {

// The position in this list is the mark's number for both ends, so 2 is "黒矢印"; a new order would
// change what the callers' values mean.
QStringList markChoices()
{
    return {QStringLiteral("矢印なし"), QStringLiteral("開矢印"), QStringLiteral("黒矢印"),
            QStringLiteral("黒丸")};
}

} // namespace

CLineArrowPage::CLineArrowPage(QWidget* parent)
    : QWidget(parent),
      m_pStart(new CRadioGroupBox(QStringLiteral("始点矢印"), markChoices(), kFirstStartId, this)),
      m_pEnd(new CRadioGroupBox(QStringLiteral("終点矢印"), markChoices(), kFirstEndId, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pStart);
    layout->addWidget(m_pEnd);
}

void CLineArrowPage::SetValues(int startKind, int endKind, int lineKind)
{
    m_nStart = startKind;
    m_nEnd = endKind;
    m_nLineKind = lineKind;
    m_pStart->SetIndex(startKind);
    m_pEnd->SetIndex(endKind);
}

void CLineArrowPage::GetValues(int& startKind, int& endKind)
{
    if (m_pStart->GetIndex() >= 0)
        m_nStart = m_pStart->GetIndex();
    if (m_pEnd->GetIndex() >= 0)
        m_nEnd = m_pEnd->GetIndex();
    startKind = m_nStart;
    endKind = m_nEnd;
}
