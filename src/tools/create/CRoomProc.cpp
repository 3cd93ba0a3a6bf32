/*
 * Places rectangular rooms, either spanned by two clicked corners or of a fixed size that follows
 * the cursor, and supplies the room building that the polygon tool shares. OnStart reads the
 * palette and picks the starting step; clicks then lead to placeAndFinish, which runs the name
 * dialog, commits and starts over. *m_pFirst and *m_pSecond hold the span; in fixed-size mode only
 * their difference counts and *m_pPlace holds the position. Commit opens an undo step, in which
 * PlaceRoom adds the room, its walls and its fixtures in a set order. SetRoomKind loads the
 * default room type into the prototype that CreateRoom copies.
 */
#include "CRoomProc.h"

#include "CActProcManager.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CDrawLine.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMarkSymbolCache.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRoomFixturePlacer.h"
#include "CRoomWallBuilder.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "FittingsLeftOnNoWall.h"
#include "HouseElementIndex.h"
#include "IToolDialogs.h"
#include "IToolView.h"
#include "ModelServices.h"
#include "PaletteSelection.h"
#include "RoomChildren.h"
#include "RoomRebuild.h"
#include "StringTable.h"
#include "ToolMessages.h"
#include "ToolPopupMenu.h"
#include "WallEndsLeftReaching.h"

#include <algorithm>
#include <cmath>

KV_IMPLEMENT_SERIAL(CRoomProc, CActProc, 0xFFFF)

