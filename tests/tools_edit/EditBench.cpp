/*
 * Builds the drawing the editing tests work on and offers helpers to fill, drive and read it. The
 * constructor connects one plan, one view and one tool manager, so that elements added by helpers
 * and changes made by tools land in the same history and house. Helpers that add rooms, walls and
 * fittings record one undo step per element, input goes in as device messages, and results come
 * back as lists of elements, point values or text. The returned element pointers do not own
 * anything; the house does.
 */
#include "EditBench.h"

#include "CArchive.h"
#include "CCeiling.h"
#include "CFittingEx.h"
#include "CFloor.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMemoryStream.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "EditToolRegistry.h"
#include "ModelServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

// Installs itself as the model services for as long as it lives. The story records are numbered by
// their index, from 0, and are filled before the installation makes them reachable.
EditModelServices::EditModelServices()
{
    for (size_t i = 0; i < stories.size(); ++i) {
        stories[i].m_nNumber = static_cast<int>(i);
        stories[i].m_nHeight = 2400;
    }
    ModelServices::Install(this);
}

EditModelServices::~EditModelServices()
{
    ModelServices::Install(nullptr);
}

// An index below 0 or from kDefaultStoryCount upwards gives null instead of reading past the
// array.
const CStoryData* EditModelServices::GetDefaultStory(int index) const
{
    return index >= 0 && index < kDefaultStoryCount ? &stories[static_cast<size_t>(index)] : nullptr;
}

// The members are built in the order the struct declares them, and that order matters: the
// registry and the application need the temporary folder. The comma expression registers the edit
// tools before the manager is constructed and then passes it the document's address; the inner
// parentheses keep this a single argument.
EditBench::EditBench()
    : registry(temp.file("registry.txt")),
      app(CPlotApp::Folders{temp.path().string() + "/", temp.path().string() + "/"}, &registry),
      manager((RegisterEditTools(), &document))
{
    plan.m_SiteSize = CVector2F(15000.0, 12000.0);
    plan.m_GridData.Step = CVector2F(910.0, 910.0);
    plan.m_SnapData.Step = CVector2F(455.0, 455.0);
    plan.BuildNewPlan();
    // A new drawing shows every kind of element.
    CDispData& shown = plan.m_DispData;
    shown.DisplayRoom = shown.DisplayWall = shown.DisplayPost = shown.DisplayFixture = shown.DisplayOpening =
        1;
    view.plan = &plan;
    view.manager = &manager;
    // Story() looks the story up in the plan's house, so the view receives it after BuildNewPlan
    // has run.
    view.transform.Story = Story();
    view.transform.Extent = CVector2F(800.0, 600.0);
    document.firstView = &view;
    // The manager gets the plan's own history and house, so one undo command can take back a step
    // made by a helper as well as one made by a tool.
    manager.SetHouseEditor(&plan.GetHistory());
    manager.GetSelection()->SetHouse(&plan.GetHouse());
}

// This body runs before the members are destroyed, so the running tools and the selection let go
// of their elements while the plan and the view still exist.
EditBench::~EditBench()
{
    manager.ClearProcs();
    manager.GetSelection()->DeselectAll();
}

CStoryData* EditBench::Story()
{
    return plan.GetHouse().GetStoryList()->FindByNumber(1);
}

namespace {

// Adds a finished element as exactly one undo step: everything between BeginStep and EndStep is
// undone together under the caption. The raw pointer is taken first because the house takes over
// ownership halfway through.
template <class Element>
Element* place(CPlan& plan, CStoryData* story, std::unique_ptr<Element> element, const char* caption)
{
    CHouseEditor& history = plan.GetHistory();
    history.BeginStep(caption);
    Element* raw = element.get();
    raw->SetStory(story);
    // Runs before the element joins the house, so the element is not yet among the house's
    // children here. AddFitting leaves this call out, since a fitting is not cut against its
    // surroundings.
    history.PlaceOnStory(raw, story, 0);
    plan.GetHouse().AddChild(std::move(element));
    raw->BuildShape();
    raw->AfterUpdate();
    history.Record(raw, CObjectEntry::kCreated);
    history.EndStep();
    return raw;
}

} // namespace

CRoomEx* EditBench::AddRoom(const std::string& type, double x0, double y0, double x1, double y1)
{
    return AddRoomToPlan(plan, Story(), type, x0, y0, x1, y1);
}

