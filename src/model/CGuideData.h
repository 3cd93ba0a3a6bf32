#pragma once

#include "CObject.h"

#include <array>

// The auxiliary lines of a plan: display and colour of each of the eight kinds,
// and the snap options of the drawing tools.
class CGuideData : public CObject {
    KV_DECLARE_DYNCREATE(CGuideData)

public:
    static constexpr int kKindCount = 8;
    static constexpr int kShown = 1;
    static constexpr int kHidden = 2;

    CGuideData();
    CGuideData(const CGuideData&) = default;
    CGuideData& operator=(const CGuideData&) = default;

    void Copy(const CGuideData& other) { *this = other; }
    // Sets the display of all eight kinds to one value.
    void SetAllFlags(int display);

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    std::array<int, kKindCount> Display;
    std::array<int, kKindCount> Color; // COLORREF of each kind
    int SnapOnLine = 1;
    int SnapCross = 1;
    int SnapGrid = 1;
    int SnapArea = 10;
};
