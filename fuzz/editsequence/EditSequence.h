#pragma once

#include "CVector2F.h"
#include "EditSession.h"
#include "PlanPromises.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CFittingEx;
class PlanWorkbench;

// Reads an input as a sequence of editing steps on a small plan and plays
// them through an edit session, checking after every step what the tools
// promise of the plan. A broken promise is reported with the steps that led
// to it and ends the process, as a crash would.
//
// Each step is a byte choosing the step, then bytes for its values (zero once
// the input is used up); the sequence ends with the input. Points lie on a
// grid of 455 mm (half a ken) from the origin.
class EditSequence {
public:
    static constexpr int kMaxSteps = 48;
    // A click picks every element stacked under it, so a copy pasted onto its
    // source and picked again doubles what lies there with every paste: a
    // sequence ends once the plan holds this many elements, erased ones
    // counted, as a step then costs what the plan's size makes it cost, not
    // what a fault would.
    static constexpr int kMostElements = 500;

    EditSequence(PlanWorkbench& workbench, const std::uint8_t* data, std::size_t size);

    // Draws the starting plan, plays the steps, then saves, opens and saves
    // the drawing again and undoes every step.
    void Play();

private:
    bool planTooLargeToGoOn();
    // The first ten keep their codes, so that the inputs kept read as before.
    enum class Kind {
        Room,
        HandWall,
        WallMove,
        Thickness,
        Fitting,
        Delete,
        CopyPaste,
        Mirror,
        Undo,
        Redo,
        PolygonRoom,
        ObliqueWall,
        CutOut,
        Fixture,
        Stair,
        Move,
        Rotate,
        RoomRename,
        Count,
        // Chosen by the choice byte of a fixture step, whose bits above its
        // turn and width were unread: the steps kept read as before.
        Text,
    };
    // The plan's records, shared by the steps that start or end with them.
    using Records = std::shared_ptr<const std::string>;
    // The plan's records and its undo steps, as a step left them.
    struct Snapshot {
        Records bytes;
        int undoSteps = 0;
        int redoSteps = 0;
    };
    // The faults of the first story, by check.
    struct Faults {
        std::set<std::string> overlappingWalls;
        std::set<std::string> endsIntoNothing;
        std::set<std::string> wallsReadingDrops;
        std::set<std::string> roomsWithoutArea;
        std::set<std::string> roomsWithoutFloorOrCeiling;
        std::set<std::string> overlappingRooms;
        std::vector<PlanPromises::Stretch> uncoveredRoomEdges;
        // Room edges without walls between rooms the room tool leaves open to
        // each other.
        std::vector<PlanPromises::Stretch> edgesOpenToNeighbours;
        // Room edges without walls of their own that walls beside close.
        std::vector<PlanPromises::Stretch> edgesClosedBeside;
        std::set<std::string> floorsOrCeilingsOff;
        std::set<std::string> crossingWalls;
        std::set<std::string> fittingsPartlyOnWalls;
        // The fittings lying on no wall, by their ends.
        std::set<std::string> fittingsOnNoWall;
        // How far the fittings reach past the walls under them, by their ends.
        std::map<std::string, double> fittingsReachingPastWalls;
        std::size_t looseFittings = 0;
        // The fittings standing wholly on walls.
        std::vector<CFittingEx*> fittingsOnWalls;
        int undoSteps = 0;
    };
    struct RecordedStep {
        Records before;
        Records after;
    };

    void drawStartingPlan();
    // Plays the step and checks it.
    void playChecked(Kind kind, const std::function<void(Kind)>& play);
    void playStep(Kind kind);
    void drawRoom();
    void drawWall();
    void moveWall();
    void changeThickness();
    void placeFitting();
    void select();
    void copyAndPaste();
    void mirror();
    void drawPolygonRoom();
    void drawObliqueWall();
    void cutOut();
    void placeFixture();
    void placeText();
    // The text step: the text typed is on the first story where the click
    // placed it, as one undo step that undo and redo take back and give again.
    void checkText(const Snapshot& before, const Snapshot& after);
    void drawStair();
    void moveSelection();
    void rotate();
    void renameRoom();
    void checkFittingsKept(Kind kind, const Faults& before);
    bool isMirrorMove(Kind kind) const;
    std::vector<PlanPromises::Stretch> placesLeftWithoutWalls(Kind kind);
    void addEdgesTheStepMayOpen(Kind kind, Faults& before);
    static bool heldBackChecks();
    // The steps after which room edges are left without walls still.
    static constexpr std::initializer_list<Kind> kRoomEdgesStillOpenAfter = {
        Kind::Room,      Kind::PolygonRoom, Kind::HandWall, Kind::ObliqueWall,
        Kind::CopyPaste, Kind::Mirror,      Kind::Move,     Kind::WallMove};
    void checkRoomEdges(Kind kind, const Faults& before, const Faults& after);
    static std::set<std::string> partlyOnWallsLeft(Kind kind, const Faults& before, const Faults& after);

    void checkHistory(Kind kind, const Snapshot& before, const Snapshot& after);
    void checkPlan(Kind kind, const Faults& before, const Faults& after);
    void expectNoneAdded(const std::set<std::string>& before, const std::set<std::string>& after,
                         const std::string& what, bool allowed);
    Faults faults();
    void checkSaveOpenSave();
    void checkUndoEverything();
    void expect(bool holds, const std::string& fault);
    void expect(bool holds, const std::function<std::string()>& fault);
    void printSteps() const;
    void expectNone(const std::vector<std::string>& faults, const std::string& what);

    std::string describeStory();
    Snapshot snapshot();
    CWallEx* wallOfByte();
    std::uint8_t next();
    std::uint8_t peek() const;
    double eighthOfByte();
    static CVector2F pointAlong(const CVector2F& start, const CVector2F& end, double fraction);
    CVector2F gridPoint(int range);
    void log(const std::string& step);

    PlanWorkbench& m_workbench;
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_read = 0;
    EditSession m_session;
    std::vector<std::string> m_log;
    // The new drawing's records.
    std::string m_startingBytes;
    std::vector<RecordedStep> m_done;
    std::vector<RecordedStep> m_undone;
    // What the last step left, which the next one starts from.
    std::optional<Snapshot> m_lastSnapshot;
    std::optional<Faults> m_lastFaults;
    // What the last text step typed and where it clicked.
    std::string m_typedText;
    CVector2F m_textAt;
    // The command of the last mirror step.
    int m_mirrorCommand = 0;
    // Where the step, a move, a paste or a mirror, put a point of what it took.
    std::function<CVector2F(const CVector2F&)> m_placement;
    // While a step that turns the whole plan is checked: faults are counted.
    bool m_countOnly = false;
    // A held-back step left room edges open that are open still.
    bool m_roomEdgesLeftOpen = false;
};
