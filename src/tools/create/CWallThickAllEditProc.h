#pragma once

#include "CActProc.h"

class CArchiBase;
class CPlan;
class CProgressSink;
class CRoomEx;
class CWallEx;

// "外壁厚変更": gives the exterior walls of the first floor's rooms the
// thickness entered in the wall thickness dialog, in one undo step, with a
// progress window meanwhile. A wall between two rooms stays; one between a
// room and a veranda changes; a porch's walls that face nothing stay. The
// values confirmed are offered again next time. Works when it starts.
class CWallThickAllEditProc : public CActProc {
    KV_DECLARE_DYNCREATE(CWallThickAllEditProc)

public:
    static constexpr const char* kStepCaption = "外壁厚変更";
    static constexpr const char* kProgressText = "外壁厚変更中です。";
    // The story whose rooms are worked on, whatever the view shows.
    static constexpr int kFirstFloor = 1;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

    void ChangeAllRooms(CPlan& plan, int inner, int outer);
    // The second progress bar, when given, follows the room's walls.
    void ChangeRoomWalls(int storyNumber, CRoomEx& room, CPlan& plan, int inner, int outer,
                         CProgressSink* progress);

    // The room lies on the wall's sides and nothing else does.
    static bool IsSingleRoomWall(CArchiBase* room, CWallEx& wall);
    // A single-room wall, or one between the room and a veranda.
    static bool IsOuterWall(CArchiBase* room, CWallEx& wall);

private:
    bool isChangedWall(CRoomEx& room, CWallEx& wall);
};
