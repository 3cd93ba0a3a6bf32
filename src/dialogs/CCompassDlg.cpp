/*
 * Edits one compass together with the north direction of the whole plan. LoadFromCompass takes the
 * compass's own values and SetView the plan's angle and display switch; both must come before the
 * run, because OnInitDialog fills the controls from these members. While the dialog is open, the
 * angle edit drives the dial and the dial writes back into the edit. accept gathers the final
 * values into the members, and ApplyToCompass then writes them to the compass and, through the
 * view, to the settings, the plan and its compasses.
 */
#include "CCompassDlg.h"

#include "CArchiCompass.h"
#include "CColorButton.h"
#include "CCompassDial.h"
#include "CCompassPreview.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CUpDownControl.h"
#include "IToolView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 * 0.005555555555555556;

// Names a control while it is being created, so the initialiser list can both build it and give it
// its id.
template <class Control> Control* withId(Control* control, int controlId)
{
    CActDialog::SetControlId(control, controlId);
    return control;
}

} // namespace

CCompassDlg::CCompassDlg(CActProc* proc)
    : CActDialog(ICompassDlg::kTemplateId), m_pPreview(withId(new CCompassPreview(this), kPreviewId)),
      m_pLineButton(withId(new CColorButton(this), kLineColorId)),
      m_pFillButton(withId(new CColorButton(this), kFillColorId)),
      m_pDial(withId(new CCompassDial(this), kDialId)),
      m_pAngleEdit(withId(new QLineEdit(this), kAngleEditId)),
      m_pHideCheck(withId(new QCheckBox(QStringLiteral("方位計を表示しない"), this), kHideCheckId))
{
    SetOwnerProc(proc);
    setWindowTitle(QStringLiteral("方位計の設定"));

    auto* next = withId(new QPushButton(QStringLiteral("次のデザイン"), this), kNextDesignId);
    auto* colours = new QGroupBox(QStringLiteral("色"), this);
    auto* colourLayout = new QGridLayout(colours);
    colourLayout->addWidget(new QLabel(QStringLiteral("線"), colours), 0, 0);
    colourLayout->addWidget(m_pLineButton, 0, 1);
    colourLayout->addWidget(new QLabel(QStringLiteral("塗りつぶし"), colours), 1, 0);
    colourLayout->addWidget(m_pFillButton, 1, 1);
    m_pLineButton->setToolTip(QStringLiteral("線色"));
    m_pFillButton->setToolTip(QStringLiteral("塗りつぶし色"));

    auto* upDown = withId(new CUpDownControl(this), kAngleUpDownId);
    upDown->SetBuddy(m_pAngleEdit);
    // The box is hidden but still used: OnInitDialog sets it from the display switch and accept
    // reads it back, so 0 stays 0 and any other value becomes 1.
    m_pHideCheck->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pPreview, 0, 0);
    layout->addWidget(next, 1, 0);
    layout->addWidget(colours, 2, 0);
    layout->addWidget(m_pDial, 0, 1);
    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(new QLabel(QStringLiteral("方位角"), this));
    angleRow->addWidget(m_pAngleEdit);
    angleRow->addWidget(upDown);
    layout->addLayout(angleRow, 1, 1);
    layout->addWidget(m_pHideCheck, 2, 1);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")), 3, 0, 1, 2);

    connect(next, &QPushButton::clicked, this, &CCompassDlg::NextDesign);
    connect(m_pLineButton, &QAbstractButton::clicked, this, [this] { pickColor(m_clrLine, m_pLineButton); });
    connect(m_pFillButton, &QAbstractButton::clicked, this, [this] { pickColor(m_clrFill, m_pFillButton); });
    // Typing, the arrows and the dial all meet in this signal. onAngleEdited sets only the dial
    // and never the text, so the two do not call each other endlessly.
    connect(m_pAngleEdit, &QLineEdit::textChanged, this, &CCompassDlg::onAngleEdited);
}

// The second colours, the story setting and the reserved value have no control here. They are
// loaded only so that ApplyToCompass can write them back.
void CCompassDlg::LoadFromCompass(CArchiCompass* compass)
{
    if (!compass)
        return;
    m_nDesign = compass->GetDesign();
    // Held the other way round from the compass: story bound is 0 here, and ApplyToCompass turns 0
    // back into 1.
    m_nEveryStory = compass->GetStoryBound() ? 0 : 1;
    m_clrLine = compass->GetLineColor();
    m_clrLine2 = compass->GetLineColor2();
    m_clrFill = compass->GetFillColor();
    m_clrFill2 = compass->GetFillColor2();
    m_nAngle = compass->GetAngle();
    m_nReserved = compass->GetReserved();
}

