#pragma once

#include "CVector2F.h"

class CBitmapData;
class CChimneyData;
class CColorData;
class CDBSData;
class CDispData;
class CDomerEnv;
class CGuideData;
class CRFixtureData;
class CRenderData;

// The settings a new drawing starts from, as the application's settings
// holder keeps them. The holder implements it; the plan copies from it.
class IPlanDefaults {
public:
    virtual ~IPlanDefaults() = default;

    virtual const CChimneyData& GetChimneyDefaults() const = 0;
    virtual const CRFixtureData& GetRoofFixtureDefaults() const = 0;
    virtual const CRenderData& GetRenderDefaults() const = 0;
    virtual const CDBSData& GetGridDefaults() const = 0;
    virtual const CDBSData& GetSnapDefaults() const = 0;
    virtual const CDispData& GetDisplayDefaults() const = 0;
    // Width and height of the drawing canvas, in millimetres.
    virtual CVector2F GetSiteSizeDefault() const = 0;
    virtual const CColorData& GetColorDefaults() const = 0;
    virtual const CGuideData& GetGuideDefaults() const = 0;
    virtual const CBitmapData& GetImageOutputDefaults() const = 0;
    virtual const CDomerEnv& GetDomerDefaults() const = 0;
    // The north direction a new drawing's compass points to, in radians.
    virtual double GetNorthAngleDefault() const = 0;
};
