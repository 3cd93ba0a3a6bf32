#pragma once

#include <string>

class CTypedArray;

// What placing an element on a story asks of a room beyond the element
// interface. Rooms implement it.
class IRoomPlacement {
public:
    // A room of this type is placed without cutting what it overlaps.
    static constexpr const char* kLoftTypeName = "ロフト";

    virtual ~IRoomPlacement() = default;
    virtual std::string GetRoomTypeName() = 0;
    // After the room's outline was cut by another element: the further pieces
    // the cut left, as outlines.
    virtual void BuildPiecePolygons(CTypedArray& outlines) = 0;
    // After the room's outline was cut by another room: whether the cut left
    // nothing of it, the room lying inside the other as far as the cut tells.
    virtual bool IsCutAway() const { return false; }
};
