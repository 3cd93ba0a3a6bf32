#pragma once

class CRoomEx;

// What a room asks of the dialogs that edit it: the dialog layer's room
// dialogs implement it beside their property-dialog base.
class IRoomDialog {
public:
    virtual ~IRoomDialog() = default;
    // Writes the dialog's values into the room (its room copied over with
    // CRoomEx::CopyFrom); answers the dialog's result.
    virtual bool ApplyToRoom(CRoomEx& room) = 0;
};
