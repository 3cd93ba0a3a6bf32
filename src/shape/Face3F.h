/*
 * Describes one face of the solid model as an identifier-linked element. The single stored link is
 * the identifier of an edge on its outline; other elements are reached by looking identifiers up
 * in the owning field. The edge, spot and point walks start from that link, so a face needs a
 * field and a valid edge identifier before its loop can be walked. While a file is being loaded,
 * the links are filled in first and walked later.
 */
#pragma once

#include "Element3F.h"

#include <cstdio>
#include <vector>

class CLine3F;
class CPlane3F;
class CVector2F;
class CVector3F;
class CrossPoint3F;
class CrossPointArray;
class Edge3F;
class Spot3F;

// A face of the winged-edge structure. It keeps one edge of its loop; the loop
// itself is found by walking the edges' wings.
class Face3F : public Element3F {
public:
    // Leaves the face without an edge. FieldLoader builds faces this way because the identifier
    // comes from the file, and sets field, identifier and edge itself.
    Face3F() = default;
    // Takes the lowest free face identifier of the field.
    explicit Face3F(Field3F* field);
    ~Face3F() override;

    int GetType() const override { return kFaceType; }

    void SetEdge(const Edge3F* edge);
    Edge3F* GetEdge() const;
    // Stores the number without looking the edge up. Loading relies on that, since faces are built
    // before the edges they name.
    void SetEdgeId(int id) { m_nEdge = id; }
    int GetEdgeId() const { return m_nEdge; }

    // The loop walks; a damaged loop throws "FaceとEdgeの参照関係の異常".
    void GetEdgeLoop(std::vector<Edge3F*>& edges) const;
    void GetSpotLoop(std::vector<Spot3F*>& spots) const;
    // The spots' own position objects, not copies.
    void GetPointLoop(std::vector<CVector3F*>& points) const;

    bool Intersect(CrossPointArray& crossings, Face3F* other);
    bool CrossLine(CVector3F& point, const CLine3F& line) const;
    bool TestEdge(const Edge3F* edge) const;
    bool GetPlane(CPlane3F& plane) const;

    int TakeId(int fieldId);
    int ReleaseId();

    bool ProjectsInside(const std::vector<CVector3F>& points) const;
    bool ContainsXY(const CVector2F& point) const;
    bool Contains(const CVector3F& point) const;
    bool HasSpot(const Spot3F* spot) const;
    int GetSpotCount() const;
    Edge3F* GetNeighbourEdge(const Edge3F* edge, const Spot3F* spot) const;
    bool IsConvexAt(const Spot3F* spot) const;
    bool HasBadOutline() const;
    void GetNormal(CVector3F& normal) const;
    bool IsBehind(const CVector3F& point) const;
    void GetBox(CVector3F& max, CVector3F& min) const;
    bool BoxOverlapsFace(const Face3F* face) const;
    bool BoxOverlapsEdge(const Edge3F* edge) const;
    bool BoxHasSpot(const Spot3F* spot) const;
    bool BoxHasXY(const CVector2F& point) const;
    bool BoxHasPoint(const CVector3F& point) const;
    bool IsOnSide(const CPlane3F& plane, const CVector3F& direction) const;
    bool IsSmall() const;
    double GetXYArea() const;
    bool IsPointLike() const;
    bool IsParallel(const Face3F* face) const;
    bool FacesDown() const;
    bool GetFallDirection(CVector3F& direction) const;
    bool FindLevelEdge(Edge3F*& edge) const;
    bool GetSlope(double& slope, double& top, double& bottom) const;
    double SolveZ(const CVector2F& point) const;
    void ScaleSpots(double factor, bool scaleX, bool scaleY, bool scaleZ);
    void LiftSpots(double dz);
    bool Dump(std::FILE* file) const;
    bool GetLowestLevelEdge(CVector2F& a, CVector2F& b) const;

private:
    bool LoopPoints(std::vector<CVector3F>& points) const;

    // An identifier, not a pointer; 0 means no edge, and the loader accepts 0 without looking for
    // an element. Edge identifiers run from 0x4000 to 0x7FFF.
    int m_nEdge = 0;
};
