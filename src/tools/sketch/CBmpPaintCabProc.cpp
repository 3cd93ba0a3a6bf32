/*
 * Collects six clicks, alternately a point on the picture and its grid point, and hands the pairs
 * to the picture to be warped. The step number drives the tool: it selects the prompt, the snap
 * switch, the list a click goes into and the checks it must pass. Stepping back trims both lists
 * to the new step, because the feedback indexes them by step without checking their sizes. The
 * sixth click starts the calibration. The snap value saved at the first step goes back through
 * endTool, or through the destructor when another command takes over.
 */
#include "CBmpPaintCabProc.h"

#include "CActProcManager.h"
#include "CEnvData.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CSketchBitmap.h"
#include "IToolDialogs.h"
#include "IToolDocument.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "SketchToolSupport.h"
#include "ToolMessages.h"

#include <cmath>
#include <numbers>
#include <optional>

KV_IMPLEMENT_DYNCREATE(CBmpPaintCabProc, CActProc)

using namespace SketchTool;

namespace {

constexpr int kLastPickStep = 5;
// Two reference directions closer than this (degrees) to one line make no angle.
constexpr double kMinimumAngle = 0.1;
// The calibrated picture may cover the site and a tenth more without a question.
constexpr double kSiteSlack = 0.1;

constexpr const char* kSamePoint = "同一点の指定は出来ません。";
constexpr const char* kNoAngle = "水平･垂直基準点は角度を付けて指定してください。";
constexpr const char* kLargerThanSite =
    "補正されたビットマップがキャンパスより大きくなりますがよろしいですか。";
constexpr const char* kProgressText = "キャリブレーション処理中";
constexpr const char* kCalibrationFailed = "下絵の補正ができませんでした。下絵は変更されていません。";

constexpr const char* kPrompts[] = {
    "下絵上の原点となる点を指定してください。",         "対応するグリッド上の点を指定してください。",
    "下絵上の横方向の基準となる点を指定してください。", "対応するグリッド上の点を指定してください。",
    "下絵上の縦方向の基準となる点を指定してください。", "対応するグリッド上の点を指定してください。",
};

// Odd steps pick on the grid, even ones on the picture; step 6, with all points picked, is
// neither.
bool isGridStep(int step)
{
    return step == 1 || step == 3 || step == 5;
}

// Colour handed to the warp; white when there is no application object to ask.
uint32_t screenColour()
{
    CPlotApp* app = GetPlotApp();
    return app ? app->GetEnvData().Colors.ScreenColor : 0xFFFFFF;
}

} // namespace

CBmpPaintCabProc::~CBmpPaintCabProc()
{
    // Replaced by another command: the switch goes back while its view lives.
    CActProcManager* manager = GetManager();
    IToolDocument* document = manager ? manager->GetDocument() : nullptr;
    // The saved pointer is compared before it is used, since the view may be gone by now. After
    // endTool the saved value is empty and nothing happens here.
    if (m_savedSnap && document && document->GetFirstView() == m_pSnapView)
        restoreSnap(m_pSnapView);
}

std::string CBmpPaintCabProc::GetPrompt(int step)
{
    return step >= 0 && step < static_cast<int>(std::size(kPrompts)) ? kPrompts[step] : std::string();
}

bool CBmpPaintCabProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (view)
        view->TrackPopupMenu(PictureMenu(), clientPoint);
    return true;
}

// Steps 0 to 5 move on by one, so the last pick leaves the tool at step 6, where SetSnapForStep no
// longer touches the switch.
int CBmpPaintCabProc::AdvanceOnClick(IToolView* view, unsigned)
{
    if (GetStep() >= 0 && GetStep() <= kLastPickStep)
        NextStep();
    SetSnapForStep(view);
    return GetStep();
}

void CBmpPaintCabProc::SetSnapForStep(IToolView* view)
{
    const int step = GetStep();
    if (!view || step < 0 || step > kLastPickStep)
        return;
    CViewTransform& transform = view->GetTransform();
    // Saved once, at the first change. Saving again at a later step would record the tool's own
    // setting and lose the user's.
    if (!m_savedSnap) {
        m_savedSnap = transform.SnapSwitch;
        m_pSnapView = view;
    }
    transform.SnapSwitch = isGridStep(step) ? 1 : 0;
}

void CBmpPaintCabProc::restoreSnap(IToolView* view)
{
    if (m_savedSnap && view == m_pSnapView)
        view->GetTransform().SnapSwitch = *m_savedSnap;
    // Forgotten even when the view did not match, so a second call cannot write an outdated value.
    m_savedSnap.reset();
    m_pSnapView = nullptr;
}

