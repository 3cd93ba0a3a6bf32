/*
 * Turns clicked corners, or a ready-made L shape that follows the cursor, into a room. Process
 * routes messages by step: step 0 takes the first vertex, step 1 adds more, and step 2 carries the
 * fixed shape. While drawing, m_vertices holds the outline so far, *m_pFirst its last vertex,
 * m_previous the one before it and *m_pSecond the cursor. Commit checks the corners, creates the
 * room and passes it to the base class's PlaceRoom inside one undo step. OnStart has to run first,
 * since the palette values it reads decide which kind of input applies.
 */
#include "CRoomPolyProc.h"

#include "CActProcManager.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "MessageBox.h"
#include "PaletteSelection.h"
#include "PolygonInput.h"
#include "RoomRebuild.h"
#include "StringTable.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"

#include <algorithm>
#include <cmath>

KV_IMPLEMENT_SERIAL(CRoomPolyProc, CRoomProc, 0xFFFF)

namespace {

constexpr unsigned kPrompts[] = {32772, 32790, 10009, 10009};
constexpr int kCorridorCategory = 3;
constexpr int kLShapeButton = 3;

// Brings an angle into 0 to 359. The % operator keeps the sign of its left operand, so -90 needs
// the added 360 to become 270, while 270 + 90 wraps to 0.
int normalizedDegrees(int degrees)
{
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

CRoomPolyProc::CRoomPolyProc() = default;
CRoomPolyProc::~CRoomPolyProc() = default;

std::string CRoomPolyProc::GetPrompt(int step)
{
    if (step < 0 || step >= static_cast<int>(std::size(kPrompts)))
        return {};
    return StringTable::Load(kPrompts[step]);
}

// All three palette values must agree, so the answer is valid only after OnStart has read them.
bool CRoomPolyProc::isFixedShape() const
{
    return m_nInputMode == kFixedSize && m_nCategory == kCorridorCategory && m_nSizeButton == kLShapeButton;
}

void CRoomPolyProc::OnStart(IToolView* view)
{
    m_previous = *m_pFirst;
    m_nRotation = 0;
    m_nRoomAngle = 0;
    m_nInputMode =
        GetPaletteSelectedPart(view, &m_nCategory, &m_nSizeButton, nullptr, &m_dRoomWidth, &m_dRoomDepth);
    ResetStep();
    // Tested after the palette has been read and after ResetStep, which would otherwise undo the
    // jump to step 2, where a single click places the L.
    if (isFixedShape()) {
        m_vertices.clear();
        MakeFixedShape(m_vertices);
        SetStep(2);
    }
    m_offset = CVector2F(0.0, 0.0);
}

int CRoomPolyProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    if (view && view->GetTransform().IsModeOne())
        return kEnd;
    // A modal dialog of this tool is up: nothing may step the tool meanwhile.
    if (m_bDialogOpen && message != ToolEvent::Repaint)
        return 0;
    switch (message) {
    case ToolEvent::Start:
        if (view)
            view->Invalidate();
        SetRoomKind();
        m_bDialogOpen = false;
        OnStart(view);
        return GetStep();
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::LeftDoubleClick:
        // The double click adds no vertex of its own; only points stored by the single clicks
        // become corners.
        if (GetStep() == 1 && !IsBackAtFirstVertex(point))
            return finish(view);
        return GetStep();
    case ToolEvent::MouseMove:
        *m_pSecond = point;
        if (GetStep() == 2)
            m_offset = point;
        if (GetStep() == 1 || GetStep() == 2)
            redraw(view);
        return GetStep();
    case ToolEvent::KeyDown:
        if (flags == ToolKey::Enter)
            return onEnter(view);
        if (flags == ToolKey::Backspace && view)
            view->SendCommand(ToolCommand::StepBack);
        if (flags == ToolKey::Escape) {
            EraseFeedback(view);
            return kEndToSelect;
        }
        if (flags == ToolKey::Space)
            RotateQuarter(view);
        return GetStep();
    case WM_PLOT_ROTATE90:
        RotateQuarter(view);
        return GetStep();
    case WM_PLOT_STEPBACK:
        return onStepBack(view, point);
    case WM_PLOT_FINISHINPUT:
        return finish(view);
    case WM_PLOT_SETROOMTYPE:
        SetRoomKind();
        return GetStep();
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return GetStep();
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return GetStep();
    default:
        return GetStep();
    }
}

int CRoomPolyProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    switch (GetStep()) {
    case 0:
        *m_pFirst = point;
        m_previous = point;
        m_vertices.push_back(point);
        AdvanceStep(view, ToolEvent::LeftDown);
        return GetStep();
    case 1:
        // Closing is tested before the repeat check, because the first vertex would count as a
        // repeat and the click would be dropped.
        if (IsBackAtFirstVertex(point))
            return finish(view);
        if (!isRepeatedVertex(point))
            appendVertex(point);
        return GetStep();
    case 2:
        EraseFeedback(view);
        // MakeFixedShape repeats the first corner at the end so that the preview closes; the
        // repeat goes before the room is made.
        if (m_vertices.size() > 1 && m_vertices.front() == m_vertices.back())
            m_vertices.pop_back();
        Commit(view);
        m_vertices.clear();
        OnStart(view);
        return kEndToSelect;
    default:
        return GetStep();
    }
}

