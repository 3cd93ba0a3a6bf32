/*
 * Holds a line colour, shows it on a button and lets a click change it through a replaceable
 * picker. SetValues and an accepted pick both update the field and the button together, so
 * GetColor agrees with what is shown.
 */
#include "CLineColorPage.h"

#include "CActDialog.h"
#include "CColorButton.h"
#include "CPlotColorDialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

CLineColorPage::CLineColorPage(QWidget* parent) : QWidget(parent), m_pButton(new CColorButton)
{
    CActDialog::SetControlId(m_pButton, kColorButtonId);
    m_pButton->setToolTip(QStringLiteral("線色"));
    m_pButton->setMinimumSize(64, 24);
    auto* group = new QGroupBox(QStringLiteral("線色"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_pButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    m_picker = [this](COLORREF& colour) {
        CPlotColorDialog dialog(colour, this);
        dialog.m_strCaption = QStringLiteral("線色の設定");
        return dialog.Run(colour);
    };
    connect(m_pButton, &QAbstractButton::clicked, this, &CLineColorPage::PickColor);
}

void CLineColorPage::SetValues(COLORREF colour, int lineKind)
{
    m_clrLine = colour;
    m_nLineKind = lineKind;
    m_pButton->SetColor(colour);
}

void CLineColorPage::PickColor()
{
    // The picker works on a copy, so a cancelled run leaves the line colour alone even if the
    // picker wrote to its argument.
    COLORREF colour = m_clrLine;
    if (!m_picker || !m_picker(colour))
        return;
    m_clrLine = colour;
    m_pButton->SetColor(colour);
}
