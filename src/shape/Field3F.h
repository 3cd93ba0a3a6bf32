#pragma once

#include "CObject.h"
#include "Element3F.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class Body3F;
class CPlane3F;
class CVector2F;
class Edge3F;
class Face3F;
class Spot3F;

// The container of one solid model. Its four arrays index the elements by
// identifier (slot i of a kind holds the element whose identifier is the kind's
// base + i). The field owns its bodies, each body owns its faces, edges and
// spots; loaded elements that no body lists are kept by the field itself.
class Field3F : public CObject {
public:
    enum Kind { kNoKind = 0, kBodyKind = 1, kFaceKind = 2, kEdgeKind = 3, kSpotKind = 4 };

    static constexpr int kBodyBase = 0x1000;
    static constexpr int kBodyCapacity = 0x1000;
    static constexpr int kFaceBase = 0x2000;
    static constexpr int kFaceCapacity = 0x2000;
    static constexpr int kEdgeBase = 0x4000;
    static constexpr int kEdgeCapacity = 0x4000;
    static constexpr int kSpotBase = 0x8000;
    static constexpr int kSpotCapacity = 0x4000;

    Field3F();
    ~Field3F() override;
    Field3F(const Field3F&) = delete;
    Field3F& operator=(const Field3F&) = delete;

    static int KindOfId(int id);
    static int BaseOfKind(int kind);
    static int CapacityOfKind(int kind);
    // The slot of an identifier in its kind's array; -1 when it is not of that kind.
    static int SlotOf(int id, int kind);
    // Every live field, in order of construction.
    static const std::vector<Field3F*>& AllFields();

    int GetType() const { return kFieldType; }
    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }

    Element3F* GetElement(int id) const;
    Body3F* GetBody(int id) const;
    Face3F* GetFace(int id) const;
    Edge3F* GetEdge(int id) const;
    Spot3F* GetSpot(int id) const;

    const std::vector<std::unique_ptr<Body3F>>& GetBodyArray() const { return m_bodies; }
    std::vector<Face3F*>& GetFaceArray() { return m_faces; }
    std::vector<Edge3F*>& GetEdgeArray() { return m_edges; }
    std::vector<Spot3F*>& GetSpotArray() { return m_spots; }
    const std::vector<Face3F*>& GetFaceArray() const { return m_faces; }
    const std::vector<Edge3F*>& GetEdgeArray() const { return m_edges; }
    const std::vector<Spot3F*>& GetSpotArray() const { return m_spots; }

    // The most steps a walk around a face loop or a spot ring can take: every
    // edge passed on both of its sides. A longer walk never closes.
    std::size_t WalkLimit() const { return 2 * m_edges.size() + 2; }

    // A new empty body with the next free body identifier; the field owns it.
    Body3F* CreateBody();
    // Deletes the bodies (and with them their elements) and every loaded element
    // no body held; true.
    bool Clear();

    bool FindFacesAt(std::vector<Face3F*>* faces, const CVector2F* point) const;
    bool RemoveElement(Element3F* element);
    bool CheckId(int id);
    bool CrossBodyWithPlane(Body3F* body, const CPlane3F& plane);
    bool DeleteBodyOfFace(Face3F* face);

    // Index an element under its identifier. Faces replace a slot's content;
    // the other kinds refuse a taken slot.
    bool AddBody(std::unique_ptr<Body3F> body);
    bool AddFace(Face3F* face);
    bool AddEdge(Edge3F* edge);
    bool AddSpot(Spot3F* spot);

    // Appends the field's text record to the file; true.
    bool Dump(std::FILE* file) const;
    // Reads a field record from the file. True when the whole record was read
    // and is consistent; otherwise false, the field is unchanged and
    // GetLoadError says why.
    bool Load(std::FILE* file);
    const std::string& GetLoadError() const { return m_loadError; }

private:
    friend class Body3F;
    friend class FieldLoader;

    // Slot bookkeeping for a body's own identifier.
    int TakeBodySlot(Body3F* body);
    void FreeBodySlot(const Body3F* body);
    void KeepLoose(std::unique_ptr<Element3F> element);

    int m_nId = 0;
    std::vector<std::unique_ptr<Body3F>> m_bodies;
    std::vector<Face3F*> m_faces;
    std::vector<Edge3F*> m_edges;
    std::vector<Spot3F*> m_spots;
    std::vector<std::unique_ptr<Element3F>> m_looseElements;
    std::string m_loadError;
};
