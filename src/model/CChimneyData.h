#pragma once

#include "CObject.h"

// The chimney defaults. In a drawing file the rotation carries the plan's north
// angle in radians.
class CChimneyData : public CObject {
    KV_DECLARE_DYNAMIC(CChimneyData)

public:
    CChimneyData() = default;
    CChimneyData(const CChimneyData&) = default;
    CChimneyData& operator=(const CChimneyData&) = default;

    // Files before format 357 hold the rotation in the opposite sense: it is
    // read as 2π − rotation, in [0, 2π).
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    // Every holder fills these before use.
    double Width = 0.0;
    double Height = 0.0;
    double Depth = 0.0;
    double Rotate = 0.0;
    double Thick = 0.0;
    int OpenGLMaterial = 0;
    int LImageMaterial = 0;
};
