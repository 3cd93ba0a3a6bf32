/*
 * Stands up a whole drawing session on fake views and dialogs and tears it down again. SetUp
 * installs the shared message, model, dialog and palette services and builds the application,
 * plan, manager and view that the tools work on. Start and Dispatch pass commands and events to
 * the manager, with model points turned into device pixels, and the query helpers read the results
 * back from the house and its undo history. The installed services are pointers to fixture
 * members, so TearDown has to clear them before the fixture goes.
 */
#include "ToolTestBed.h"

#include "CArchiBase.h"
#include "CEntryGroupList.h"
#include "CEnvData.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CRoomDataList.h"
#include "CRoomEx.h"
#include "CRuntimeClass.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "ModelServices.h"
#include "ToolMessages.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

// Records each id, then acts on it if a manager is attached. Room commands go through
// MapRoomCommand first, which Start on the bed does not do.
void ToolTestView::SendCommand(int commandId)
{
    commands.push_back(commandId);
    if (!manager)
        return;
    if (commandId == 32811)
        manager->Dispatch(this, WM_PLOT_STEPBACK, 0, CPoint{0, 0});
    else
        manager->StartProc(this, manager->MapRoomCommand(commandId));
}

int ScriptedDialogs::RunRoomNameDialog(int, int, int inputMode, std::string& name)
{
    ++calls;
    lastInputMode = inputMode;
    // Runs before the script is read, so the callback can still queue the answer for this very
    // call.
    if (whileOpen)
        whileOpen();
    name.clear();
    if (answers.empty())
        return 0;
    Answer answer = answers.front();
    answers.pop_front();
    name = answer.name;
    return answer.result;
}

bool ScriptedDialogs::RunStoveCountDialog(int& index)
{
    ++stoveDialogCalls;
    if (!burnerIndex)
        return false;
    index = *burnerIndex;
    return true;
}

ToolTestServices::ToolTestServices()
{
    // Index 0 is 500 high and the others 2700. The 2700 and the materials repeat kStoryHeight,
    // kExteriorOgl and kExteriorRen of the bed and have to change with them.
    for (int index = 0; index < kDefaultStoryCount; ++index) {
        stories[index].m_nHeight = index == 0 ? 500 : 2700;
        stories[index].m_nMaterialOgl = 111;
        stories[index].m_nMaterialRen = 222;
    }
}

const CStoryData* ToolTestServices::GetDefaultStory(int index) const
{
    return index >= 0 && index < kDefaultStoryCount ? &stories[index] : nullptr;
}

void ToolTestBed::SetUp()
{
    CMessageService::Install(&m_messages);
    const fs::path shipped(KV_SHIPPED_DATA_DIR);
    // Works on a copy, so nothing written to the library folder reaches the shipped data.
    fs::copy(shipped / "datalib", m_temp.path() / "datalib", fs::copy_options::recursive);
    m_library.LoadLibraries((m_temp.path() / "datalib").string(), (m_temp.path() / "extlib").string());
    m_services.library = &m_library;
    ModelServices::Install(&m_services);

    m_app =
        std::make_unique<CPlotApp>(CPlotApp::Folders{m_temp.path().string() + "/", shipped.string() + "/"});
    // The room types straight from the shipped file: loading them through the
    // settings holder also writes each of them to the registry, which takes long.
    CRoomDataList& types = m_app->GetRoomInfo();
    types.Version = 0;
    // If this fails, gtest skips the test body but still runs TearDown, which copes with the
    // manager not being there yet.
    ASSERT_TRUE(ReadRoomTypeFile(types, (shipped / "Brivolenv3.dat").string()));
    SetToolDialogs(&m_dialogs);
    IPaletteSelection::Install(&m_palette);

    m_plan.m_GridData.Step = CVector2F(910.0, 910.0);
    m_plan.BuildNewPlan();
    m_manager = std::make_unique<CActProcManager>(&m_document);
    m_manager->SetHouseEditor(&m_plan.GetHistory());
    m_document.firstView = &m_view;
    m_view.manager = m_manager.get();
    m_view.plan = &m_plan;
    m_view.transform.Scale = kPixelsPerMillimetre;
    m_view.transform.SnapSwitch = 0;
    // Has to follow BuildNewPlan, as it looks the story up in the plan's house.
    ShowStory(1);
}

