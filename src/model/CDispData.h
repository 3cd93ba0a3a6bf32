#pragma once

#include "CObject.h"

// Which kinds of element a plan draws: twelve switches, each 0 (off) or 1 (on).
class CDispData : public CObject {
    KV_DECLARE_DYNCREATE(CDispData)

public:
    CDispData() = default;
    CDispData(const CDispData&) = default;
    CDispData& operator=(const CDispData&) = default;

    void Copy(const CDispData& other);
    // The switch that governs an element type, or 1 for a type without one.
    int IsTypeShown(int elementType) const;

    // Files before format 350 (except 310) have no compass switch: it reads as 1.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    int DisplayRoom = 0;
    int DisplayWall = 0;
    int DisplayPost = 0;
    int DisplayFixture = 0;
    int DisplayOpening = 0;
    int Reserved = 0; // no setting of its own; stored and copied
    int DisplayLowFloor = 0;
    int DisplayLowRoof = 0;
    int DisplayCurFloor = 0;
    int DisplayCurRoof = 0;
    int DisplayUpFloor = 0;
    int DisplayCompass = 1;
};
