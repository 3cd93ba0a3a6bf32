/*
 * Edits a line's type, width and "壁優先" flag. The two radio groups are read back only in GetValues,
 * while the check box writes its field as soon as it is toggled. Each change of type passes
 * through updateWidthChoices, which opens the widths for solid lines alone.
 */
#include "CLineTypePage.h"

#include "CActDialog.h"
#include "CRadioGroupBox.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

constexpr int kSolid = 0;

} // namespace

CLineTypePage::CLineTypePage(QWidget* parent)
    : QWidget(parent),
      m_pTypes(new CRadioGroupBox(QStringLiteral("線種"),
                                  {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線"),
                                   QStringLiteral("一点鎖線"), QStringLiteral("二点鎖線")},
                                  kFirstTypeId, this)),
      m_pWidths(new CRadioGroupBox(QStringLiteral("線太さ"),
                                   {QStringLiteral("細線"), QStringLiteral("中細線"), QStringLiteral("中線"),
                                    QStringLiteral("中太線"), QStringLiteral("太線")},
                                   kFirstWidthId, this)),
      m_pWallFirst(new QCheckBox(QStringLiteral("壁優先"), this))
{
    CActDialog::SetControlId(m_pWallFirst, kWallFirstId);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pTypes, 0, 0);
    layout->addWidget(m_pWidths, 0, 1);
    layout->addWidget(m_pWallFirst, 1, 0, 1, 2);
    connect(m_pTypes, &CRadioGroupBox::choiceClicked, this, &CLineTypePage::updateWidthChoices);
    connect(m_pWallFirst, &QCheckBox::toggled, this, [this](bool on) { m_nWallFirst = on ? 1 : 0; });
}

void CLineTypePage::SetValues(int lineType, int widthCode, int lineKind, int wallFirst)
{
    m_nType = lineType;
    m_nWidth = widthCode;
    m_nLineKind = lineKind;
    // setChecked emits toggled only when the state changes, and the handler then rewrites this
    // field as 0 or 1. Setting it here covers the case where the box already stands right.
    m_nWallFirst = wallFirst;
    m_pTypes->SetIndex(lineType);
    m_pWidths->SetIndex(widthCode);
    m_pWallFirst->setChecked(wallFirst != 0);
    // Brings the widths in line with the new type without waiting for a click.
    updateWidthChoices();
}

void CLineTypePage::GetValues(int& lineType, int& widthCode, int& wallFirst)
{
    if (m_pTypes->GetIndex() >= 0)
        m_nType = m_pTypes->GetIndex();
    // The width is handed back whatever the type is, so a broken line keeps its width code.
    if (m_pWidths->GetIndex() >= 0)
        m_nWidth = m_pWidths->GetIndex();
    lineType = m_nType;
    widthCode = m_nWidth;
    wallFirst = m_nWallFirst;
}

void CLineTypePage::updateWidthChoices()
{
    // Without a chosen type the last known one decides: 0 enables the widths, 2 disables them.
    const int type = m_pTypes->GetIndex() >= 0 ? m_pTypes->GetIndex() : m_nType;
    m_pWidths->SetChoicesEnabled(type == kSolid);
}
