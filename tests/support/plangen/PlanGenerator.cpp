/*
 * Drives the room tool and the wall move tool through a fake document and view: DrawRoom and
 * MoveWall set the story and the palette or selection, start a command on the manager and send it
 * clicks. The other elements bypass the tools and go into the house directly, through addInStep
 * or, for kitchen counters, a fixture placer. On each story the rooms come first, because
 * AddFittings works from the walls they leave behind. DrawRoom and MoveWall do not clear the tool
 * they start; Generate and GenerateThreeLdk call ClearProcs once at their end.
 */
#include "PlanGenerator.h"

#include "CActProcManager.h"
#include "CArchiCompass.h"
#include "CArchiSet.h"
#include "CDrawLine.h"
#include "CDrawText.h"
#include "CEnvData.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRoomDataList.h"
#include "CRoomFixturePlacer.h"
#include "CStairPolyEx.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "ModelServices.h"
#include "ToolMessages.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRoomCommand = 32774;
constexpr int kWallMoveCommand = 33145;
constexpr int kRectangleInput = 2;
// The palette category that goes with 和室; DrawRoom uses 0 for every other type.
constexpr int kJapaneseRoomRow = 1;
constexpr const char* kJapaneseRoom = "和室";
constexpr const char* kKitchen = "台所";
// A mix of rooms with and without tatami, and kitchens that get a counter.
const char* const kRoomTypes[] = {"洋室", kJapaneseRoom, "洋室", "収納", kKitchen};

constexpr int kHingedDoor = 0x9500;
constexpr int kSlidingWindow = 0x9706;
constexpr int kKitchenCounter = 0x9C49;

} // namespace

// Answers with the category and name DrawRoom stored just before it started the tool. Width and
// depth are 0 because the size comes from the two corners clicked.
int PlanGenerator::RoomButton::GetSelectedPart(int& category, int& button, std::string& name, double& width,
                                               double& depth)
{
    category = pressedCategory;
    button = 0;
    name = pressedName;
    width = 0.0;
    depth = 0.0;
    return kRectangleInput;
}

// The plan is held by reference and must outlive the generator. The application object is checked
// up front because DrawRoom and addKitchenCounter read room types and settings from it.
PlanGenerator::PlanGenerator(CPlan& plan) : m_plan(plan)
{
    if (!GetPlotApp())
        throw std::logic_error("the plan generator needs the application object");
    m_manager = std::make_unique<CActProcManager>(&m_document);
    m_manager->SetHouseEditor(&m_plan.GetHistory());
    m_document.firstView = &m_view;
    m_view.manager = m_manager.get();
    m_view.plan = &m_plan;
    // Model millimetres are device pixels; the clicks land exactly on the corners.
    m_view.gridStep = 0.0;
    m_view.snapToGrid = false;
    m_view.transform.SnapSwitch = 0;
}

PlanGenerator::~PlanGenerator()
{
    // The manager goes first, while the view, palette and dialogs that its tools work with still
    // exist.
    m_manager.reset();
    // Another generator may have installed its own palette and dialogs since; only pointers to
    // this object's members are withdrawn, so that none is left dangling.
    if (GetToolDialogs() == &m_dialogs)
        SetToolDialogs(nullptr);
    if (IPaletteSelection::Current() == &m_palette)
        IPaletteSelection::Install(nullptr);
}

// Grows with the square root of the size, so that columns and rows increase together: size 1 gives
// 5, sizes 2 to 4 give 10, size 5 gives 15. Sizes below 1 count as 1.
int PlanGenerator::Columns(int size)
{
    return 5 * static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(size, 1)))));
}

CVector2F PlanGenerator::Extent(int size)
{
    const int columns = Columns(size);
    // Rounded up so that a partly filled last row counts: size 5 has 100 rooms in 15 columns,
    // hence 7 rows, the last holding 10.
    const int rows = (RoomsPerStory(size) + columns - 1) / columns;
    return CVector2F(columns * kRoomWidth, rows * kRoomDepth);
}

std::string PlanGenerator::RoomTypeAt(int index)
{
    // The column count is a multiple of the five types, so each grid column keeps one type; the
    // kitchens fall on index 4, 9, 14 and so on.
    return kRoomTypes[index % std::size(kRoomTypes)];
}

void PlanGenerator::Generate(int size)
{
    for (int number = 1; number <= kStoryCount; ++number) {
        CStoryData* story = m_plan.GetHouse().GetStoryList()->FindByNumber(number);
        if (!story)
            throw std::runtime_error("the plan has no story " + std::to_string(number));
        generateStory(size, *story);
    }
    m_manager->ClearProcs();
}

