#pragma once

#include "Element3F.h"

#include <cstdio>

class CPlane3F;
class CVector3F;
class Face3F;
class Spot3F;

// An edge of the winged-edge structure. It runs from its foot spot to its head
// spot, with LEFTFACE on its left and RIGHTFACE on its right. It keeps two
// wings: HEADLEFTEDGE follows it in the loop of the left face (leaving from the
// head) and FOOTRIGHTEDGE follows it in the loop of the right face (leaving
// from the foot). All references are identifiers, 0 for none.
class Edge3F : public Element3F {
public:
    Edge3F() = default;
    // Takes the lowest free edge identifier of the field.
    explicit Edge3F(Field3F* field);
    ~Edge3F() override;

    int GetType() const override { return kEdgeType; }

    int TakeId(int fieldId);
    // Frees the edge's slot; throws when the slot holds another element.
    int ReleaseId();

    void SetHeadSpot(const Spot3F* spot);
    void SetFootSpot(const Spot3F* spot);
    Spot3F* GetHeadSpot() const;
    Spot3F* GetFootSpot() const;
    Spot3F* GetOtherSpot(const Spot3F* spot) const;
    bool EndsAt(const Spot3F* spot) const;

    void SetRightFace(const Face3F* face);
    void SetLeftFace(const Face3F* face);
    Face3F* GetRightFace() const;
    Face3F* GetLeftFace() const;

    void SetHeadLeftEdge(const Edge3F* edge);
    void SetFootRightEdge(const Edge3F* edge);
    Edge3F* GetHeadLeftEdge() const;
    Edge3F* GetFootRightEdge() const;

    int GetHeadSpotId() const { return m_nHeadSpot; }
    int GetFootSpotId() const { return m_nFootSpot; }
    int GetRightFaceId() const { return m_nRightFace; }
    int GetLeftFaceId() const { return m_nLeftFace; }
    int GetHeadLeftEdgeId() const { return m_nHeadLeftEdge; }
    int GetFootRightEdgeId() const { return m_nFootRightEdge; }
    void SetHeadSpotId(int id) { m_nHeadSpot = id; }
    void SetFootSpotId(int id) { m_nFootSpot = id; }
    void SetRightFaceId(int id) { m_nRightFace = id; }
    void SetLeftFaceId(int id) { m_nLeftFace = id; }
    void SetHeadLeftEdgeId(int id) { m_nHeadLeftEdge = id; }
    void SetFootRightEdgeId(int id) { m_nFootRightEdge = id; }

    bool IsOnFace(const Face3F* face) const;

    // Geometry of the two end positions (an end without a spot counts as the origin).
    void GetBox(CVector3F& max, CVector3F& min) const;
    bool IsInBox(const CVector3F& point, double tolerance) const;
    double GetLength() const;
    bool IntersectPlane(CVector3F& point, const CPlane3F& plane) const;
    bool CrossFace(CVector3F& point, const Face3F* face) const;
    double DistanceToPoint(const CVector3F& point) const;
    double DistanceToSpot(const Spot3F* spot) const;

    bool Dump(std::FILE* file) const;

private:
    CVector3F HeadPosition() const;
    CVector3F FootPosition() const;

    int m_nHeadSpot = 0;
    int m_nFootSpot = 0;
    int m_nRightFace = 0;
    int m_nLeftFace = 0;
    int m_nHeadLeftEdge = 0;
    int m_nFootRightEdge = 0;
};
