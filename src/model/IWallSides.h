#pragma once

class CArchiBase;

// The rooms on the two sides of a wall (0 and 1), null where there is none.
// Walls implement it.
class IWallSides {
public:
    virtual ~IWallSides() = default;
    virtual CArchiBase* GetSideRoom(int side) = 0;
};