int CBmpPaintCabProc::endTool(IToolView* view)
{
    EraseFeedback(view);
    restoreSnap(view);
    return kEndToSelect;
}

// Joins each finished pair and the picture points picked so far; on a grid step a line also runs
// from the newest picture point to the cursor. Step 5 reads p[0] to p[2] and g[0] to g[1], so the
// lists must be filled as far as the step says. Steps 0 and 6 leave the feedback empty.
void CBmpPaintCabProc::MakePointFeedback(const CVector2F& point)
{
    CCellCompo& band = ClearedFeedback(*this);
    const auto& p = m_picturePoints;
    const auto& g = m_gridPoints;
    switch (GetStep()) {
    case 1:
        AddLine(band, p[0], point);
        break;
    case 2:
        AddLine(band, p[0], g[0]);
        break;
    case 3:
        AddLine(band, p[0], g[0]);
        AddLine(band, p[1], point);
        break;
    case 4:
        AddLine(band, p[0], g[0]);
        AddLine(band, p[0], p[1]);
        AddLine(band, p[1], g[1]);
        break;
    case 5:
        AddLine(band, p[0], g[0]);
        AddLine(band, p[0], p[1]);
        AddLine(band, p[1], g[1]);
        AddLine(band, p[2], point);
        break;
    default:
        break;
    }
}

void CBmpPaintCabProc::AddGridPoint(IToolView*, int step, const CVector2F& point)
{
    if (step == 1)
        m_gridPoints.clear();
    if (isGridStep(step))
        m_gridPoints.push_back(point);
}

// A site of 10000 by 8000 has 80,000,000 mm², so a picture of up to 88,000,000 mm² passes.
bool CBmpPaintCabProc::AreaFitsSite(double area, const CVector2F& siteSize)
{
    const double site = siteSize.x * siteSize.y;
    return area > 0.0 && area <= site + site * kSiteSlack;
}

// Without a view or plan the answer is false, which makes calibrate ask the user rather than go
// ahead silently.
bool CBmpPaintCabProc::FitsCanvas(IToolView* view, CSketchBitmap& picture)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    return plan && AreaFitsSite(picture.CalibratedArea(), plan->m_SiteSize);
}

bool CBmpPaintCabProc::IsNewPoint(const std::vector<CVector2F>& points, const CVector2F& point)
{
    for (const CVector2F& known : points)
        if (IsSamePoint(known, point))
            return false;
    return true;
}

// 90 passes; 0.05, 179.95 and 359.95 are refused, as each lies within 0.1 of 0, 180 or 360.
bool CBmpPaintCabProc::IsOpenAngle(double degrees)
{
    // Directions in [0, 360) differ by less than 360; a difference next to 360
    // is one next to 0 across the wrap.
    const double turn = std::fabs(degrees);
    return turn >= kMinimumAngle && std::fabs(turn - 180.0) >= kMinimumAngle &&
           std::fabs(turn - 360.0) >= kMinimumAngle;
}

bool CBmpPaintCabProc::IsAngled(const std::vector<CVector2F>& points, const CVector2F& point)
{
    // An angle needs the origin and the horizontal reference first; without both the point is
    // refused.
    if (points.size() < 2)
        return false;
    const double radians = CSketchBitmap::RotationBetween(points[0], points[1], points[0], point);
    return IsOpenAngle(radians * 180.0 / std::numbers::pi);
}

// Keeps the points picked before the given step: (step + 1) / 2 on the picture and step / 2 on the
// grid. Step 3 keeps 2 and 1, step 4 keeps 2 and 2. It shortens the lists but does not fill them.
void CBmpPaintCabProc::TrimToStep(int step)
{
    const size_t picture = step <= 0 ? 0 : static_cast<size_t>((step + 1) / 2);
    const size_t grid = step <= 0 ? 0 : static_cast<size_t>(step / 2);
    if (m_picturePoints.size() > picture)
        m_picturePoints.resize(picture);
    if (m_gridPoints.size() > grid)
        m_gridPoints.resize(grid);
}

int CBmpPaintCabProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    const CSketchBitmap* picture = PictureOf(view);
    // Tested on every event, so a picture hidden or discarded midway ends the tool at the next
    // one.
    if (!picture || !picture->IsVisible() || !HasImage(view))
        return endTool(view);
    switch (message) {
    case ToolEvent::Start:
        ResetStep();
        SetSnapForStep(view);
        return 0;
    case ToolEvent::MouseMove:
        EraseFeedback(view);
        MakePointFeedback(point);
        ShowBuiltFeedback(view);
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case ToolEvent::KeyDown:
        if (flags == kBackspace)
            view->SendCommand(ToolMenuItems::kStepBack);
        return flags == kEscape ? endTool(view) : 0;
    case WM_PLOT_STEPBACK:
        // The step goes down first, because the trim and the snap switch follow the new step. From
        // step 6 this drops the third grid point, which can then be picked again.
        if (GetStep() > 0) {
            EraseFeedback(view);
            PrevStep();
            TrimToStep(GetStep());
            SetSnapForStep(view);
        }
        view->Invalidate();
        return 0;
    default:
        return 0;
    }
}

bool CBmpPaintCabProc::acceptsPoint(const std::vector<CVector2F>& points, const CVector2F& point,
                                    bool needsAngle)
{
    // Sameness is tested before the angle, so a repeated point gets its own message instead of the
    // one about angles.
    if (!IsNewPoint(points, point)) {
        KvMessageBox(kSamePoint, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (needsAngle && !IsAngled(points, point)) {
        KvMessageBox(kNoAngle, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

int CBmpPaintCabProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    EraseFeedback(view);
    // The step before the click, kept because AdvanceOnClick changes GetStep() below.
    const int step = GetStep();
    if (step == 0) {
        m_picturePoints = {point};
        m_gridPoints.clear();
        AdvanceOnClick(view, ToolEvent::LeftDown);
    } else if (step == 2 || step == 4) {
        if (acceptsPoint(m_picturePoints, point, step == 4)) {
            m_picturePoints.push_back(point);
            AdvanceOnClick(view, ToolEvent::LeftDown);
        }
    } else if (step == 1 || step == 3 || step == 5) {
        // The first grid point has nothing to be compared with, and AddGridPoint empties the list
        // for it. The fifth step must also keep the grid directions apart, as step 4 does on the
        // picture.
        if (step == 1 || acceptsPoint(m_gridPoints, point, step == 5)) {
            AddGridPoint(view, step, point);
            AdvanceOnClick(view, ToolEvent::LeftDown);
        }
    }
    // True just for the click that moves from step 5 to 6. Further clicks while the tool waits at
    // step 6 add no point and do not calibrate again.
    if (GetStep() == kLastPickStep + 1 && step == kLastPickStep)
        if (CSketchBitmap* picture = PictureOf(view); picture && calibrate(view, *picture) != 0)
            return kEndToSelect;
    view->Invalidate();
    MakePointFeedback(point);
    ShowBuiltFeedback(view);
    return 0;
}

// Nonzero when the tool ends; 0 when the user declined the size question.
int CBmpPaintCabProc::calibrate(IToolView* view, CSketchBitmap& picture)
{
    // The size and area queries below take no points as arguments, so the picture needs these
    // first.
    picture.SetReferenceArrays(m_picturePoints, m_gridPoints);
    // A warp the picture limits refuse is told with its size before the size
    // question; the tool waits as when the question is declined.
    if (const std::optional<PictureSize> size = picture.CalibratedPixelSize();
        size && !WithinWarpedPictureLimit(size->width, size->height)) {
        KvMessageBox(CalibratedPictureTooLargeMessage(size->width, size->height), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // Declining returns 0 and leaves the tool at step 6 with all points kept; stepping back allows
    // another try, Escape ends it.
    if (!FitsCanvas(view, picture) && KvMessageBox(kLargerThanSite, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return 0;
    bool calibrated = false;
    {
        IToolDialogs* dialogs = GetToolDialogs();
        // The inner block closes the progress display before a failure message can appear. Without
        // dialogs the warp runs with a null sink.
        std::unique_ptr<CProgressSink> progress = dialogs ? dialogs->OpenProgress(kProgressText) : nullptr;
        picture.SetCalibrationPending(true);
        view->SetWaitCursor(true);
        calibrated = picture.ApplyCalibration(screenColour(), progress.get());
        view->SetWaitCursor(false);
    }
    if (calibrated) {
        MarkModified(view);
    } else {
        // Takes back the pending mark set before the attempt; a failed warp also leaves the
        // drawing unmarked, but the tool still ends.
        picture.SetCalibrationPending(false);
        KvMessageBox(kCalibrationFailed, MB_OK | MB_ICONEXCLAMATION);
    }
    endTool(view);
    view->Invalidate();
    return kEndToSelect;
}
