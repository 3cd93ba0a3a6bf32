#pragma once

// The common root of the geometric value types. Not polymorphic: a point
// is two doubles, so that outlines and cells hold their coordinates and
// nothing else. The types that keep virtual functions of their own are final.
class CGeomBase {
protected:
    CGeomBase() = default;
    ~CGeomBase() = default;
    CGeomBase(const CGeomBase&) = default;
    CGeomBase& operator=(const CGeomBase&) = default;
};
