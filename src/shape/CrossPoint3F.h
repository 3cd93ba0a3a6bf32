#pragma once

#include "CVector3F.h"

class Edge3F;
class Face3F;

// Where an edge meets a face or a plane. The face and edge are not owned; the
// face may be null (a crossing with a plane).
class CrossPoint3F {
public:
    CrossPoint3F(const CVector3F& position, Face3F* face, Edge3F* edge, int value = 0)
        : m_position(position), m_pFace(face), m_pEdge(edge), m_nValue(value)
    {
    }

    void SetPosition(const CVector3F& position) { m_position = position; }
    const CVector3F& GetPosition() const { return m_position; }
    void SetFace(Face3F* face) { m_pFace = face; }
    Face3F* GetFace() const { return m_pFace; }
    void SetEdge(Edge3F* edge) { m_pEdge = edge; }
    Edge3F* GetEdge() const { return m_pEdge; }
    void SetValue(int value) { m_nValue = value; }
    int GetValue() const { return m_nValue; }

    // True when the face is the point's face or one of its edge's two faces.
    bool IsOn(const Face3F* face) const;

private:
    CVector3F m_position;
    Face3F* m_pFace;
    Edge3F* m_pEdge;
    int m_nValue;
};