namespace {

constexpr double kThinnest = 0.1;
constexpr const char* kLoftType = "ロフト";
constexpr unsigned kPrompts[] = {10003, 10004, 10009};
constexpr const char* kWetRoomHint = " (浴槽・ﾄｲﾚ等はマークであって方向等は関係ありません)";
constexpr int kCorridorCategory = 3;
constexpr int kLShapeButton = 3;
constexpr int kJapaneseCategory = 1;
constexpr int kBathCategory = 5;
constexpr int kUnitBathCategory = 6;
constexpr COLORREF kLoftColour = 0x00020202;
constexpr int kDottedLine = 2;

int normalizedDegrees(int degrees)
{
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

// Room types with no name of their own on the plan.
bool keepsNameEmpty(const std::string& type)
{
    for (const char* unnamed : {"ＲＣ躯体", "ＰＳ", "ＭＢ", "出窓", "ロフト"})
        if (type == unnamed)
            return true;
    return false;
}

bool isWetCategory(int category)
{
    return category == kBathCategory || category == kUnitBathCategory;
}

// Compares corners regardless of order, so two outlines match even when one starts at another
// corner or runs the other way round. Both directions are tested because of repeated points: A, A,
// B lies wholly within A, B, C, yet C is missing from the first.
bool sameOutline(CArchiBase& a, CArchiBase& b)
{
    std::vector<CVector2F> first = a.GetOutline()->Values();
    std::vector<CVector2F> second = b.GetOutline()->Values();
    if (first.size() != second.size())
        return false;
    auto contains = [](const std::vector<CVector2F>& points, const CVector2F& p) {
        return std::any_of(points.begin(), points.end(), [&](const CVector2F& q) { return q == p; });
    };
    return std::all_of(first.begin(), first.end(), [&](const CVector2F& p) { return contains(second, p); }) &&
           std::all_of(second.begin(), second.end(), [&](const CVector2F& p) { return contains(first, p); });
}

} // namespace

CRoomProc::CRoomProc()
    : m_pFirst(std::make_unique<CVector2F>(0.0, 0.0)), m_pSecond(std::make_unique<CVector2F>(0.0, 0.0)),
      m_pPlace(std::make_unique<CVector2F>(0.0, 0.0)), m_pMarkSymbols(std::make_unique<CMarkSymbolCache>())
{
}

CRoomProc::~CRoomProc() = default;

std::unique_ptr<CArchiBase> CRoomProc::CreatePrototype()
{
    return std::make_unique<CRoomEx>();
}

// Gives null when there is no prototype or it is not a room; CreateRoom then falls back to a plain
// CRoomEx.
CRoomEx* CRoomProc::GetPrototypeRoom()
{
    return dynamic_cast<CRoomEx*>(GetPrototype());
}

std::string CRoomProc::GetPrompt(int step)
{
    if (step < 0 || step >= static_cast<int>(std::size(kPrompts)))
        return {};
    std::string prompt = StringTable::Load(kPrompts[step]);
    if (step == 2 && isWetCategory(m_nCategory))
        prompt += kWetRoomHint;
    return prompt;
}

int CRoomProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    if (view && view->GetTransform().IsModeOne())
        return kEnd;
    // A modal dialog of this tool is up: nothing may step the tool meanwhile.
    if (m_bDialogOpen && message != ToolEvent::Repaint)
        return 0;
    switch (message) {
    case ToolEvent::Start:
        SetRoomKind();
        m_bDialogOpen = false;
        // OnStart answers 1 when the palette holds no input mode this tool knows, and the tool
        // then ends.
        if (OnStart(view) == 1)
            return kEndToSelect;
        // The pitch is taken over only when positive, so a zero grid step leaves the former value
        // for the fixture settings.
        if (CPlan* plan = ToolPlan(view); plan && plan->m_GridData.Step.x > 0)
            m_dGridPitchX = plan->m_GridData.Step.x;
        return 0;
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return onKey(view, flags);
    case ToolEvent::MouseMove:
        return onMouseMove(view, point);
    case ToolEvent::LeftDown:
        return onLeftButton(view, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_ROTATE90:
        RotateQuarter(view);
        return 0;
    case WM_PLOT_STEPBACK:
        return onStepBack(view);
    case WM_PLOT_SETROOMTYPE:
        SetRoomKind();
        return 0;
    default:
        return 0;
    }
}

// Two-corner input starts at step 0, a fixed size at step 2, as its span is already known. Polygon
// input and the L shape are passed on by a command to the view, and 0 is returned so that Process
// does not end the tool itself.
int CRoomProc::OnStart(IToolView* view)
{
    m_nRotation = 0;
    m_nRoomAngle = 0;
    ResetStep();
    m_nInputMode =
        GetPaletteSelectedPart(view, &m_nCategory, &m_nSizeButton, nullptr, &m_dRoomWidth, &m_dRoomDepth);
    switch (m_nInputMode) {
    case kFixedSize:
        ResetStep();
        if (m_nCategory == kCorridorCategory && m_nSizeButton == kLShapeButton) {
            if (view)
                view->SendCommand(ToolCommand::PolygonRoomStyle);
            return 0;
        }
        *m_pFirst = CVector2F(0.0, 0.0);
        *m_pSecond = CVector2F(m_dRoomWidth, m_dRoomDepth);
        *m_pPlace = CVector2F(0.0, 0.0);
        SetStep(2);
        return 0;
    case kRectangle:
        ResetStep();
        return 0;
    case kPolygon:
        if (view)
            view->SendCommand(ToolCommand::PolygonRoomStyle);
        return 0;
    default:
        return 1;
    }
}

int CRoomProc::onKey(IToolView* view, unsigned key)
{
    switch (key) {
    case ToolKey::Backspace:
        if (view)
            view->SendCommand(ToolCommand::StepBack);
        return 0;
    case ToolKey::Escape:
        EraseFeedback(view);
        return kEndToSelect;
    case ToolKey::Space:
        RotateQuarter(view);
        return 0;
    default:
        return 0;
    }
}

// A fixed size moves only *m_pPlace, while a rectangle stretches *m_pSecond. The preset has to
// come after that, since it adjusts *m_pSecond, and before the preview is built from it.
int CRoomProc::onMouseMove(IToolView* view, const CVector2F& point)
{
    if (GetStep() == 0)
        return 0;
    EraseFeedback(view);
    if (m_nInputMode == kFixedSize)
        *m_pPlace = point;
    else
        *m_pSecond = point;
    ApplyTatamiPreset(view);
    ShowFeedback(view);
    return 0;
}

int CRoomProc::onLeftButton(IToolView* view, const CVector2F& point)
{
    switch (GetStep()) {
    case 0:
        *m_pFirst = point;
        *m_pSecond = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        return 0;
    case 1:
        *m_pSecond = point;
        AdvanceStep(view, ToolEvent::LeftDown);
        *m_pPlace = point;
        return placeAndFinish(view);
    case 2:
        *m_pPlace = point;
        return placeAndFinish(view);
    default:
        return 0;
    }
}

// A cancelled dialog ends the tool without a room. The final OnStart reads the palette again and
// resets rotation and step for the next room.
int CRoomProc::placeAndFinish(IToolView* view)
{
    if (!RunNameDialog(m_nCategory, m_nSizeButton, m_nInputMode)) {
        EraseFeedback(view);
        return kEndToSelect;
    }
    // In rectangle mode the click has just overwritten *m_pSecond with the raw cursor position, so
    // the preset is applied once more to make the room match its preview.
    ApplyTatamiPreset(view);
    EraseFeedback(view);
    Commit(view);
    ResetStep();
    if (CActProcManager* manager = GetManager())
        manager->SetTatamiPreset(0);
    OnStart(view);
    return kEndToSelect;
}

// At step 1 the first corner is dropped and input returns to step 0. Step 2 ends the tool instead.
int CRoomProc::onStepBack(IToolView* view)
{
    if (GetStep() == 2) {
        EraseFeedback(view);
        return kEndToSelect;
    }
    if (GetStep() == 1)
        EraseFeedback(view);
    ResetStep();
    return 0;
}

// A quarter turn of a rectangle is a swap of width and depth: 3 by 2 becomes 2 by 3. Swapping
// *m_pSecond alone is enough because *m_pFirst is the origin in fixed-size mode. The angle is kept
// as well, for the room and for its tatami and marks.
void CRoomProc::RotateQuarter(IToolView* view)
{
    if (m_nInputMode != kFixedSize)
        return;
    bool shown = IsFeedbackShown();
    EraseFeedback(view);
    *m_pSecond = CVector2F(m_pSecond->y, m_pSecond->x);
    m_nRotation = normalizedDegrees(m_nRotation + 90);
    m_nRoomAngle = m_nRotation;
    // Before the first mouse move the band has no place yet.
    if (shown || GetStep() == 2)
        ShowFeedback(view);
}

bool CRoomProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    if (!view)
        return true;
    ToolMenu menu = ToolMenuItems::StepBackSelectView();
    if (m_nInputMode == kFixedSize)
        menu.insert(menu.begin(), {{ToolMenuItems::kRotate90, "９０度回転", {}}, ToolMenuSeparator()});
    view->TrackPopupMenu(menu, clientPoint);
    return true;
}

