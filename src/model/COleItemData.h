#pragma once

#include "CArchiBase.h"
#include "CRect.h"

// Stands in the plan for an embedded object: it keeps the object's rectangle
// as its outline so that the object takes part in the edit history and in
// saving. There is no embedding here; the record loads and saves unchanged.
class COleItemData : public CArchiBase {
    KV_DECLARE_DYNCREATE(COleItemData)

public:
    COleItemData() = default;
    COleItemData(const COleItemData& other) = default;

    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<COleItemData>(*this); }
    // The outline becomes the two corners (left, top) and (right, bottom).
    virtual void SetRect(const CRect& rect);
};
