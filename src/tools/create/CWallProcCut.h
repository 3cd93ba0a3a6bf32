#pragma once

#include "CWallPicker.h"
#include "CWallProc.h"

class CArchiSet;

// "壁のくりぬき": removes the stretch of a wall between two points picked on
// it, leaving an opening without a fitting. The first click picks the wall
// (within 100 mm); the second point is held to that wall. A temporary wall
// over the stretch cuts the walls it crosses, then whatever is left on the
// stretch goes, with the doors and windows standing on it: one undo step.
// Shift turns snapping off.
class CWallProcCut : public CWallProc {
    KV_DECLARE_DYNCREATE(CWallProcCut)

public:
    static constexpr const char* kStepCaption = "壁のくりぬき";
    // The half thicknesses of the temporary wall (mm).
    static constexpr int kCutHalf = 50;
    // How far the erase rectangle reaches round the stretch (mm).
    static constexpr double kEraseMargin = 50.0;

    unsigned GetExtraFlags() override;
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

    bool PickWall(IToolView* view, const CVector2F& point);
    CVector2F ClampToWall(const CVector2F& point) const;
    std::unique_ptr<CWallEx> MakeCutWall(const CVector2F& first, const CVector2F& second);
    void EraseFittings(CArchiSet& set, CHouseEditor& history);

protected:
    bool AcceptsSecondPoint() override;
    void Commit(IToolView* view) override;

private:
    // Cuts the temporary wall's stretch out of the walls it crosses.
    void cutStretch(IToolView* view, CHouseEditor& history, CStoryData& story);
    // Erases the walls left on the stretch: the temporary wall and the pieces between its ends.
    void eraseWallsOnStretch(IToolView* view, CHouseEditor& history, CStoryData& story);

    CWallPicker m_picker;
    CVector2F m_wallStart;
    CVector2F m_wallEnd;
};
