/*
 * Keeps two colours and two styles in public fields that stand between the settings and the
 * controls. LoadSettings copies the settings into the fields, OnInitDialog shows the fields, and
 * clicks write straight back into them. Storing and registering therefore read the fields and
 * never ask the controls.
 */
#include "CHouseFixingPage.h"

#include "CColorButton.h"
#include "CEnvData.h"
#include "CRadioGroupBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The position in this list is the stored style number, so reordering the entries would change the
// meaning of saved settings.
const QStringList kStyles{QStringLiteral("白抜き"), QStringLiteral("線のみ")};

} // namespace

CHouseFixingPage::CHouseFixingPage(QWidget* parent)
    : CSheetPage(kTemplateId, parent), m_pFittingColor(NewColorButton(this)),
      m_pFixtureColor(NewColorButton(this)),
      m_pFittingStyle(new CRadioGroupBox(QStringLiteral("建具の描画方法"), kStyles, kFittingStyleId, this)),
      m_pFixtureStyle(new CRadioGroupBox(QStringLiteral("備品の描画方法"), kStyles, kFixtureStyleId, this))
{
    SetControlId(m_pFittingColor, kFittingColorId);
    SetControlId(m_pFixtureColor, kFixtureColorId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createGroup(QStringLiteral("建具"), QStringLiteral("建具描画色の設定"), m_pFittingColor,
                                  m_pFittingStyle));
    layout->addWidget(createGroup(QStringLiteral("備品"), QStringLiteral("備品描画色の設定"), m_pFixtureColor,
                                  m_pFixtureStyle));
    layout->addStretch(1);
    // The style field follows each click at once, which keeps it current for StoreSettings without
    // a separate read of the controls.
    connect(m_pFittingStyle, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { FittingStyle = index; });
    connect(m_pFixtureStyle, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { FixtureStyle = index; });
}

// Builds one group and ties its colour button to the matching field. The button members must be
// set before the call, since the field is chosen by comparing pointers.
QWidget* CHouseFixingPage::createGroup(const QString& title, const QString& colourTitle, CColorButton* button,
                                       CRadioGroupBox* styles)
{
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("描画色"), group));
    row->addWidget(button);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(styles);
    // The reference names a member of the page, so the handler can go on using it after this
    // function has returned. A button other than the fitting one is bound to the fixture colour.
    int& colour = button == m_pFittingColor ? FittingColor : FixtureColor;
    connect(button, &QAbstractButton::clicked, this,
            [this, button, &colour, colourTitle] { PickButtonColor(*button, colour, colourTitle); });
    return group;
}

void CHouseFixingPage::LoadSettings(const CEnvData& settings)
{
    FittingColor = settings.HouseFitColor;
    FixtureColor = settings.HouseFixColor;
    FittingStyle = settings.HouseFitDraw;
    FixtureStyle = settings.HouseFixDraw;
}

// The argument is ignored: what appears are the page's fields, so new settings need LoadSettings
// first.
void CHouseFixingPage::ShowSettings(const CEnvData&)
{
    OnInitDialog();
}

void CHouseFixingPage::OnInitDialog()
{
    m_pFittingColor->SetColor(static_cast<COLORREF>(FittingColor));
    m_pFixtureColor->SetColor(static_cast<COLORREF>(FixtureColor));
    m_pFittingStyle->SetIndex(FittingStyle);
    m_pFixtureStyle->SetIndex(FixtureStyle);
}

void CHouseFixingPage::StoreSettings(CEnvData& settings) const
{
    settings.HouseFitColor = FittingColor;
    settings.HouseFixColor = FixtureColor;
    settings.HouseFitDraw = FittingStyle;
    settings.HouseFixDraw = FixtureStyle;
}

QWidget& CHouseFixingPage::EmbedIn(QWidget* host)
{
    CreatePage(host);
    return *this;
}

// The fields are filled before the dialog is initialised, because OnInitDialog shows whatever they
// hold at that moment.
void CHouseFixingPage::LoadPage(const CEnvData& settings)
{
    LoadSettings(settings);
    InitDialog();
    ShowSettings(settings);
}

void CHouseFixingPage::RecallDefaults(IEnvHost& app, CEnvData& settings)
{
    settings.ReadHouseFixDefaults(app, FittingColor, FixtureColor, FittingStyle, FixtureStyle);
    // The controls are set again from the fields, since changing a field does not update them by
    // itself.
    ShowSettings(settings);
}

void CHouseFixingPage::RegisterDefaults(IEnvHost& app, CEnvData& settings)
{
    settings.WriteHouseFixDefaults(app, FittingColor, FixtureColor, FittingStyle, FixtureStyle);
}
