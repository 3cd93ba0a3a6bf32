#pragma once

#include <string>

class CArchiBase;

// What naming a wall asks of a room beyond the element interface. Rooms implement it.
class IRoomNaming {
public:
    virtual ~IRoomNaming() = default;
    // The name of the room's type.
    virtual std::string GetRoomName() = 0;
    // True when the element is a wall whose outline lies on the room's outline.
    virtual bool IsBoundedByWall(CArchiBase* element) = 0;
};