void CCompassDlg::ApplyToCompass(CArchiCompass* compass)
{
    if (!compass)
        return;
    compass->SetDesign(m_nDesign);
    compass->SetStoryBound(m_nEveryStory == 0 ? 1 : 0);
    compass->SetLineColor(m_clrLine);
    compass->SetLineColor2(m_clrLine2);
    compass->SetFillColor(m_clrFill);
    compass->SetFillColor2(m_clrFill2);
    // Writes back the angle that was loaded. With a view set, turnAllCompasses afterwards gives
    // the compasses in the house the new north angle.
    compass->SetAngle(m_nAngle);
    compass->SetReserved(m_nReserved);
    if (IToolView* view = GetView())
        turnAllCompasses(*view);
}

void CCompassDlg::turnAllCompasses(IToolView& view)
{
    // The application's settings take the angle and display switch too, even when the view has no
    // plan.
    if (CPlotApp* app = GetPlotApp()) {
        app->GetEnvData().Display.DisplayCompass = m_nDisplay;
        app->GetEnvData().CompassAngle = m_dNorthAngle;
    }
    CPlan* plan = view.GetPlan();
    if (!plan)
        return;
    plan->m_DispData.DisplayCompass = m_nDisplay;
    plan->m_GeoData.NorthAngle = m_dNorthAngle;
    // Erased compasses turn too, so that undoing brings them back turned alike.
    const int degrees = CArchiCompass::WholeDegrees(m_dNorthAngle);
    CHouse& house = plan->GetHouse();
    // GetNextChild moves the position on, so the loop ends when the position runs out. The type
    // check is what makes the cast below valid.
    for (auto position = house.GetHeadChildPosition(); position;) {
        CArchiBase* element = house.GetNextChild(position);
        if (element->GetType() != kTypeCompass)
            continue;
        static_cast<CArchiCompass*>(element)->SetAngle(degrees);
        element->Update();
    }
}

void CCompassDlg::SetView(IToolView* view)
{
    CActDialog::SetView(view);
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan)
        return;
    // Replaces any angle or switch set earlier through the setters; without a plan those values
    // stay.
    m_dNorthAngle = plan->m_GeoData.NorthAngle;
    m_nDisplay = plan->m_DispData.DisplayCompass;
}

void CCompassDlg::OnInitDialog()
{
    m_pLineButton->SetColor(m_clrLine);
    m_pFillButton->SetColor(m_clrFill);
    m_pPreview->SetDesign(m_nDesign);
    m_pPreview->SetColors(m_clrLine, m_clrFill);
    m_pDial->RecalcCenter();
    // The dial must have its angle first, because the arrows and the edit below take their whole
    // degrees from it.
    m_pDial->SetAngle(m_dNorthAngle);
    m_pDial->SetBuddyId(kAngleEditId);
    auto* upDown = Item<CUpDownControl>(kAngleUpDownId);
    upDown->SetRange(0, 359);
    m_pAngleEdit->setMaxLength(3);
    upDown->SetPos(m_pDial->GetAngleDegrees());
    m_pAngleEdit->setText(QString::number(m_pDial->GetAngleDegrees()));
    m_pHideCheck->setChecked(m_nDisplay == 0);
}

void CCompassDlg::NextDesign()
{
    // The comparison also sends a design beyond the last one back to 0.
    m_nDesign = m_nDesign >= CArchiCompass::kDesignCount - 1 ? 0 : m_nDesign + 1;
    m_pPreview->SetDesign(m_nDesign);
}

// The colour is a reference to one of the dialog's own members, so the preview below already sees
// the new value. Cancelling changes nothing.
void CCompassDlg::pickColor(COLORREF& colour, CColorButton* button)
{
    if (!PickColor(colour))
        return;
    button->SetColor(colour);
    m_pPreview->SetColors(m_clrLine, m_clrFill);
}

void CCompassDlg::onAngleEdited()
{
    // Text that is not a number, including an empty field, counts as 0 and turns the dial to
    // north. "90" gives about 1.5708 radians.
    m_pDial->SetAngleDegrees(m_pAngleEdit->text().toInt());
}

void CCompassDlg::accept()
{
    m_clrLine = m_pLineButton->GetColor();
    m_clrFill = m_pFillButton->GetColor();
    m_nDisplay = m_pHideCheck->isChecked() ? 0 : 1;
    // The number as typed: the arrows' range does not hold it.
    m_dNorthAngle = m_pAngleEdit->text().toInt() * kRadiansPerDegree;
    // Ends the run, so it comes last: the caller applies the members once DoModal has returned
    // IDOK.
    CActDialog::accept();
}
