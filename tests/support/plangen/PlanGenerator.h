#pragma once

#include "CVector2F.h"
#include "FakeToolHost.h"
#include "IToolDialogs.h"
#include "PaletteSelection.h"

#include <memory>
#include <string>

class CActProcManager;
class CArchiBase;
class CPlan;
class CStoryData;

// Fills a plan with a reproducible house of a given size, built the way a
// user builds one: every room is drawn with the room tool (two clicks), which
// makes its walls, shares them with its neighbours and lays the tatami of a
// Japanese-style room; then doors and windows go into the walls, kitchen
// counters into the kitchens, and stairs, texts and lines onto each story,
// each in an undo step of its own.
//
// Size n puts 20 x n rooms of 3640 x 2730 mm on each of the stories 1 to 3,
// row by row on a grid 5 x ceil(sqrt(n)) rooms wide. Needs the application
// object with its room types and parts library (see PlanWorkbench).
class PlanGenerator {
public:
    static constexpr int kStoryCount = 3;
    static constexpr int kRoomsPerSize = 20;
    static constexpr double kRoomWidth = 3640.0;
    static constexpr double kRoomDepth = 2730.0;

    explicit PlanGenerator(CPlan& plan);
    ~PlanGenerator();
    PlanGenerator(const PlanGenerator&) = delete;
    PlanGenerator& operator=(const PlanGenerator&) = delete;

    void Generate(int size);
    // A 3LDK on the first story, drawn room by room: the LDK (0, 0)-(4550, 3640)
    // and the 和室 beside it, the hall across above them up to y = 4550, two
    // 洋室 above the hall meeting at x = 3640, up to y = 7280; then the fittings.
    void GenerateThreeLdk();

    static int RoomsPerStory(int size) { return kRoomsPerSize * size; }
    static int Columns(int size);
    // The corner of the plan's extent opposite the origin.
    static CVector2F Extent(int size);
    // The room type of the room at the index.
    static std::string RoomTypeAt(int index);

    // Draws a rectangle room of the type on the story with the room tool.
    void DrawRoom(int storyNumber, const std::string& type, CVector2F a, CVector2F b);
    // Moves the wall with the wall move tool as a user does: the wall selected,
    // then the point it is to pass through clicked.
    void MoveWall(CArchiBase& wall, CVector2F target);
    // A door in every inner wall of the story and a window in every outer wall, in its middle.
    void AddFittings(CStoryData& story);
    // A text of the height, and a compass spanning the two corners, each placed in an undo step of its own.
    void AddText(CStoryData& story, CVector2F at, const std::string& text, double height);
    void AddCompass(CStoryData& story, CVector2F first, CVector2F second);

private:
    void generateStory(int size, CStoryData& story);
    void addKitchenCounter(CStoryData& story, CVector2F corner);
    void addStair(CStoryData& story, CVector2F corner);
    void addText(CStoryData& story, CVector2F at, const std::string& text);
    void addLine(CStoryData& story, CVector2F a, CVector2F b);
    // Adds a finished element to the house in an undo step of its own.
    void addInStep(const std::string& caption, std::unique_ptr<CArchiBase> element, CStoryData& story);
    void click(CVector2F at);

    // The palette with one pressed room button; nothing else pressed.
    class RoomButton : public IPaletteSelection {
    public:
        int GetSelectedPart(int& category, int& button, std::string& name, double& width,
                            double& depth) override;
        int GetSelectedFitting(std::uint32_t*) override { return 0; }
        int GetSelectedFixture(std::uint32_t*) override { return 0; }
        int GetPartFlag() override { return 0; }
        int pressedCategory = 0;
        std::string pressedName;
    };
    // Every room button names its room type: no dialog is needed.
    class NoNameDialog : public IToolDialogs {
    public:
        int RunRoomNameDialog(int, int, int, std::string& name) override
        {
            name.clear();
            return 0;
        }
    };

    CPlan& m_plan;
    RoomButton m_palette;
    NoNameDialog m_dialogs;
    FakeToolDocument m_document;
    FakeToolView m_view;
    std::unique_ptr<CActProcManager> m_manager;
};
