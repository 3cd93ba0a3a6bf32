#pragma once

#include "CObject.h"

// The view and render settings of a plan.
class CRenderData : public CObject {
    KV_DECLARE_DYNCREATE(CRenderData)

public:
    CRenderData() = default;
    CRenderData(const CRenderData&) = default;
    CRenderData& operator=(const CRenderData&) = default;

    // Copies the view angle and the ten switches; the light factors and the
    // wall cut height stay this record's own.
    void Copy(const CRenderData& other);

    // The wall cut height is not stored.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const;

    double ViewAngle = 60.0; // degrees
    int Compass = 0;
    int RendType = 0;
    int CameraType = 0;
    int ModelType = 0;
    int ViewType = 0;
    int FixtureMode = 0;
    int FittingMode = 0;
    int Exterior = 0;
    int Alias = 0;
    int Roll = 1;
    double TexAmb = 0.7;
    double TexDif = 0.7;
    double TexSpc = 0.2;
    int WallCutHeight = 3000; // millimetres
};