void CRoomProc::ShowFeedback(IToolView* view)
{
    MakeFeedback();
    ShowBuiltFeedback(view);
}

// Works from the centre and half the size, so the direction of a drag does not matter. In
// fixed-size mode *m_pPlace is the corner with the smallest x and y: a 3 by 2 room at (10, 5) has
// its centre at (11.5, 6) and runs to (13, 7).
void CRoomProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    CVector2F size(std::fabs(m_pSecond->x - m_pFirst->x), std::fabs(m_pSecond->y - m_pFirst->y));
    CVector2F centre = m_nInputMode == kFixedSize ? *m_pPlace + size / 2.0 : (*m_pFirst + *m_pSecond) / 2.0;
    CVector2F half = size / 2.0;
    GetFeedback()->AddChild(MakeXorPolyline({centre - half, CVector2F(centre.x + half.x, centre.y - half.y),
                                             centre + half, CVector2F(centre.x - half.x, centre.y + half.y)},
                                            true));
    if (m_nInputMode == kFixedSize)
        addWetMarkFeedback(centre - half, size);
}

// Previews the wet-room marks in the box that starts at corner, for buttons 2 to 9 only. In the
// bath category 2 and 3 stand for 浴室, 4 and 5 for 洗面所 and 6 to 9 for トイレ; the unit bath category
// keeps ＵＢ.
void CRoomProc::addWetMarkFeedback(const CVector2F& corner, const CVector2F& size)
{
    if (!isWetCategory(m_nCategory) || m_nSizeButton < 2 || m_nSizeButton > 9)
        return;
    // The room-name dialog decides the name later; the button says which room it is.
    std::string type = "ＵＢ";
    if (m_nCategory == kBathCategory)
        type = m_nSizeButton <= 3 ? "浴室" : m_nSizeButton <= 5 ? "洗面所" : "トイレ";
    std::vector<CRoomFixturePlacer::Mark> marks;
    CRoomFixturePlacer::Settings settings = CRoomFixturePlacer::CurrentSettings(m_dGridPitchX);
    int rotation = m_nRotation;
    CRoomFixturePlacer(marks, settings)
        .PlaceWetMarksInBox(type, {corner.x, corner.x + size.x, corner.y, corner.y + size.y}, m_nSizeButton,
                            rotation);
    for (const CRoomFixturePlacer::Mark& mark : marks)
        if (std::unique_ptr<CCellCompo> symbol = m_pMarkSymbols->MakeMark(mark))
            GetFeedback()->AddChild(std::move(symbol));
}

