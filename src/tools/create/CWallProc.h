#pragma once

#include "CTwoPointProc.h"

#include <memory>

class CArchiBase;
class CHouseEditor;
class CStoryData;
class CWallEx;

// Draws one straight wall between two clicks: command 32775 an ordinary wall
// in the settings' wall colour, command 33182 a hollow wall. The wall joins
// the walls of its kind at its ends, cuts the walls it overlaps, takes its
// side finishes from the rooms beside it, and replaces nothing twice: all in
// the one undo step "壁の作成".
class CWallProc : public CTwoPointProc {
    KV_DECLARE_DYNCREATE(CWallProc)

public:
    static constexpr const char* kStepCaption = "壁の作成";
    // How near an existing wall an end must lie to join it (mm).
    static constexpr double kJoinDistance = 10.0;

    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;

    // The new wall between the points, not yet in the house; snapped tells
    // whether either end met an existing wall.
    std::unique_ptr<CWallEx> CreateWall(IToolView* view, const CVector2F& start, const CVector2F& end,
                                        bool& snapped);

protected:
    bool AcceptsSecondPoint() override;
    void Commit(IToolView* view) override;
    // The clean-up after placing a wall: walls of the step that repeat a kept
    // one vanish; the others let go of the new wall's ends when it snapped to
    // them, and those lying on the new wall take their sides again.
    void RemoveDuplicatesAndRefit(CHouseEditor& history, CWallEx& newWall, const CStoryData& story,
                                  bool snapped);

private:
    bool isDuplicate(CWallEx& wall, const std::vector<CWallEx*>& kept, const CStoryData& story);
    void refitNeighbour(CWallEx& wall, CWallEx& newWall, const CStoryData& story, bool snapped);
};

// Gives both sides of the wall their finish from the room on that side, or
// the story's exterior finish where there is none or it is open to the air;
// answers whether a side is exterior.
bool DeriveWallSides(CWallEx& wall, const CStoryData& story);
