#pragma once

#include "CActProc.h"

#include <string>

class CRoomEx;

// Renames a room: the selected room, else the room picked with a click, takes
// the room type of the name chosen in the room-name dialog, its walls the
// type's finish and, for a change to or from a tatami room, its mats follow.
// One undo step "部屋名の変更".
class CRoomNameChangeProc : public CActProc {
    KV_DECLARE_DYNCREATE(CRoomNameChangeProc)

public:
    static constexpr const char* kStepCaption = "部屋名の変更";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    // Asks the new name and renames the room; false when nothing changed.
    bool RenameRoom(IToolView* view, CRoomEx& room);

private:
    CRoomEx* selectedRoom() const;
    CRoomEx* roomAt(IToolView* view, const CVector2F& point) const;
};
