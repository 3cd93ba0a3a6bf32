#pragma once

#include "CDrawPolyLineProc.h"

#include <memory>

class CFixtureEx;

// Outlines a kitchen counter of any polygonal shape with the polyline input
// (command 33181 "流し台配置"): the polygon becomes one fixture of the free
// polygon code, pushed out of the walls it was drawn into so that it stands
// against their faces. The stove and sink tools place their parts on it.
class CDrawPolyFixProc : public CDrawPolyLineProc {
    KV_DECLARE_DYNCREATE(CDrawPolyFixProc)

public:
    static constexpr const char* kName = "多角形備品";
    static constexpr const char* kStepCaption = "備品の作成";

    // The counter of the polygon: its anchor the box centre less the offset.
    std::unique_ptr<CFixtureEx> CreateCounterFixture(const std::vector<CVector2F>& polygon,
                                                     const CVector2F& offset) const;

protected:
    void Commit(IToolView* view) override;
};