// Replaces the dragged span by the preset's size in grid pitches, in whichever of its two
// orientations ends nearer to the cursor. With a 4 by 3 preset, a pitch of 910, the first corner
// at (0, 0) and the cursor at (1000, 2500), a = (3640, 2730) is about 2650 away and b = (2730,
// 3640) about 2072, so b wins. A negative span turns the sign to -1, so the room grows the way the
// user drags.
void CRoomProc::ApplyTatamiPreset(IToolView* view)
{
    CActProcManager* manager = GetManager();
    CPlan* plan = ToolPlan(view);
    if (!manager || !plan)
        return;
    const CActProcManager::TatamiPreset& preset = manager->GetTatamiPreset();
    if (preset.width == 0 && preset.depth == 0)
        return;
    CVector2F pitch = plan->m_GridData.Step;
    CVector2F span = *m_pSecond - *m_pFirst;
    double sx = span.x < 0 ? -1.0 : 1.0;
    double sy = span.y < 0 ? -1.0 : 1.0;
    CVector2F a = *m_pFirst + CVector2F(preset.width * pitch.x * sx, preset.depth * pitch.y * sy);
    CVector2F b = *m_pFirst + CVector2F(preset.depth * pitch.x * sx, preset.width * pitch.y * sy);
    *m_pSecond = (a - *m_pSecond).Length() < (b - *m_pSecond).Length() ? a : b;
}

// Returns false on result -1, which also stands for missing dialogs; the caller must then make no
// room. Result 1 makes the chosen type the default and reloads the prototype; other results go on
// with the current type.
bool CRoomProc::RunNameDialog(int category, int sizeButton, int inputMode)
{
    std::string name;
    // While this is set, Process ignores everything but Repaint, so messages arriving during the
    // modal dialog cannot start a second placement.
    m_bDialogOpen = true;
    // The dialog asks for a name, not for the point the step stands at.
    writePane(GetPromptPane(), {});
    IToolDialogs* dialogs = GetToolDialogs();
    int result = dialogs ? dialogs->RunRoomNameDialog(category, sizeButton, inputMode, name) : -1;
    m_bDialogOpen = false;
    writePrompt();
    if (result == -1)
        return false;
    CPlotApp* app = GetPlotApp();
    if (result == 1 && app) {
        if (CRoomData* chosen = app->GetRoomInfo().FindByName(name))
            app->GetRoomInfo().SetDefault(chosen);
        CActProcManager* manager = GetManager();
        // SetRoomKind overwrites the manager's flooring, so the value in force is saved before it
        // and put back afterwards.
        int flooring = manager ? manager->GetFlooring() : 0;
        SetRoomKind();
        if (manager)
            manager->SetFlooring(flooring);
    }
    return true;
}