void ToolTestBed::TearDown()
{
    // The manager goes first, while the services and dialogs its tools use are still installed.
    m_manager.reset();
    IPaletteSelection::Install(nullptr);
    SetToolDialogs(nullptr);
    m_app.reset();
    ModelServices::Install(nullptr);
    CMessageService::Install(nullptr);
}

CStoryData* ToolTestBed::Story(int number)
{
    return m_plan.GetHouse().GetStoryList()->FindByNumber(number);
}

void ToolTestBed::ShowStory(int number)
{
    m_view.transform.Story = Story(number);
}

void ToolTestBed::Start(int commandId)
{
    m_manager->StartProc(&m_view, commandId);
}

bool ToolTestBed::Dispatch(unsigned message, unsigned flags, CVector2F at)
{
    // Model y points up and device y down, hence the sign: (1000, 250) becomes pixel (100000,
    // -25000). Rounding loses anything finer than about 0.005 mm.
    return m_manager->Dispatch(&m_view, message, flags,
                               CPoint{static_cast<int>(std::lround(at.x * kPixelsPerMillimetre)),
                                      static_cast<int>(std::lround(-at.y * kPixelsPerMillimetre))});
}

void ToolTestBed::Click(double x, double y)
{
    // The move comes first, as it does with a real mouse; no button release is sent.
    Dispatch(ToolEvent::MouseMove, 0, CVector2F(x, y));
    Dispatch(ToolEvent::LeftDown, 0, CVector2F(x, y));
}

void ToolTestBed::Move(double x, double y)
{
    Dispatch(ToolEvent::MouseMove, 0, CVector2F(x, y));
}

void ToolTestBed::Key(unsigned key)
{
    Dispatch(ToolEvent::KeyDown, key);
}

void ToolTestBed::DrawWall(CVector2F a, CVector2F b, int command)
{
    Start(command);
    Click(a.x, a.y);
    Click(b.x, b.y);
}

void ToolTestBed::SelectRoomType(const std::string& type)
{
    CRoomDataList& types = m_app->GetRoomInfo();
    ASSERT_NE(types.FindByName(type), nullptr) << type;
    types.SetDefault(types.FindByName(type));
}

void ToolTestBed::DrawRoom(const std::string& type, CVector2F a, CVector2F b)
{
    SelectRoomType(type);
    // Input mode 2 is the rectangle room, which two opposite corners complete.
    m_palette.Press(2, 0, 0, type);
    Start(32774);
    Click(a.x, a.y);
    Click(b.x, b.y);
}

std::vector<CArchiBase*> ToolTestBed::AliveOfType(int type)
{
    std::vector<CArchiBase*> found;
    // Erased elements stay in the list for undo, so they are filtered out here. The pointers
    // belong to the house.
    for (auto& child : *m_plan.GetHouse().GetChildList())
        if (child->IsAlive() && child->GetType() == type)
            found.push_back(child.get());
    return found;
}

std::vector<CWallEx*> ToolTestBed::AliveWalls()
{
    std::vector<CWallEx*> walls;
    for (CArchiBase* element : AliveOfType(kTypeWall))
        walls.push_back(dynamic_cast<CWallEx*>(element));
    return walls;
}

std::vector<CRoomEx*> ToolTestBed::AliveRooms()
{
    std::vector<CRoomEx*> rooms;
    for (CArchiBase* element : AliveOfType(kTypeRoom))
        rooms.push_back(dynamic_cast<CRoomEx*>(element));
    return rooms;
}

std::vector<CFixtureEx*> ToolTestBed::AliveFixtures()
{
    std::vector<CFixtureEx*> fixtures;
    for (CArchiBase* element : AliveOfType(kTypeFixture))
        fixtures.push_back(dynamic_cast<CFixtureEx*>(element));
    return fixtures;
}

CWallEx* ToolTestBed::WallBetween(CVector2F a, CVector2F b)
{
    for (CWallEx* wall : AliveWalls()) {
        CVector2F start, end;
        if (wall->GetEndPoints(start, end) && ((start == a && end == b) || (start == b && end == a)))
            return wall;
    }
    return nullptr;
}

int ToolTestBed::UndoSteps()
{
    return m_plan.GetHistory().GetUndoList()->GetCount();
}

std::string ToolTestBed::CurrentToolClass()
{
    CActProc* tool = m_manager->GetCurrentProc();
    // An empty name stands for no active tool.
    return tool ? tool->GetRuntimeClass()->m_lpszClassName : std::string();
}
