#pragma once

#include "CActProcManager.h"
#include "CArchiSet.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "FakeToolHost.h"
#include "IModelServices.h"
#include "TempDir.h"
#include "ToolMessages.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CFittingEx;
class CRoomEx;
class CWallEx;

// Story records of the settings, 2400 mm high.
class EditModelServices : public IModelServices {
public:
    EditModelServices();
    ~EditModelServices() override;
    const CStoryData* GetDefaultStory(int index) const override;
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override { return nullptr; }

    std::array<CStoryData, kDefaultStoryCount> stories;
};

// A rectangle room of the type on the story, placed as one undo step.
CRoomEx* AddRoomToPlan(CPlan& plan, CStoryData* story, const std::string& type, double x0, double y0,
                       double x1, double y1);

// A room of the type with the outline's points, as many as given, placed as
// one undo step.
CRoomEx* AddOutlinedRoomToPlan(CPlan& plan, CStoryData* story, const std::string& type,
                               const std::vector<CVector2F>& outline);

// A straight wall 100 mm thick on the story, placed as one undo step.
// A straight wall 100 mm thick and 2400 mm high, in no plan yet.
std::unique_ptr<CWallEx> NewWall(CVector2F start, CVector2F end);
CWallEx* AddWallToPlan(CPlan& plan, CStoryData* story, CVector2F start, CVector2F end);

// A new drawing on a 910 mm grid with its tool manager, a view of scale 1
// (device = (x, -y)) showing the first story, and an application over a
// temporary registry. Elements are placed through the edit history as the
// creation tools place them.
struct EditBench {
    EditBench();
    ~EditBench();

    CStoryData* Story();
    CRoomEx* AddRoom(const std::string& type, double x0, double y0, double x1, double y1);
    CRoomEx* AddOutlinedRoom(const std::string& type, const std::vector<CVector2F>& outline);
    // A room as the room tools make it: with its floor and ceiling, which take
    // the room's outline and its type's values.
    CRoomEx* AddRoomWithFloorAndCeiling(const std::string& type, double x0, double y0, double x1, double y1,
                                        int floorLevel);
    CWallEx* AddWall(CVector2F start, CVector2F end);
    // The four walls around a rectangle, counter-clockwise (the room on side 1).
    std::vector<CWallEx*> AddWallsAround(double x0, double y0, double x1, double y1);
    CFittingEx* AddFitting(CVector2F at, double width, double angle);

    void Start(int commandId) { manager.StartProc(&view, commandId); }
    void Send(unsigned message, double x, double y, unsigned flags = 0);
    void Click(double x, double y, unsigned flags = 0)
    {
        Send(ToolEvent::LeftDown, x, y, flags);
        Send(ToolEvent::LeftUp, x, y, flags);
    }
    void Key(unsigned key) { manager.Dispatch(&view, ToolEvent::KeyDown, key, CPoint{0, 0}); }
    CArchiSet& Selection() { return *manager.GetSelection(); }
    std::vector<CArchiBase*> Selected();
    // The alive elements of the type on the first story.
    std::vector<CArchiBase*> Alive(int type);
    std::string UndoName();

    TempDir temp;
    CRegistryStore registry;
    CPlotApp app;
    EditModelServices services;
    CPlan plan;
    FakeToolDocument document;
    FakeToolView view;
    CActProcManager manager;
};

// The rooms and the walls standing on the bench's plan.
std::vector<CRoomEx*> RoomsOf(EditBench& bench);
std::vector<CWallEx*> WallsOf(EditBench& bench);

// The outline points of an element.
std::vector<CVector2F> PointsOf(CArchiBase& element);

// The floor and ceiling records of every room of the drawing, saved and read
// back: one line a room, sorted. A floor or ceiling that is missing shows by
// its absence, one off the room's outline says so.
std::vector<std::string> SavedFloorsAndCeilings(CPlan& plan);
