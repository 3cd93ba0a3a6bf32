/*
 * Edits the colour, the black-and-white shade and the whole thickness of walls on a settings page.
 * LoadSettings fills the members from the holder, UpdateControls shows them and StoreSettings
 * writes them back. A shade click changes its member at once, but the thickness entry is read only
 * by ReadWholeThickness, so storing and registering both call that before they pass the halves on.
 */
#include "CWallSetDlg.h"

#include "CColorButton.h"
#include "CEnvData.h"
#include "CRadioGroupBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

CWallSetDlg::CWallSetDlg(QWidget* parent)
    : CSheetPage(kTemplateId, parent), m_pColor(NewColorButton(this)),
      m_pShade(new CRadioGroupBox(QStringLiteral("白黒表示色"),
                                  {QStringLiteral("黒"), QStringLiteral("濃灰"), QStringLiteral("淡灰")},
                                  kFirstShadeId, this)),
      m_pThickness(new QSpinBox(this))
{
    SetControlId(m_pColor, kColorButtonId);
    SetControlId(m_pThickness, kWholeThicknessId);
    // The entry can still hold 0 or 1; ReadWholeThickness turns those down.
    m_pThickness->setRange(0, 10000);
    m_pThickness->setSingleStep(10);
    auto* layout = new QVBoxLayout(this);
    auto* colour = new QGroupBox(QStringLiteral("壁表示色"), this);
    auto* colourRow = new QHBoxLayout(colour);
    colourRow->addWidget(new QLabel(QStringLiteral("カラー表示色"), colour));
    colourRow->addWidget(m_pColor);
    colourRow->addStretch(1);
    layout->addWidget(colour);
    layout->addWidget(m_pShade);
    auto* thickness = new QGroupBox(QStringLiteral("壁厚"), this);
    auto* thicknessRow = new QHBoxLayout(thickness);
    thicknessRow->addWidget(new QLabel(QStringLiteral("壁　厚"), thickness));
    thicknessRow->addWidget(m_pThickness);
    thicknessRow->addWidget(new QLabel(QStringLiteral("㎜"), thickness));
    thicknessRow->addStretch(1);
    layout->addWidget(thickness);
    layout->addStretch(1);
    connect(m_pColor, &QAbstractButton::clicked, this,
            [this] { PickButtonColor(*m_pColor, Color, QStringLiteral("壁色の設定")); });
    connect(m_pShade, &CRadioGroupBox::choiceClicked, this, [this](int index) { Shade = index; });
}

void CWallSetDlg::LoadSettings(const CEnvData& settings)
{
    Color = settings.WallColor;
    Shade = settings.WallBlack;
    // Inner is the holder's right half and outer its left. StoreSettings pairs them the same way,
    // so loading and storing do not swap the sides.
    m_nInner = settings.WallThickRight;
    m_nOuter = settings.WallThickLeft;
    Mode = 0;
}

void CWallSetDlg::UpdateControls()
{
    m_pColor->SetColor(static_cast<COLORREF>(Color));
    m_pShade->SetIndex(Shade);
    m_pThickness->setValue(m_nInner + m_nOuter);
}

// An entry of 151 gives halves of 75 and 75, a whole of 150. Unequal halves are evened out as
// well: 40 and 60 are shown as 100 and come back as 50 and 50.
void CWallSetDlg::ReadWholeThickness()
{
    if (Mode != 0)
        return;
    // Takes in text the user is still typing, so that value() answers for what the entry shows.
    m_pThickness->interpretText();
    // A wall needs two halves of at least 1 mm; less keeps what there was.
    const int whole = m_pThickness->value();
    if (whole >= 2)
        SetThickness(whole / 2, whole / 2);
}

int CWallSetDlg::GetThickness(int& inner, int& outer) const
{
    inner = m_nInner;
    outer = m_nOuter;
    return inner + outer;
}

void CWallSetDlg::SetThickness(int inner, int outer)
{
    m_nInner = inner;
    m_nOuter = outer;
}

void CWallSetDlg::StoreSettings(CEnvData& settings)
{
    settings.WallColor = Color;
    settings.WallBlack = Shade;
    // Has to come before GetThickness, which hands over the members and does not look at the
    // entry.
    ReadWholeThickness();
    GetThickness(settings.WallThickRight, settings.WallThickLeft);
    settings.WallThickBothSides = Mode;
}

QWidget& CWallSetDlg::EmbedIn(QWidget* host)
{
    CreatePage(host);
    return *this;
}

void CWallSetDlg::LoadPage(const CEnvData& settings)
{
    LoadSettings(settings);
    InitDialog();
    UpdateControls();
}

void CWallSetDlg::RecallDefaults(IEnvHost& app, CEnvData& settings)
{
    // The outer half goes before the inner one here and in RegisterDefaults, the reverse of
    // GetThickness. All are plain ints, so the compiler would not notice a swap.
    settings.ReadMaisokuDefaults(app, Color, Shade, m_nOuter, m_nInner, Mode);
    // The page offers the whole thickness only.
    Mode = 0;
    // Without this the entry would keep the old thickness, and the next ReadWholeThickness would
    // put it over the recalled halves.
    UpdateControls();
}

void CWallSetDlg::RegisterDefaults(IEnvHost& app, CEnvData& settings)
{
    ReadWholeThickness();
    settings.WriteMaisokuDefaults(app, Color, Shade, m_nOuter, m_nInner, Mode);
}