// Enter works at the point MouseMove last stored in *m_pSecond. At step 1 that point first goes
// through ClassifyDirection with the last two vertices, whereas a click stores its point as given.
int CRoomPolyProc::onEnter(IToolView* view)
{
    if (GetStep() == 0) {
        *m_pFirst = *m_pSecond;
        m_previous = *m_pSecond;
        m_vertices.push_back(*m_pSecond);
        AdvanceStep(view, ToolEvent::KeyDown);
        return GetStep();
    }
    if (GetStep() != 1)
        return GetStep();
    if (IsBackAtFirstVertex(*m_pSecond)) {
        EraseFeedback(view);
        Commit(view);
        endInput();
        return kEndToSelect;
    }
    CVector2F next = ClassifyDirection(m_previous, *m_pFirst, *m_pSecond);
    if (!isRepeatedVertex(next))
        appendVertex(next);
    return GetStep();
}

// Takes back the last vertex and moves the helper points with it. With A, B and C entered, C goes,
// *m_pFirst becomes B and m_previous A; with only A left, both are A. Removing the only vertex
// returns to step 0.
int CRoomPolyProc::onStepBack(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 2) {
        EraseFeedback(view);
        return kEndToSelect;
    }
    if (GetStep() != 1)
        return GetStep();
    EraseFeedback(view);
    if (!m_vertices.empty())
        m_vertices.pop_back();
    if (m_vertices.empty()) {
        ResetStep();
        return GetStep();
    }
    *m_pFirst = m_vertices.back();
    m_previous = m_vertices.size() > 1 ? m_vertices[m_vertices.size() - 2] : *m_pFirst;
    *m_pSecond = ClassifyDirection(m_previous, *m_pFirst, point);
    redraw(view);
    return GetStep();
}

// The dialog runs before Commit because it may change the prototype that the new room is copied
// from.
int CRoomPolyProc::finish(IToolView* view)
{
    if (!RunNameDialog(m_nCategory, m_nSizeButton, m_nInputMode)) {
        EraseFeedback(view);
        return kEndToSelect;
    }
    EraseFeedback(view);
    Commit(view);
    endInput();
    return kEndToSelect;
}

void CRoomPolyProc::endInput()
{
    m_vertices.clear();
    ResetStep();
}

// Fewer than three vertices enclose no area. With only A and B entered, a click on A does not
// close the outline, and isRepeatedVertex then drops it.
bool CRoomPolyProc::IsBackAtFirstVertex(const CVector2F& point) const
{
    return m_vertices.size() >= 3 && point == m_vertices.front();
}

// The last vertex is compared by distance, so a click less than 0.1 away makes no tiny edge;
// earlier ones count only when equal.
bool CRoomPolyProc::isRepeatedVertex(const CVector2F& point) const
{
    if (!m_vertices.empty() && (point - m_vertices.back()).Length() < 0.1)
        return true;
    return std::any_of(m_vertices.begin(), m_vertices.end(), [&](const CVector2F& v) { return v == point; });
}

void CRoomPolyProc::appendVertex(const CVector2F& point)
{
    // The old *m_pFirst has to be saved in m_previous before the new point replaces it.
    m_previous = *m_pFirst;
    m_vertices.push_back(point);
    *m_pFirst = point;
}

void CRoomPolyProc::redraw(IToolView* view)
{
    EraseFeedback(view);
    ShowFeedback(view);
}

// The list starts at the origin and repeats its first corner at the end. For w = 3 and d = 2 the L
// runs (0,0), (3,0), (3,1), (2,1), (2,2), (0,2), (0,0), so a third of the width and half the depth
// are cut out at (3,2).
void CRoomPolyProc::MakeFixedShape(std::vector<CVector2F>& list) const
{
    const double w = m_dRoomWidth;
    const double d = m_dRoomDepth;
    if (m_nCategory == kCorridorCategory && m_nSizeButton == kLShapeButton)
        list = {{0.0, 0.0}, {w, 0.0}, {w, d / 2}, {2 * w / 3, d / 2}, {2 * w / 3, d}, {0.0, d}, {0.0, 0.0}};
    else
        list = {{0.0, 0.0}, {w, 0.0}, {w, d}, {0.0, d}, {0.0, 0.0}};
}