CRoomEx* AddRoomToPlan(CPlan& plan, CStoryData* story, const std::string& type, double x0, double y0,
                       double x1, double y1)
{
    // With x0 < x1 and y0 < y1 the corners run counter-clockwise, as y points up in the plan.
    return AddOutlinedRoomToPlan(plan, story, type, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CRoomEx* AddOutlinedRoomToPlan(CPlan& plan, CStoryData* story, const std::string& type,
                               const std::vector<CVector2F>& outline)
{
    auto room = std::make_unique<CRoomEx>();
    // The type is stored as the room's name; there is no separate type field to set here.
    room->GetRoomData().Name = type;
    room->GetRoomData().SetHeight(2400);
    for (const CVector2F& point : outline)
        room->AddPoint(std::make_unique<CVector2F>(point));
    room->GetOutline()->RecomputeCorners();
    return place(plan, story, std::move(room), "部屋の作成");
}

CRoomEx* EditBench::AddOutlinedRoom(const std::string& type, const std::vector<CVector2F>& outline)
{
    return AddOutlinedRoomToPlan(plan, Story(), type, outline);
}

// The step of AddRoom has ended before the floor and ceiling are added, so they have no record of
// their own in the history. PropagateToChildren comes last because it can only reach children that
// are already attached and should see the floor level set above.
CRoomEx* EditBench::AddRoomWithFloorAndCeiling(const std::string& type, double x0, double y0, double x1,
                                               double y1, int floorLevel)
{
    CRoomEx* room = AddRoom(type, x0, y0, x1, y1);
    room->GetRoomData().SetFloorLevel(floorLevel);
    room->AddChild(std::make_unique<CFloor>())->SetStory(room->GetStory());
    room->AddChild(std::make_unique<CCeiling>())->SetStory(room->GetStory());
    room->PropagateToChildren();
    return room;
}

CWallEx* EditBench::AddWall(CVector2F start, CVector2F end)
{
    return AddWallToPlan(plan, Story(), start, end);
}

std::unique_ptr<CWallEx> NewWall(CVector2F start, CVector2F end)
{
    auto wall = std::make_unique<CWallEx>();
    wall->AddPoint(std::make_unique<CVector2F>(start));
    wall->AddPoint(std::make_unique<CVector2F>(end));
    wall->GetOutline()->RecomputeCorners();
    // 50 on each side of the wall's line gives the 100 mm in total.
    wall->SetThicknesses(50, 50);
    wall->SetHeight(2400);
    return wall;
}

CWallEx* AddWallToPlan(CPlan& plan, CStoryData* story, CVector2F start, CVector2F end)
{
    return place(plan, story, NewWall(start, end), "壁の作成");
}

std::vector<CWallEx*> EditBench::AddWallsAround(double x0, double y0, double x1, double y1)
{
    // The index wraps around, so the fourth wall runs from (x0, y1) back to (x0, y0). Each wall is
    // a step of its own: taking all four back needs four undos.
    const CVector2F corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<CWallEx*> walls;
    for (int i = 0; i < 4; ++i)
        walls.push_back(AddWall(corners[i], corners[(i + 1) % 4]));
    return walls;
}

// The point is the middle of the fitting and the angle is in degrees. A width of 1820 at 90
// degrees around (3640, 1820) therefore reaches from y = 910 to y = 2730.
CFittingEx* EditBench::AddFitting(CVector2F at, double width, double angle)
{
    auto fitting = std::make_unique<CFittingEx>();
    fitting->AddPoint(std::make_unique<CVector2F>(at));
    fitting->GetOutline()->RecomputeCorners();
    fitting->m_dWidth = width;
    fitting->m_dDepth = 100.0;
    fitting->SetAngle(angle);
    // A fitting stands in its wall: it neither cuts nor is cut.
    CHouseEditor& history = plan.GetHistory();
    history.BeginStep("建具の作成");
    CFittingEx* raw = fitting.get();
    raw->SetStory(Story());
    plan.GetHouse().AddChild(std::move(fitting));
    raw->BuildShape();
    history.Record(raw, CObjectEntry::kCreated);
    history.EndStep();
    return raw;
}

void EditBench::Send(unsigned message, double x, double y, unsigned flags)
{
    // Device y points down, so the sign of y is turned: plan point (5460, 1820) is sent as (5460,
    // -1820). The casts drop fractions towards zero, so 682.5 arrives as 682.
    manager.Dispatch(&view, message, flags, CPoint{static_cast<int>(x), static_cast<int>(-y)});
}

std::vector<CArchiBase*> EditBench::Selected()
{
    std::vector<CArchiBase*> elements;
    for (auto position = Selection().GetHeadPosition(); position;)
        if (CArchiBase* element = Selection().GetNext(position))
            elements.push_back(element);
    return elements;
}

std::vector<CArchiBase*> EditBench::Alive(int type)
{
    std::vector<CArchiBase*> elements;
    // The house's list can hold empty slots, erased elements and elements of other stories, so
    // each of these is filtered out. The order of the list is kept.
    for (auto& child : *plan.GetHouse().GetChildList())
        if (child && child->GetType() == type && child->IsAlive() && child->GetStory() == Story())
            elements.push_back(child.get());
    return elements;
}

std::string EditBench::UndoName()
{
    std::string caption;
    plan.GetHistory().GetUndoName(caption);
    return caption;
}

// Copies the coordinates out of the element's own points, so the result stays as it was when the
// element is changed later.
std::vector<CVector2F> PointsOf(CArchiBase& element)
{
    std::vector<CVector2F*> points;
    element.GetPointArray(points);
    std::vector<CVector2F> values;
    for (CVector2F* point : points)
        values.push_back(*point);
    return values;
}

namespace {

// Sorting by x and then y makes the text independent of the starting corner and the direction of
// the outline. A 910 square gives " (0, 0) (0, 910) (910, 0) (910, 910)" whichever way it was
// drawn. Numbers are printed with the stream's default six significant digits, so 3640.001 reads
// the same as 3640.
std::string SortedPoints(CArchiBase& element)
{
    std::vector<CVector2F> points = PointsOf(element);
    std::sort(points.begin(), points.end(),
              [](const CVector2F& a, const CVector2F& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::ostringstream text;
    for (const CVector2F& point : points)
        text << " (" << point.x << ", " << point.y << ")";
    return text.str();
}

std::string DescribeRoomAndParts(CRoomEx& room)
{
    std::ostringstream line;
    line << room.GetRoomData().Name << SortedPoints(room) << ":";
    for (auto& part : *room.GetChildList()) {
        line << " " << part->GetClassName() << " " << part->GetMaterial(0) << "/" << part->GetMaterial(1);
        if (auto* floor = dynamic_cast<CFloor*>(part.get()))
            line << " level " << floor->GetFloorValue();
        if (auto* ceiling = dynamic_cast<CCeiling*>(part.get()))
            line << " height " << ceiling->GetCeilingHeight();
        // The outlines are compared as sorted text, so a part with the same corners in another
        // order still counts as lying on the outline.
        if (SortedPoints(*part) != SortedPoints(room))
            line << " off the outline";
    }
    return line.str();
}

} // namespace

std::vector<std::string> SavedFloorsAndCeilings(CPlan& plan)
{
    // The inner block ends the storing archive before the bytes are taken from the stream, so the
    // copy is made from a finished save.
    CMemoryStream stream;
    {
        CArchive archive(stream, CArchive::store);
        plan.Serialize(archive);
    }
    CPlan reopened;
    CMemoryStream saved(stream.Bytes());
    CArchive archive(saved, CArchive::load);
    reopened.Serialize(archive);
    // Loading has to use up exactly what was saved; leftover bytes fail the calling test, but the
    // rooms are still described.
    EXPECT_EQ(archive.Remaining(), 0u);

    std::vector<std::string> rooms;
    for (auto& child : *reopened.GetHouse().GetChildList())
        if (auto* room = dynamic_cast<CRoomEx*>(child.get()); room && room->IsAlive())
            rooms.push_back(DescribeRoomAndParts(*room));
    // Sorted so that the result can be compared without depending on the order of the rooms in the
    // house.
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// The cast relies on elements of kTypeRoom being CRoomEx objects. Erased rooms and rooms of other
// stories are already left out by Alive.
std::vector<CRoomEx*> RoomsOf(EditBench& bench)
{
    std::vector<CRoomEx*> rooms;
    for (CArchiBase* room : bench.Alive(kTypeRoom))
        rooms.push_back(static_cast<CRoomEx*>(room));
    return rooms;
}

std::vector<CWallEx*> WallsOf(EditBench& bench)
{
    std::vector<CWallEx*> walls;
    for (CArchiBase* wall : bench.Alive(kTypeWall))
        walls.push_back(static_cast<CWallEx*>(wall));
    return walls;
}