void PlanGenerator::GenerateThreeLdk()
{
    DrawRoom(1, "ＬＤＫ", {0, 0}, {4550, 3640});
    DrawRoom(1, kJapaneseRoom, {4550, 0}, {7280, 3640});
    DrawRoom(1, "廊下", {0, 3640}, {7280, 4550});
    DrawRoom(1, "洋室", {0, 4550}, {3640, 7280});
    DrawRoom(1, "洋室", {3640, 4550}, {7280, 7280});
    AddFittings(*m_plan.GetHouse().GetStoryList()->FindByNumber(1));
    m_manager->ClearProcs();
}

void PlanGenerator::generateStory(int size, CStoryData& story)
{
    const int columns = Columns(size);
    const int rooms = RoomsPerStory(size);
    for (int index = 0; index < rooms; ++index) {
        const CVector2F corner((index % columns) * kRoomWidth, (index / columns) * kRoomDepth);
        DrawRoom(story.m_nNumber, RoomTypeAt(index), corner, corner + CVector2F(kRoomWidth, kRoomDepth));
    }
    // Must wait for the last room: a shared wall gets its second room only when the neighbour is
    // drawn, and AddFittings tells inner walls from outer ones by that.
    AddFittings(story);
    for (int index = 0; index < rooms; ++index) {
        const CVector2F corner((index % columns) * kRoomWidth, (index / columns) * kRoomDepth);
        if (RoomTypeAt(index) == kKitchen)
            addKitchenCounter(story, corner);
        // One stair for every 20 rooms, at index 3, 23, 43 and so on, which RoomTypeAt makes a 収納.
        if (index % kRoomsPerSize == 3)
            addStair(story, corner);
        if (index % 4 == 0)
            addText(story, corner + CVector2F(kRoomWidth / 2.0, 300.0), "No." + std::to_string(index + 1));
        // Once per grid row, 455 mm below its starting y: -455 for the first row, 2275 for the
        // second, where the line crosses the rooms of the row before. It spans the whole grid even
        // when the last row is short.
        if (index % columns == 0) {
            const double below = corner.y - 455.0;
            addLine(story, CVector2F(0.0, below), CVector2F(columns * kRoomWidth, below));
        }
    }
}

// The corners a and b are opposite ones. Story, default room type, palette and dialogs are all in
// place before StartProc, so the tool finds them from its start; an unknown type throws before any
// tool is started.
void PlanGenerator::DrawRoom(int storyNumber, const std::string& type, CVector2F a, CVector2F b)
{
    m_view.transform.Story = m_plan.GetHouse().GetStoryList()->FindByNumber(storyNumber);
    CRoomDataList& types = GetPlotApp()->GetRoomInfo();
    CRoomData* chosen = types.FindByName(type);
    if (!chosen)
        throw std::runtime_error("no room type " + type);
    types.SetDefault(chosen);
    // Several generators may live side by side: the one drawing answers the tool.
    IPaletteSelection::Install(&m_palette);
    SetToolDialogs(&m_dialogs);
    m_palette.pressedCategory = type == kJapaneseRoom ? kJapaneseRoomRow : 0;
    m_palette.pressedName = type;
    m_manager->StartProc(&m_view, kRoomCommand);
    click(a);
    click(b);
}

void PlanGenerator::MoveWall(CArchiBase& wall, CVector2F target)
{
    m_view.transform.Story = wall.GetStory();
    CArchiSet& selection = *m_manager->GetSelection();
    // Emptied first, so that the tool finds this wall alone in the selection.
    selection.DeselectAll();
    selection.Add(&wall, 0);
    m_manager->StartProc(&m_view, kWallMoveCommand);
    click(target);
}

void PlanGenerator::click(CVector2F at)
{
    // Model y grows upwards and device y downwards, hence the minus sign: (4550, 3640) becomes
    // (4550, -3640). Fractions of a millimetre are rounded away.
    const CPoint device{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(-at.y))};
    m_manager->Dispatch(&m_view, ToolEvent::MouseMove, 0, device);
    m_manager->Dispatch(&m_view, ToolEvent::LeftDown, 0, device);
}

void PlanGenerator::AddFittings(CStoryData& story)
{
    // Collected before anything is added, because addInStep appends to the same child list this
    // loop walks. Existing fittings are not looked for, so a second call on a story would add a
    // second set.
    std::vector<CWallEx*> walls;
    for (auto& child : *m_plan.GetHouse().GetChildList())
        if (child->IsAlive() && child->GetType() == kTypeWall && child->GetStory() == &story)
            walls.push_back(static_cast<CWallEx*>(child.get()));
    for (CWallEx* wall : walls) {
        CVector2F start, end;
        if (!wall->GetEndPoints(start, end))
            continue;
        const CVector2F along = end - start;
        const double length = std::hypot(along.x, along.y);
        // A wall with a room on one side only counts as outer and gets the window.
        const bool outer = wall->GetRoom2() == nullptr;
        auto fitting = std::make_unique<CFittingEx>();
        fitting->AddPoint(std::make_unique<CVector2F>((start + end) / 2.0));
        fitting->m_nPartCode = outer ? kSlidingWindow : kHingedDoor;
        // At most half the wall: a 3640 mm outer wall gets the full 1690, a 2730 mm one 1365. A
        // door drops below 780 only in a wall shorter than 1560.
        fitting->m_dWidth = std::min(outer ? 1690.0 : 780.0, length / 2.0);
        fitting->m_dDepth = wall->GetThickness();
        fitting->m_dHeight = outer ? 1100.0 : 2000.0;
        // In degrees from the wall's start to its end; a wall running straight up gives 90.
        fitting->SetAngle(std::atan2(along.y, along.x) * 180.0 / M_PI);
        addInStep("建具の作成", std::move(fitting), story);
    }
}

