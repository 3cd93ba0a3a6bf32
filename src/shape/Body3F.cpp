/*
 * Owns the faces, edges and spots of one body and keeps the body's numbered slot in its field.
 * Elements are created by the Make methods, which list nothing; they join the body through Adopt
 * and leave it through Unlist, which hands ownership back, or Delete, which destroys them. The
 * getters give out plain pointers that do not own. Links between elements are not maintained by
 * these lists: RingOf and ReplaceWings serve the code that rewires edges around a spot.
 */
#include "Body3F.h"

#include "CAlert.h"
#include "DumpFormat.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <algorithm>

namespace {
// Null or an element not in the list gives null and leaves the list alone; otherwise the remaining
// elements keep their order.
template <class T> std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* element)
{
    auto it =
        std::find_if(list.begin(), list.end(), [element](const auto& held) { return held.get() == element; });
    if (!element || it == list.end())
        return nullptr;
    // Ownership must move out before the erase, which would otherwise destroy the element.
    std::unique_ptr<T> taken = std::move(*it);
    list.erase(it);
    return taken;
}

template <class T> bool Holds(const std::vector<std::unique_ptr<T>>& list, const T* element)
{
    return element && std::any_of(list.begin(), list.end(),
                                  [element](const auto& held) { return held.get() == element; });
}

// Whatever out held before is dropped. The pointers stay good only while the body keeps the
// elements.
template <class T> void CopyPointers(const std::vector<std::unique_ptr<T>>& list, std::vector<T*>& out)
{
    out.clear();
    for (const auto& held : list)
        out.push_back(held.get());
}
} // namespace

Body3F::Body3F() = default;

Body3F::Body3F(Field3F* field) : Element3F(field)
{
    TakeId(0);
}

Body3F::~Body3F()
{
    // The slot is given back first, while the body is still complete.
    ReleaseId();
    // Faces before edges before spots, so that no element outlives one it names.
    while (!m_faces.empty())
        m_faces.erase(m_faces.begin());
    while (!m_edges.empty())
        m_edges.erase(m_edges.begin());
    while (!m_spots.empty())
        m_spots.erase(m_spots.begin());
}

// Without a field the body takes no slot and the result is 0. Otherwise the id is the slot index
// offset by kBodyBase, so slot 5 becomes kBodyBase + 5.
int Body3F::TakeId(int fieldId)
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    SetFieldId(fieldId);
    int index = field->TakeBodySlot(this);
    // A negative index means the field has no free slot; the alert is raised before any id is set.
    if (index < 0)
        ThrowAlert(kBodySource, __LINE__, "IDが一杯");
    SetId(Field3F::kBodyBase + index);
    return GetId();
}

int Body3F::ReleaseId()
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    // Only the slot is freed here; the id is not reset, and the caller gets the value the body
    // still carries.
    field->FreeBodySlot(this);
    return GetId();
}

void Body3F::GetFaces(std::vector<Face3F*>& faces) const
{
    CopyPointers(m_faces, faces);
}

void Body3F::GetEdges(std::vector<Edge3F*>& edges) const
{
    CopyPointers(m_edges, edges);
}

void Body3F::GetSpots(std::vector<Spot3F*>& spots) const
{
    CopyPointers(m_spots, spots);
}

// The caller becomes the owner, and dropping the result destroys the spot.
std::unique_ptr<Spot3F> Body3F::UnlistSpot(const Spot3F* spot)
{
    return TakeOut(m_spots, spot);
}

std::unique_ptr<Edge3F> Body3F::UnlistEdge(const Edge3F* edge)
{
    return TakeOut(m_edges, edge);
}

std::unique_ptr<Face3F> Body3F::UnlistFace(const Face3F* face)
{
    return TakeOut(m_faces, face);
}

bool Body3F::HasEdge(const Edge3F* edge) const
{
    return Holds(m_edges, edge);
}

bool Body3F::HasFace(const Face3F* face) const
{
    return Holds(m_faces, face);
}

