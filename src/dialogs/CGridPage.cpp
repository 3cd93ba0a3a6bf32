/*
 * Edits the colours, grid step and snap step of a plan or of the program settings. A Load method
 * copies the values into members, Refresh shows them, the handlers change the members directly,
 * and a Store method copies the members out. Refresh has to follow each load, because loading does
 * not touch the controls. The two lists work by position: an index in a combo box is also the
 * index in the table behind it.
 */
#include "CGridPage.h"

#include "CActDialog.h"
#include "CColorButton.h"
#include "CEnvData.h"
#include "CGridSample.h"
#include "CPlan.h"
#include "ColorRefConversion.h"
#include "DialogControls.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// The text must begin with the step as a whole number followed by "x", because Refresh finds the
// entry by that prefix.
struct Module {
    const char* text;
    double step;
};
// Refresh adds the entries in this order and onModuleChosen uses the list index here, so both must
// keep the same order.
constexpr std::array<Module, 4> kModules = {
    {{"900x900", 900.0}, {"909x909", 909.0}, {"910x910", 910.0}, {"1000x1000", 1000.0}}};

struct Division {
    const char* text;
    int divisor;
};
// The first entry doubles as the fallback shown when a snap step fits no division.
constexpr std::array<Division, 7> kDivisions = {
    {{"1/1", 1}, {"1/2", 2}, {"1/3", 3}, {"1/4", 4}, {"1/6", 6}, {"1/8", 8}, {"1/12", 12}}};

// A snap step matches a division of the grid within this.
constexpr double kSnapTolerance = 0.1;

// Made without a parent; the layout it is added to passes it to the group box.
CColorButton* colourButton(int controlId)
{
    auto* button = new CColorButton;
    CActDialog::SetControlId(button, controlId);
    button->setMinimumSize(48, 24);
    return button;
}

} // namespace

CGridPage::CGridPage(QWidget* parent)
    : QWidget(parent), m_pGridColor(colourButton(kGridColor)), m_pBackColor(colourButton(kBackColor)),
      m_pDrawingColor(colourButton(kDrawingColor)), m_pSample(new CGridSample), m_pSnapList(new QComboBox),
      m_pModuleList(new QComboBox)
{
    CActDialog::SetControlId(m_pSample, kSample);
    CActDialog::SetControlId(m_pSnapList, kSnapList);
    CActDialog::SetControlId(m_pModuleList, kModuleList);
    // Both lists are still empty here; this policy lets them widen when Refresh fills them.
    m_pSnapList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pModuleList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The picker answers whether a colour was chosen. A cancelled colour dialog returns an invalid
    // colour, and the reference is then left unchanged.
    m_picker = [this](COLORREF& colour) {
        const QColor chosen = QColorDialog::getColor(ToQColor(colour), this);
        if (!chosen.isValid())
            return false;
        colour = FromQColor(chosen);
        return true;
    };

    auto* colours = new QGroupBox(QStringLiteral("色"));
    auto* colourLayout = new QGridLayout(colours);
    colourLayout->addWidget(new QLabel(QStringLiteral("グリッドの色")), 0, 0);
    colourLayout->addWidget(m_pGridColor, 0, 1);
    colourLayout->addWidget(new QLabel(QStringLiteral("背景色")), 1, 0);
    colourLayout->addWidget(m_pBackColor, 1, 1);
    colourLayout->addWidget(new QLabel(QStringLiteral("図面色")), 2, 0);
    colourLayout->addWidget(m_pDrawingColor, 2, 1);
    colourLayout->addWidget(m_pSample, 0, 2, 3, 1);

    auto* snap = new QGroupBox(QStringLiteral("スナップ"));
    auto* snapLayout = new QHBoxLayout(snap);
    snapLayout->addWidget(m_pSnapList);
    auto* module = new QGroupBox(QStringLiteral("ﾓｼﾞｭｰﾙ"));
    auto* moduleLayout = new QHBoxLayout(module);
    moduleLayout->addWidget(DialogControls::LabelFor(QStringLiteral("間隔[mm](&S)"), m_pModuleList));
    moduleLayout->addWidget(m_pModuleList);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colours);
    auto* lists = new QHBoxLayout;
    lists->addWidget(snap);
    lists->addWidget(module);
    layout->addLayout(lists);

    connect(m_pGridColor, &QAbstractButton::clicked, this, [this] { pickColor(m_colors.GridColor); });
    connect(m_pBackColor, &QAbstractButton::clicked, this, [this] { pickColor(m_colors.BackColor); });
    connect(m_pDrawingColor, &QAbstractButton::clicked, this, [this] { pickColor(m_colors.ScreenColor); });
    // activated fires only when the user picks an entry, even the one already shown, so the
    // selections made in Refresh do not change any step.
    connect(m_pModuleList, &QComboBox::activated, this, &CGridPage::onModuleChosen);
    connect(m_pSnapList, &QComboBox::activated, this, &CGridPage::onSnapChosen);
}