// Copies the default room type into the prototype, so that rooms created later carry its data and
// shown name. Without an app, a prototype or a default type nothing changes.
void CRoomProc::SetRoomKind()
{
    CPlotApp* app = GetPlotApp();
    CRoomEx* prototype = GetPrototypeRoom();
    if (!app || !prototype)
        return;
    CRoomData* type = app->GetRoomInfo().GetDefault();
    if (!type)
        return;
    prototype->SetRoomData(*type);
    prototype->SetName(ShownNameOf(*type));
    // A type shown with flooring gets it; the others follow the switch of
    // "部屋フローリング付きON/OFF", kept as the settings' flooring display.
    if (CActProcManager* manager = GetManager())
        manager->SetFlooring(type->Pattern.Shown != 0 ? type->Pattern.Shown
                                                      : app->GetFlooringPattern().Shown);
}

std::string CRoomProc::ShownNameOf(const CRoomData& type)
{
    if (keepsNameEmpty(type.Name))
        return {};
    return type.UserName.empty() ? type.Name : type.UserName;
}

bool CRoomProc::IsRoomNamed(CRoomEx& room, const std::string& name)
{
    return room.GetRoomData().Name == name;
}

// A span thinner than 0.1 in either direction is rejected before a step is opened, so two clicks
// on the same spot make nothing.
void CRoomProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story)
        return;
    CVector2F a = *m_pFirst;
    CVector2F b = *m_pSecond;
    if (std::fabs(a.x - b.x) < kThinnest || std::fabs(a.y - b.y) < kThinnest)
        return;
    // The two points give only the size here: from (0, 0) and (3, 2) with *m_pPlace at (10, 5),
    // the room spans (10, 5) to (13, 7).
    if (m_nInputMode == kFixedSize) {
        CVector2F size = b - a;
        a = *m_pPlace;
        b = *m_pPlace + size;
    }
    double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    double bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    std::vector<CVector2F> corners{{left, bottom}, {right, bottom}, {right, top}, {left, top}};

    CRoomEx* prototype = GetPrototypeRoom();
    if (prototype && IsRoomNamed(*prototype, kLoftType)) {
        if (!history->BeginStep(kStepCaption))
            return;
        // The repeated first corner closes the outline, and the resulting five points are what
        // makes MakeLoftLines add the diagonals.
        corners.push_back(corners.front());
        MakeLoftLines(corners, view);
        history->EndStep();
        view->Invalidate();
        return;
    }

    std::unique_ptr<CRoomEx> room = CreateRoom(corners);
    ApplySiteType(*room, *story);
    // A second copy of a room changes nothing: no step, the plan as it was.
    if (IsAlreadyThere(view, *room) || !history->BeginStep(kStepCaption))
        return;
    PlaceRoom(view, std::move(room), true);
    if (CActProcManager* manager = GetManager())
        manager->ShowTotalArea(view);
    history->EndStep();
}

// Looks for a living room on the same story with the same type name and the same corners. The new
// room must not be in the house yet, or it would find itself.
bool CRoomProc::IsAlreadyThere(IToolView* view, CRoomEx& room)
{
    CPlan* plan = ToolPlan(view);
    CStoryData* story = ToolStory(view);
    if (!plan || !story)
        return false;
    // A room with the same corners lies where the new room's corners are.
    HouseElementIndex::Query query = HouseElementIndex::NearPoints(room.GetOutline());
    query.story = story;
    query.type = [](int type) { return type == kTypeRoom; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(plan->GetHouse(), query)) {
        // Rooms are the one class of their type.
        auto* other = static_cast<CRoomEx*>(element);
        if (other->GetRoomData().Name == room.GetRoomData().Name && sameOutline(*other, room))
            return true;
    }
    return false;
}

