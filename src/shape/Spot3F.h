#pragma once

#include "CVector3F.h"
#include "Element3F.h"

#include <cstdio>
#include <memory>
#include <vector>

class CVector2F;
class Edge3F;

// A vertex of the winged-edge structure: a position and one edge that ends at it.
class Spot3F : public Element3F {
public:
    Spot3F() = default;
    // Takes the lowest free spot identifier of the field.
    explicit Spot3F(Field3F* field);
    Spot3F(Field3F* field, const CVector3F& position);
    ~Spot3F() override;

    int GetType() const override { return kSpotType; }

    int TakeId(int fieldId);
    // Frees the spot's slot; throws when the slot holds another element.
    int ReleaseId();

    CVector3F& GetPosition() { return m_position; }
    const CVector3F& GetPosition() const { return m_position; }
    void SetPosition(const CVector3F& position) { m_position = position; }

    Edge3F* GetEdge() const;
    void SetEdge(const Edge3F* edge);
    int GetEdgeId() const { return m_nEdge; }
    void SetEdgeId(int id) { m_nEdge = id; }

    // The edges around the spot, starting with its own edge. Throws when the
    // wings never lead back (a damaged structure).
    void GetEdgeRing(std::vector<Edge3F*>& ring) const;
    bool IsStraight(double tolerance) const;
    bool Translate(const CVector3F& offset);
    bool RotateXY(const CVector2F& from, const CVector2F& to);

    // The first spot of the list within 0.1 of the point.
    static bool FindInList(const std::vector<std::unique_ptr<Spot3F>>& spots, const CVector3F& point,
                           Spot3F*& found);

    bool Dump(std::FILE* file) const;

private:
    CVector3F m_position;
    int m_nEdge = 0;
};
