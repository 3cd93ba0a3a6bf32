#pragma once

#include "CObject.h"
#include "CVector2F.h"

// A grid: the drawing grid or the snap grid of a plan, of the plan options
// holder and of the settings holder.
class CDBSData : public CObject {
    KV_DECLARE_DYNCREATE(CDBSData)

public:
    CDBSData() = default;
    CDBSData(const CDBSData& other);
    CDBSData& operator=(const CDBSData& other);

    void Copy(const CDBSData& other);
    CVector2F GetFirstPoint() const { return Start; }
    CVector2F GetSecondPoint() const { return Step; }

    // The mode is not stored: a loaded grid takes the settings holder's mode.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    int Display = 1;
    CVector2F Start{0.0, 0.0}; // a point the grid lines pass through
    CVector2F Step{0.0, 0.0};  // millimetres between lines in x and y
    int Mode = 0;              // drawing mode of the grid cell
};
