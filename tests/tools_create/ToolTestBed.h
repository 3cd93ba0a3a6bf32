#pragma once

#include "CActProcManager.h"
#include "CHeadlessMessages.h"
#include "CLibrarySet.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "FakeToolHost.h"
#include "IModelServices.h"
#include "IToolDialogs.h"
#include "IToolDocument.h"
#include "IToolView.h"
#include "PaletteSelection.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CArchiBase;
class CFixtureEx;
class CRoomEx;
class CWallEx;

// A view of 100 pixels to the millimetre (set by the bed) with snapping off;
// the step-back command comes back to the tool as its message, as the real
// view routes it.
class ToolTestView : public FakeToolView {
public:
    ToolTestView()
    {
        gridStep = 0.0;
        snapToGrid = false;
    }
    void SendCommand(int commandId) override;
};

// The room-name dialog answers from a script; without one it answers 0 (no
// dialog needed).
class ScriptedDialogs : public IToolDialogs {
public:
    struct Answer {
        int result;
        std::string name;
    };
    int RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name) override;
    // The burner count dialog answers with the index, or cancels without one.
    bool RunStoveCountDialog(int& burnerIndex) override;

    std::deque<Answer> answers;
    std::optional<int> burnerIndex = 0;
    int stoveDialogCalls = 0;
    // Runs while the dialog is up, as the events a modal loop lets through.
    std::function<void()> whileOpen;
    int calls = 0;
    int lastInputMode = 0;
};

// The palette with one pressed room button.
class ScriptedPalette : public IPaletteSelection {
public:
    int GetSelectedPart(int& category, int& buttonNumber, std::string& name, double& width,
                        double& depth) override
    {
        if (mode == 0)
            return 0;
        category = choice.category;
        buttonNumber = choice.button;
        name = choice.name;
        width = choice.width;
        depth = choice.depth;
        return mode;
    }
    int GetSelectedFitting(std::uint32_t* secondCode) override { return pressedPart(fitting, secondCode); }
    int GetSelectedFixture(std::uint32_t* secondCode) override { return pressedPart(fixture, secondCode); }
    int GetPartFlag() override { return fitting.flag; }

    // A part of the fittings or fixtures page: its two codes and, for a
    // fitting, whether its side is chosen by a third click.
    struct Part {
        int code = 0;
        int second = 0;
        int flag = 0;
    };
    void PressFitting(int code, int second, bool facingClick)
    {
        fitting = {code, second, facingClick ? 0x40000000 : 0};
        fixture = {};
    }
    void PressFixture(int code, int second = 0)
    {
        fixture = {code, second == 0 ? code : second, 0};
        fitting = {};
    }
    Part fitting;
    Part fixture;

    void Press(int inputMode, int category, int button, const std::string& name, double width = 0,
               double depth = 0)
    {
        mode = inputMode;
        choice = {category, button, name, width, depth};
    }

    struct Choice {
        int category = 0;
        int button = 0;
        std::string name;
        double width = 0.0;
        double depth = 0.0;
    };
    int mode = 0;
    Choice choice;

private:
    static int pressedPart(const Part& part, std::uint32_t* secondCode)
    {
        if (secondCode)
            *secondCode = static_cast<std::uint32_t>(part.second);
        return part.code;
    }
};

// The story records of the settings and the shipped parts library.
class ToolTestServices : public IModelServices {
public:
    ToolTestServices();
    const CStoryData* GetDefaultStory(int index) const override;
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override { return nullptr; }
    const CLibrarySet* GetLibrarySet() const override { return library; }

    std::array<CStoryData, kDefaultStoryCount> stories;
    const CLibrarySet* library = nullptr;
};

// A new drawing in a document with its tool manager and one view on the
// first story, an application over a temporary registry with the shipped room
// types, and the shipped catalogue as the parts library.
class ToolTestBed : public testing::Test {
protected:
    static constexpr int kStoryHeight = 2700;
    static constexpr int kExteriorOgl = 111;
    static constexpr int kExteriorRen = 222;
    // Fine enough for the 0.1 mm tolerances of the tools.
    static constexpr double kPixelsPerMillimetre = 100.0;

    void SetUp() override;
    void TearDown() override;

    // Events at model points; the view turns them into device pixels.
    void Start(int commandId);
    bool Dispatch(unsigned message, unsigned flags = 0, CVector2F at = CVector2F(0, 0));
    void Click(double x, double y);
    void Move(double x, double y);
    void Key(unsigned key);
    // A wall or a rectangle room of the current room type, drawn with the tools.
    void DrawWall(CVector2F a, CVector2F b, int command = 32775);
    void DrawRoom(const std::string& type, CVector2F a, CVector2F b);
    void SelectRoomType(const std::string& type);

    CStoryData* Story(int number);
    void ShowStory(int number);
    std::vector<CWallEx*> AliveWalls();
    std::vector<CRoomEx*> AliveRooms();
    std::vector<CFixtureEx*> AliveFixtures();
    std::vector<CArchiBase*> AliveOfType(int type);
    // The alive wall with these ends, in either direction; null when none.
    CWallEx* WallBetween(CVector2F a, CVector2F b);
    int UndoSteps();
    std::string CurrentToolClass();

    TempDir m_temp;
    CHeadlessMessages m_messages;
    ToolTestServices m_services;
    CLibrarySet m_library;
    std::unique_ptr<CPlotApp> m_app;
    CPlan m_plan;
    FakeToolDocument m_document;
    std::unique_ptr<CActProcManager> m_manager;
    ToolTestView m_view;
    ScriptedDialogs m_dialogs;
    ScriptedPalette m_palette;
};
