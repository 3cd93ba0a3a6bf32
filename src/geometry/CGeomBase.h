#pragma once

// The common root of the geometric value types.
class CGeomBase {
public:
    virtual ~CGeomBase() = default;

protected:
    CGeomBase() = default;
    CGeomBase(const CGeomBase&) = default;
    CGeomBase& operator=(const CGeomBase&) = default;
};
