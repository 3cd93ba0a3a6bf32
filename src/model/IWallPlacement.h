#pragma once

class CVector2F;

// What placing an element on a story asks of a wall beyond the element
// interface. Walls implement it.
class IWallPlacement {
public:
    virtual ~IWallPlacement() = default;
    // The first and second outline points; false, outputs untouched, with fewer than two.
    virtual bool GetEndPoints(CVector2F& start, CVector2F& end) = 0;
    virtual void SetStartExtension(int extension) = 0;
    virtual void SetEndExtension(int extension) = 0;
    virtual void UpdateKindFromRooms() = 0;
};
