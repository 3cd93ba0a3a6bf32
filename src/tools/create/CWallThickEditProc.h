#pragma once

#include "CActProc.h"

#include <vector>

class CWallEx;

// "壁厚変更": gives every selected wall the thickness entered in the wall
// thickness dialog, in one undo step. Each wall is replaced by a copy with
// the new halves, whose ends join the walls of its kind again; the doors and
// windows in it are refitted and fixtures pushed out of its body. Works when
// it starts and ends at once.
class CWallThickEditProc : public CActProc {
    KV_DECLARE_DYNCREATE(CWallThickEditProc)

public:
    static constexpr const char* kStepCaption = "壁厚変更";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

private:
    std::vector<CWallEx*> selectedWalls();
    void changeWalls(IToolView* view, const std::vector<CWallEx*>& walls, int inner, int outer);
};