void PlanGenerator::addKitchenCounter(CStoryData& story, CVector2F corner)
{
    CHouseEditor& history = m_plan.GetHistory();
    // The placer works on the history itself, so the step is opened here and not by addInStep.
    // When it cannot be opened the kitchen stays without a counter, whereas addInStep throws.
    if (!history.BeginStep("設備の作成"))
        return;
    CRoomFixturePlacer::Settings settings;
    const CEnvData& env = GetPlotApp()->GetEnvData();
    settings.fixtureColour = env.HouseFixColor;
    settings.fixtureDrawStyle = env.HouseFixDraw;
    CRoomFixturePlacer placer(m_plan.GetHouse(), history, story, ModelServices::Get().GetLibrarySet(),
                              settings);
    placer.PlaceFixture(kKitchenCounter, 1800.0, 650.0, 850.0, 0.0,
                        corner + CVector2F(kRoomWidth / 2.0, 425.0), 0.0, 1);
    history.EndStep();
}

void PlanGenerator::addStair(CStoryData& story, CVector2F corner)
{
    auto stair = std::make_unique<CStairPolyEx>();
    // The outline is 910 mm wide, starts 910 mm into the room and runs its full depth, with the
    // corners listed in order around it. For index 3 at size 1, x goes from 11830 to 12740.
    const CVector2F x0 = corner + CVector2F(910.0, 0.0);
    for (CVector2F p :
         {x0, x0 + CVector2F(0.0, kRoomDepth), x0 + CVector2F(910.0, kRoomDepth), x0 + CVector2F(910.0, 0.0)})
        stair->AddPoint(std::make_unique<CVector2F>(p));
    stair->m_dWidth = 910.0;
    stair->RebuildParts();
    addInStep("階段の作成", std::move(stair), story);
}

void PlanGenerator::addText(CStoryData& story, CVector2F at, const std::string& text)
{
    AddText(story, at, text, 200.0);
}

void PlanGenerator::AddText(CStoryData& story, CVector2F at, const std::string& text, double height)
{
    auto element = std::make_unique<CDrawText>();
    element->AddPoint(std::make_unique<CVector2F>(at));
    element->SetText(text);
    element->Font().TextHeight = height;
    // Half the height: the 200 that addText passes gives a width of 100.
    element->Font().TextWidth = height / 2.0;
    addInStep("文字の作成", std::move(element), story);
}

void PlanGenerator::AddCompass(CStoryData& story, CVector2F first, CVector2F second)
{
    auto compass = std::make_unique<CArchiCompass>();
    compass->AddPoint(std::make_unique<CVector2F>(first));
    compass->AddPoint(std::make_unique<CVector2F>(second));
    addInStep("方位の作成", std::move(compass), story);
}

void PlanGenerator::addLine(CStoryData& story, CVector2F a, CVector2F b)
{
    auto line = std::make_unique<CDrawLine>();
    line->AddPoint(std::make_unique<CVector2F>(a));
    line->AddPoint(std::make_unique<CVector2F>(b));
    line->AddStartArrow();
    line->AddEndArrow();
    addInStep("線の作成", std::move(line), story);
}

// Hands the element over to the house, after which only the borrowed pointer is used. Throws when
// BeginStep refuses, and the house is then unchanged.
void PlanGenerator::addInStep(const std::string& caption, std::unique_ptr<CArchiBase> element,
                              CStoryData& story)
{
    CHouseEditor& history = m_plan.GetHistory();
    if (!history.BeginStep(caption))
        throw std::logic_error("an undo step is still open");
    // Set before the house takes the element, so that BuildShape runs on one that already has its
    // story and its place in the house.
    element->SetStory(&story);
    CArchiBase* added = m_plan.GetHouse().AddChild(std::move(element));
    added->BuildShape();
    added->AfterUpdate();
    // Recorded before the step closes, so that the creation belongs to this step and can be undone
    // by itself.
    history.Record(added, CObjectEntry::kCreated);
    history.EndStep();
}