// Has to run between BeginStep and EndStep. The house owns the room from AddChild on, so only the
// raw pointer is used afterwards. Walls are generated before fixtures are placed and before open
// walls are removed; the cleanup of fittings and wall ends follows once the walls are final.
bool CRoomProc::PlaceRoom(IToolView* view, std::unique_ptr<CRoomEx> created, bool withFixtures)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    auto* room = static_cast<CRoomEx*>(plan->GetHouse().AddChild(std::move(created)));
    // A door or window inside the room goes only once the room's own walls
    // stand: one a few millimetres inside its edge stands on the wall built
    // along that edge.
    history->DeferFittingsInRooms();
    if (!history->PlaceOnStory(room, story, 0)) {
        // The deferral started above has to be ended on this path too. The room already belongs to
        // the house, so it is marked erased rather than destroyed.
        history->SettleFittingsInRooms();
        room->SetErasedRaw(true);
        return false;
    }
    room->PropagateToChildren();
    GenerateWalls(view, *room);
    OnRoomPlaced(view, *room);
    if (withFixtures) {
        if (m_nCategory == kJapaneseCategory)
            LayTatami(view, *room);
        // The marks follow the size button and the rotation, so a freely drawn rectangle gets
        // none.
        if (isWetCategory(m_nCategory) && m_nInputMode == kFixedSize)
            PlaceWetMarks(view, *room);
    }
    RemoveOpenWalls(view, *room);
    history->SettleFittingsInRooms();
    FittingsLeftOnNoWall::EraseThem(plan->GetHouse(), *history, *story);
    WallEndsLeftReaching::DrawThemBack(plan->GetHouse(), *history, *story);
    room->AfterUpdate();
    history->Record(room, CObjectEntry::kCreated);
    view->Invalidate();
    return true;
}

void CRoomProc::ApplySiteType(CRoomEx& room, const CStoryData& story)
{
    ApplySiteRoomType(room, story);
}

// Copies the prototype to bring along its type data and name, then replaces the points. Flooring
// and colour are changed on the copy only, and BuildShape comes last, when outline, data and angle
// are all set.
std::unique_ptr<CRoomEx> CRoomProc::CreateRoom(const std::vector<CVector2F>& corners)
{
    CRoomEx* prototype = GetPrototypeRoom();
    auto room = prototype ? std::make_unique<CRoomEx>(*prototype) : std::make_unique<CRoomEx>();
    room->GetOutline()->DeleteAllPoints();
    for (const CVector2F& corner : corners)
        room->AddPoint(std::make_unique<CVector2F>(corner));
    room->GetOutline()->GetClosed() = 1;
    AttachFloorAndCeiling(*room);
    ApplyFlooringRule(room->GetRoomData(), true);
    CPlotApp* app = GetPlotApp();
    if (app && room->GetRoomData().Name == "ＲＣ躯体")
        room->GetRoomData().RoomColor = static_cast<COLORREF>(app->GetEnvData().WallColor);
    room->SetAngle(m_nRoomAngle);
    room->BuildShape();
    return room;
}

// Shows flooring only if it is switched on and the type is in the list. With flooring 2, 洋室 gets
// 2, while 台所 gets 2 when kitchenFloored is true and 0 otherwise.
void CRoomProc::ApplyFlooringRule(CRoomData& type, bool kitchenFloored)
{
    CActProcManager* manager = GetManager();
    int flooring = manager ? manager->GetFlooring() : 0;
    bool floored = false;
    for (const char* name : {"洋室", "廊下", "玄関", "ポーチ", "Ｋ", "ＤＫ", "ＬＤＫ"})
        floored = floored || type.Name == name;
    floored = floored || (kitchenFloored && type.Name == "台所");
    // Every setter marks the pattern's lines for generating again.
    type.Pattern.SetShown(flooring != 0 && floored ? flooring : 0);
}

