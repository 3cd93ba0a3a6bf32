#pragma once

#include "CVector2F.h"

#include <string>

// What the parts palette needs of the drawing view that is current. The view
// implements it; tests install a fake.
class IPaletteView {
public:
    virtual ~IPaletteView() = default;

    // Runs a command in the view at once (the tool starts before this returns).
    virtual void SendCommand(int commandId) = 0;
    // Queues a command for the view; it runs once the current event is handled.
    virtual void PostCommand(int commandId) = 0;
    // Makes a room type of the application's list the view's current one.
    virtual void SelectRoomType(const std::string& name) = 0;
    virtual void SetFocus() = 0;
    // The room command starts rectangle (0) or polygon (1) input.
    virtual void SetRoomInputStyle(int /*style*/) {}
    // The grid step (x, y) of the view's plan in millimetres.
    virtual CVector2F GetGridStep() const = 0;
};