// Only the members change; the controls show the new values after the next Refresh.
void CGridPage::LoadFromPlan(const CPlan& plan)
{
    m_colors = plan.m_ColorData;
    m_grid = plan.m_GridData;
    m_snap = plan.m_SnapData;
    m_siteSize = plan.m_SiteSize;
}

void CGridPage::LoadFromSettings(const CEnvData& settings)
{
    m_colors = settings.Colors;
    m_grid = settings.Grid;
    m_snap = settings.Snap;
    m_siteSize = settings.SiteSize;
}

// Reads no control, as the handlers keep the members current. They do not touch the site size,
// which goes back as it was loaded.
void CGridPage::StoreIntoPlan(CPlan& plan) const
{
    plan.m_ColorData = m_colors;
    plan.m_GridData = m_grid;
    plan.m_SnapData = m_snap;
    plan.m_SiteSize = m_siteSize;
}

void CGridPage::StoreIntoSettings(CEnvData& settings) const
{
    settings.Colors = m_colors;
    settings.Grid = m_grid;
    settings.Snap = m_snap;
    settings.SiteSize = m_siteSize;
}

void CGridPage::Refresh()
{
    m_pGridColor->SetColor(m_colors.GridColor);
    m_pBackColor->SetColor(m_colors.BackColor);
    m_pDrawingColor->SetColor(m_colors.ScreenColor);
    m_pSample->SetColors(m_colors.GridColor, m_colors.BackColor, m_colors.ScreenColor);

    // Keeps clearing and refilling from sending change signals for passing states of the list.
    QSignalBlocker snapBlocker(m_pSnapList);
    m_pSnapList->clear();
    int snapIndex = 0;
    for (size_t i = 0; i < kDivisions.size(); ++i) {
        m_pSnapList->addItem(QString::fromLatin1(kDivisions[i].text));
        // Finds the division that leads from the grid step to the snap step: 910 / 2 = 455 picks
        // "1/2" for a snap of 455. The tolerance admits rounded values: 910 / 12 is about 75.83,
        // so a stored 75.8 still picks "1/12". Only the x steps are compared.
        if (std::abs(m_grid.Step.x / kDivisions[i].divisor - m_snap.Step.x) < kSnapTolerance)
            snapIndex = static_cast<int>(i);
    }
    // With no match "1/1" is shown, yet the stored snap step stays until the user picks from a
    // list.
    m_pSnapList->setCurrentIndex(snapIndex);

    QSignalBlocker moduleBlocker(m_pModuleList);
    m_pModuleList->clear();
    for (const Module& module : kModules)
        m_pModuleList->addItem(QString::fromLatin1(module.text));
    // The whole step and the "x" after it: a step of 90 is not "900x900".
    const QString step = QString::asprintf("%.0fx", m_grid.Step.x);
    // A step of 909 gives "909x" and finds "909x909". A step such as 500 finds nothing, and index
    // -1 leaves the list without a selection.
    m_pModuleList->setCurrentIndex(m_pModuleList->findText(step, Qt::MatchStartsWith));
    update();
}

void CGridPage::FocusModule()
{
    m_pModuleList->setFocus();
}

// Sets a square grid step and then derives the snap step again, so that the chosen division still
// holds: going from 900 to 1000 at "1/4" moves the snap from 225 to 250.
void CGridPage::onModuleChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(kModules.size()))
        return;
    const double step = kModules[static_cast<size_t>(index)].step;
    m_grid.Step = CVector2F(step, step);
    takeSnapFromModule();
}

// The index is not needed, since the list already stands on the new entry when this runs.
void CGridPage::onSnapChosen(int)
{
    takeSnapFromModule();
}

// The snap step divides the chosen module; without a module there is nothing to divide.
void CGridPage::takeSnapFromModule()
{
    const int module = m_pModuleList->currentIndex();
    const int division = m_pSnapList->currentIndex();
    // Either index is -1 when its list has no selection; the snap step then stays as it is.
    if (module < 0 || module >= static_cast<int>(kModules.size()) || division < 0 ||
        division >= static_cast<int>(kDivisions.size()))
        return;
    // Divides the step of the listed module, not m_grid.Step: "910x910" with "1/4" gives 227.5 for
    // both x and y.
    const double step =
        kModules[static_cast<size_t>(module)].step / kDivisions[static_cast<size_t>(division)].divisor;
    m_snap.Step = CVector2F(step, step);
}

// The argument refers to one of the colours in m_colors, so the picker writes straight into the
// page's state and no copy back is needed.
void CGridPage::pickColor(COLORREF& colour)
{
    // An empty picker counts as a cancelled choice, and the buttons keep their colours.
    if (m_picker && m_picker(colour)) {
        m_pGridColor->SetColor(m_colors.GridColor);
        m_pBackColor->SetColor(m_colors.BackColor);
        m_pDrawingColor->SetColor(m_colors.ScreenColor);
    }
    m_pSample->SetColors(m_colors.GridColor, m_colors.BackColor, m_colors.ScreenColor);
}