bool Body3F::HasSpot(const Spot3F* spot) const
{
    return Holds(m_spots, spot);
}

// Null is ignored, so adopting never puts an empty entry in the list, which matters to DumpList
// because it dereferences each one.
void Body3F::AdoptFace(std::unique_ptr<Face3F> face)
{
    if (face)
        m_faces.push_back(std::move(face));
}

void Body3F::AdoptEdge(std::unique_ptr<Edge3F> edge)
{
    if (edge)
        m_edges.push_back(std::move(edge));
}

void Body3F::AdoptSpot(std::unique_ptr<Spot3F> spot)
{
    if (spot)
        m_spots.push_back(std::move(spot));
}

Field3F* Body3F::RequireField() const
{
    if (!GetField())
        ThrowAlert(kBodySource, __LINE__, "Fieldがない");
    return GetField();
}

// The new spot belongs to the caller and is unknown to this body until AdoptSpot. A body without a
// field raises the alert instead.
std::unique_ptr<Spot3F> Body3F::MakeSpot(const CVector3F& position) const
{
    return std::make_unique<Spot3F>(RequireField(), position);
}

std::unique_ptr<Edge3F> Body3F::MakeEdge() const
{
    return std::make_unique<Edge3F>(RequireField());
}

std::unique_ptr<Face3F> Body3F::MakeFace() const
{
    return std::make_unique<Face3F>(RequireField());
}

void Body3F::DeleteSpot(const Spot3F* spot)
{
    // The returned pointer is discarded, which destroys the spot at the end of this statement; a
    // spot not listed here is left alone. This call itself relinks no edges.
    UnlistSpot(spot);
}

void Body3F::DeleteEdge(const Edge3F* edge)
{
    UnlistEdge(edge);
}

void Body3F::DeleteFace(const Face3F* face)
{
    UnlistFace(face);
}

std::vector<Edge3F*> Body3F::RingOf(const Spot3F* spot) const
{
    std::vector<Edge3F*> ring;
    if (!spot)
        ThrowAlert(kBodySource, __LINE__, "EdgeとSpotの結合関係の異常");
    spot->GetEdgeRing(ring);
    return ring;
}

// Swaps one neighbour for another in the edges of a ring already collected, so relinking cannot
// disturb the walk. Only the head-left and foot-right links are looked at.
void Body3F::ReplaceWings(const std::vector<Edge3F*>& ring, const Edge3F* from, const Edge3F* to)
{
    for (Edge3F* edge : ring) {
        if (edge->GetHeadLeftEdge() == from)
            edge->SetHeadLeftEdge(to);
        // Tested separately, not as an alternative: an edge naming from on both sides gets to on
        // both.
        if (edge->GetFootRightEdge() == from)
            edge->SetFootRightEdge(to);
    }
}

namespace {
template <class T>
void DumpList(std::FILE* file, const char* open, const char* close,
              const std::vector<std::unique_ptr<T>>& list)
{
    DumpFormat::Line(file, open);
    // Only ids are written, and an empty list still gets its opening and closing lines.
    for (const auto& element : list)
        DumpFormat::Id(file, "\t\t\t\t", element->GetId());
    DumpFormat::Line(file, close);
}
} // namespace

bool Body3F::Dump(std::FILE* file) const
{
    DumpFormat::ToEnd(file);
    DumpFormat::Line(file, "\t\tBODY\n");
    DumpFormat::Id(file, "\t\t\tINST:\t", GetId());
    DumpFormat::Id(file, "\t\t\tUSER:\t", GetUser());
    DumpList(file, "\t\t\tFACELIST\n", "\t\t\tFACELIST_END\n", m_faces);
    DumpList(file, "\t\t\tEDGELIST\n", "\t\t\tEDGELIST_END\n", m_edges);
    DumpList(file, "\t\t\tSPOTLIST\n", "\t\t\tSPOTLIST_END\n", m_spots);
    DumpFormat::Line(file, "\t\tENDBODY\n");
    return true;
}
