#pragma once

class CVector2F;

// What naming a wall asks of it beyond the element interface. Walls implement it.
class IWallNaming {
public:
    virtual ~IWallNaming() = default;
    virtual CVector2F GetMidPoint() = 0;
    // The two end points of the wall's centre line.
    virtual void GetEnds(CVector2F& start, CVector2F& end) = 0;
    // The full thickness in millimetres.
    virtual int GetThickness() = 0;
    // 0 普通壁, 1 垂れ壁, 2 腰壁, 3 垂れ腰壁, 4 斜め壁, 5 ＲＣ壁.
    virtual int GetWallKind() = 0;
};