// Turns each vertex from (x, y) to (-y, x), then shifts the shape so that its smallest x and y are
// zero again. For w = 3 and d = 2, (3,2) becomes (-2,3) and, with minX = -2, ends at (0,3).
// Without the shift the shape would jump away from the cursor.
void CRoomPolyProc::RotateVertices()
{
    double minX = 0.0, minY = 0.0;
    for (CVector2F& v : m_vertices) {
        v = CVector2F(-v.y, v.x);
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
    }
    for (CVector2F& v : m_vertices)
        v = v - CVector2F(minX, minY);
}

bool CRoomPolyProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (!view || m_nInputMode == kFixedSize)
        return CRoomProc::OnContextMenu(view, clientPoint);
    ToolMenu menu = ToolMenuItems::StepBackSelectView();
    menu.insert(menu.end(), {ToolMenuSeparator(), {ToolMenuItems::kFinishInput, "指定終了", {}}});
    view->TrackPopupMenu(menu, clientPoint);
    return true;
}

void CRoomPolyProc::RotateQuarter(IToolView* view)
{
    if (m_nInputMode != kFixedSize)
        return;
    EraseFeedback(view);
    m_nRotation = normalizedDegrees(m_nRotation + 90);
    RotateVertices();
    m_nRoomAngle = m_nRotation;
    ShowFeedback(view);
}

void CRoomPolyProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    std::vector<CVector2F> placed;
    for (const CVector2F& v : m_vertices)
        placed.push_back(v + m_offset);
    GetFeedback()->AddChild(MakeXorPolyline(placed, false));
    if (!isFixedShape())
        GetFeedback()->AddChild(MakeXorLine(*m_pFirst, *m_pSecond));
}

void CRoomPolyProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story || m_vertices.size() < 3)
        return;
    std::vector<CVector2F> outline = m_vertices;
    if (isFixedShape())
        for (CVector2F& v : outline)
            v = v + m_offset;
    std::vector<CVector2F> corners = OutlineCorners(outline);
    if (corners.size() < 3)
        return;
    // A crossing outline has no inside; rather than lose the input silently, say why.
    if (HasSelfCrossing(corners)) {
        KvMessageBox(kCrossingMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::unique_ptr<CRoomEx> room = CreateRoomFromVertices(outline);
    room->GetRoomData().SheetViewOnOff = 0;
    ApplySiteType(*room, *story);
    // IsAlreadyThere stands first, so that a duplicate does not open a step that would then miss
    // its EndStep.
    if (IsAlreadyThere(view, *room) || !history->BeginStep(kStepCaption))
        return;
    PlaceRoom(view, std::move(room), false);
    if (CActProcManager* manager = GetManager())
        manager->ShowTotalArea(view);
    history->EndStep();
}

std::unique_ptr<CRoomEx> CRoomPolyProc::roomOnOutline(const std::vector<CVector2F>& list)
{
    return RoomOnOutline(GetPrototypeRoom(), list);
}

std::unique_ptr<CRoomEx> CRoomPolyProc::CreateRoomFromVertices(const std::vector<CVector2F>& list)
{
    std::unique_ptr<CRoomEx> room = roomOnOutline(list);
    if (CPlotApp* app = GetPlotApp())
        room->GetRoomData().Pattern = app->GetFlooringPattern();
    // This has to follow the Pattern assignment, which replaces the whole pattern and with it the
    // shown flooring set here. Passing false leaves 台所 without flooring.
    ApplyFlooringRule(room->GetRoomData(), false);
    room->SetAngle(m_nRoomAngle);
    room->BuildShape();
    return room;
}

std::unique_ptr<CRoomEx> CRoomPolyProc::RebuildFromVertices(const std::vector<CVector2F>& list)
{
    std::unique_ptr<CRoomEx> room = roomOnOutline(list);
    room->BuildShape();
    return room;
}

// Works on m_vertices, so they have to be filled first. Fewer than three vertices, no history or a
// null room give false before anything is changed.
bool CRoomPolyProc::RebuildRoom(IToolView* view, CActProcManager* manager, CRoomEx* oldRoom)
{
    CHouseEditor* history = ToolHistory(*this, view);
    if (!history || !oldRoom || m_vertices.size() < 3)
        return false;
    return RebuildRoomOnOutline(view, manager, *history, *oldRoom, m_vertices) != nullptr;
}