// Draws a loft as a dotted outline that owns its diagonals as children. Five points mean a closed
// rectangle, where 0 and 2, and 1 and 3, are opposite corners; other counts get no diagonals. The
// caller opens the undo step.
void CRoomProc::MakeLoftLines(const std::vector<CVector2F>& points, IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story)
        return;
    auto makeLine = [&](const std::vector<CVector2F>& linePoints) {
        auto line = std::make_unique<CDrawLine>();
        for (const CVector2F& p : linePoints)
            line->AddPoint(std::make_unique<CVector2F>(p));
        LineAttributes& pen = line->Attributes();
        pen.lineType = kDottedLine;
        pen.widthCode = 0;
        pen.startKind = 0;
        pen.endKind = 0;
        pen.colour = kLoftColour;
        pen.markSize = 1;
        pen.wallFirst = 1;
        line->Visibility().planDisplay = 1;
        line->Visibility().creationMode = view->GetTransform().Mode;
        line->SetName(kLoftType);
        line->SetStory(story);
        line->AddStartArrow();
        line->AddEndArrow();
        line->BuildShape();
        return line;
    };
    auto outline = makeLine(points);
    // The raw pointers outlast the move of the outline into the house, since the outline keeps
    // owning the diagonals. Each one is recorded separately below.
    std::vector<CArchiBase*> diagonals;
    if (points.size() == 5) {
        diagonals.push_back(outline->AddChild(makeLine({points[0], points[2]})));
        diagonals.push_back(outline->AddChild(makeLine({points[1], points[3]})));
    }
    CArchiBase* added = plan->GetHouse().AddChild(std::move(outline));
    added->BuildShape();
    history->Record(added, CObjectEntry::kCreated);
    for (CArchiBase* diagonal : diagonals)
        history->Record(diagonal, CObjectEntry::kCreated);
}

void CRoomProc::GenerateWalls(IToolView* view, CRoomEx& room)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story)
        return;
    // A neighbour's edge the new room splits may rely on a wall a few
    // millimetres beside it with that edge's ends: the new room cuts that wall
    // at its corners and takes the piece between, so that the neighbour's
    // pieces of edge keep walls with their ends.
    CRoomWallBuilder walls(plan->GetHouse(), *history, *story);
    walls.SetCutsWallsBeside(true);
    walls.GenerateWalls(room);
}

// Uses a fresh builder, so it works from the walls standing in the house and has to run after
// GenerateWalls.
void CRoomProc::RemoveOpenWalls(IToolView* view, CRoomEx& room)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (plan && history && story)
        CRoomWallBuilder(plan->GetHouse(), *history, *story).RemoveOpenWalls(room);
}

// Returns null without a plan, history or story, and LayTatami and PlaceWetMarks then do nothing.
std::unique_ptr<CRoomFixturePlacer> CRoomProc::makeFixturePlacer(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    if (!plan || !history || !story)
        return nullptr;
    CRoomFixturePlacer::Settings settings = CRoomFixturePlacer::CurrentSettings(m_dGridPitchX);
    return std::make_unique<CRoomFixturePlacer>(plan->GetHouse(), *history, *story,
                                                ModelServices::Get().GetLibrarySet(), settings);
}

void CRoomProc::LayTatami(IToolView* view, CRoomEx& room)
{
    if (auto placer = makeFixturePlacer(view))
        placer->LayTatami(room, m_nRotation);
}

void CRoomProc::PlaceWetMarks(IToolView* view, CRoomEx& room)
{
    if (auto placer = makeFixturePlacer(view))
        placer->PlaceWetMarks(room, m_nSizeButton, m_nRotation);
}
