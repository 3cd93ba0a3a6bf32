/*
 * Keeps the elements of a solid model in one array per kind and translates between identifiers and
 * array slots. Every lookup first derives the kind from the number's range, then subtracts that
 * range's base to get the index. Bodies are held by owning pointers here, while faces, edges and
 * spots are plain pointers to objects owned elsewhere. A null slot is a free one, so arrays may
 * have gaps and callers must test what they get. Text output keeps the gaps, and reading is handed
 * to FieldLoader.
 */
#include "Field3F.h"

#include "Body3F.h"
#include "CrossPointArray.h"
#include "DumpFormat.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "FieldLoader.h"
#include "IdSlots.h"
#include "ShapeTolerance.h"
#include "Spot3F.h"

#include <algorithm>

namespace {
// Kept for the life of the process and never destroyed, so that fields that
// outlive static destruction can still unregister.
std::vector<Field3F*>& LiveFields()
{
    // Created on first use, so a field constructed during static initialisation in another source
    // file still finds the list ready.
    static auto* fields = new std::vector<Field3F*>;
    return *fields;
}

// Gives null both for an index past the end and for a free slot. An array is often shorter than
// its kind's range: with three faces, 0x2007 is a valid face number but index 7 has no slot.
template <class T> T* SlotAt(const std::vector<T*>& slots, int index)
{
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return nullptr;
    return slots[index];
}
} // namespace

Field3F::Field3F()
{
    LiveFields().push_back(this);
}

Field3F::~Field3F()
{
    Clear();
    auto& fields = LiveFields();
    auto it = std::find(fields.begin(), fields.end(), this);
    if (it != fields.end())
        fields.erase(it);
}

const std::vector<Field3F*>& Field3F::AllFields()
{
    return LiveFields();
}

// The ranges are half-open and must not overlap, because the first match wins. For example 0x1FFF
// is a body, 0x2000 a face, 0xBFFF the last spot, and 0xC000, 0 or a negative number has no kind.
int Field3F::KindOfId(int id)
{
    if (id >= kBodyBase && id < kBodyBase + kBodyCapacity)
        return kBodyKind;
    if (id >= kFaceBase && id < kFaceBase + kFaceCapacity)
        return kFaceKind;
    if (id >= kEdgeBase && id < kEdgeBase + kEdgeCapacity)
        return kEdgeKind;
    if (id >= kSpotBase && id < kSpotBase + kSpotCapacity)
        return kSpotKind;
    return kNoKind;
}

int Field3F::BaseOfKind(int kind)
{
    switch (kind) {
    case kBodyKind:
        return kBodyBase;
    case kFaceKind:
        return kFaceBase;
    case kEdgeKind:
        return kEdgeBase;
    case kSpotKind:
        return kSpotBase;
    default:
        return 0;
    }
}

int Field3F::CapacityOfKind(int kind)
{
    switch (kind) {
    case kBodyKind:
        return kBodyCapacity;
    case kFaceKind:
        return kFaceCapacity;
    case kEdgeKind:
        return kEdgeCapacity;
    case kSpotKind:
        return kSpotCapacity;
    default:
        return 0;
    }
}

// Edge 0x4003 gives 3 when asked for as an edge and -1 as a face. Pass one of the four real kinds,
// since kNoKind has no array to index.
int Field3F::SlotOf(int id, int kind)
{
    return KindOfId(id) == kind ? id - BaseOfKind(kind) : -1;
}

Element3F* Field3F::GetElement(int id) const
{
    switch (KindOfId(id)) {
    case kBodyKind:
        return GetBody(id);
    case kFaceKind:
        return GetFace(id);
    case kEdgeKind:
        return GetEdge(id);
    case kSpotKind:
        return GetSpot(id);
    default:
        return nullptr;
    }
}

Body3F* Field3F::GetBody(int id) const
{
    if (KindOfId(id) != kBodyKind)
        return nullptr;
    // Cannot be negative, because the kind test above already put the identifier at or above the
    // base; just the upper end needs checking.
    int index = id - kBodyBase;
    return index < static_cast<int>(m_bodies.size()) ? m_bodies[index].get() : nullptr;
}

Face3F* Field3F::GetFace(int id) const
{
    return KindOfId(id) == kFaceKind ? SlotAt(m_faces, id - kFaceBase) : nullptr;
}

Edge3F* Field3F::GetEdge(int id) const
{
    return KindOfId(id) == kEdgeKind ? SlotAt(m_edges, id - kEdgeBase) : nullptr;
}

Spot3F* Field3F::GetSpot(int id) const
{
    return KindOfId(id) == kSpotKind ? SlotAt(m_spots, id - kSpotBase) : nullptr;
}

Body3F* Field3F::CreateBody()
{
    // The body's constructor puts it into its slot, which owns it from then on.
    auto* body = new Body3F(this);
    return body;
}

// Fills the lowest gap before growing the array, so the identifiers of deleted bodies are used
// again. On success the field owns the body; on -1 the array is full and ownership stays with the
// caller.
int Field3F::TakeBodySlot(Body3F* body)
{
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        if (!m_bodies[i]) {
            m_bodies[i].reset(body);
            return static_cast<int>(i);
        }
    }
    if (static_cast<int>(m_bodies.size()) >= kBodyCapacity)
        return -1;
    m_bodies.emplace_back(body);
    return static_cast<int>(m_bodies.size()) - 1;
}

void Field3F::FreeBodySlot(const Body3F* body)
{
    // A slot that is being reset is already empty; one that still holds the
    // body lets it go without deleting it a second time.
    int index = SlotOf(body->GetId(), kBodyKind);
    // The pointer comparison matters: a body whose identifier matches a slot held by another body
    // must not release that other one.
    if (index >= 0 && index < static_cast<int>(m_bodies.size()) && m_bodies[index].get() == body)
        (void)m_bodies[index].release();
}

// Takes ownership on entry, so a body that is refused is destroyed before the call returns.
bool Field3F::AddBody(std::unique_ptr<Body3F> body)
{
    if (!body)
        return false;
    int index = SlotOf(body->GetId(), kBodyKind);
    if (index < 0)
        return false;
    if (index < static_cast<int>(m_bodies.size())) {
        if (m_bodies[index])
            return false;
    } else {
        // Slots skipped by the growth become null, that is, free. Adding 0x1005 to an empty field
        // makes six slots, and TakeBodySlot will later hand out the first five.
        m_bodies.resize(static_cast<std::size_t>(index) + 1);
    }
    m_bodies[index] = std::move(body);
    return true;
}

bool Field3F::AddFace(Face3F* face)
{
    return face && IdSlots::Store(m_faces, SlotOf(face->GetId(), kFaceKind), face, true);
}

bool Field3F::AddEdge(Edge3F* edge)
{
    return edge && IdSlots::Store(m_edges, SlotOf(edge->GetId(), kEdgeKind), edge, false);
}

bool Field3F::AddSpot(Spot3F* spot)
{
    return spot && IdSlots::Store(m_spots, SlotOf(spot->GetId(), kSpotKind), spot, false);
}

bool Field3F::Clear()
{
    for (Face3F* face : m_faces)
        if (face)
            face->SetFieldId(0);
    for (Edge3F* edge : m_edges)
        if (edge)
            edge->SetFieldId(0);
    for (Spot3F* spot : m_spots)
        if (spot)
            spot->SetFieldId(0);
    // The emptied slots stay in the array, so its length is unchanged and the next body created
    // takes slot 0 again if there is one.
    for (auto& body : m_bodies) {
        if (body) {
            body->SetFieldId(0);
            body.reset();
        }
    }
    m_looseElements.clear();
    return true;
}

void Field3F::KeepLoose(std::unique_ptr<Element3F> element)
{
    m_looseElements.push_back(std::move(element));
}

// Returns true even when no face contains the point; the result is then an empty list. With a null
// argument it returns false and leaves the list as it was. Faces come out in slot order.
bool Field3F::FindFacesAt(std::vector<Face3F*>* faces, const CVector2F* point) const
{
    if (!faces || !point)
        return false;
    faces->clear();
    for (Face3F* face : m_faces)
        if (face && face->ContainsXY(*point))
            faces->push_back(face);
    return true;
}

bool Field3F::RemoveElement(Element3F* element)
{
    if (element)
        KindOfId(element->GetId());
    return true;
}

bool Field3F::CheckId(int id)
{
    KindOfId(id);
    return true;
}

bool Field3F::CrossBodyWithPlane(Body3F* body, const CPlane3F& plane)
{
    if (!body)
        return false;
    // The crossings are needed just for the call and are dropped afterwards; the caller gets the
    // yes or no alone.
    CrossPointArray crossings;
    return body->GetCrossPnt(crossings, plane, CVector3F(0.0, 0.0, 0.0));
}

// Deletes the first body that reports the face, and the body takes its faces with it, so the
// caller's face pointer must not be used after true.
bool Field3F::DeleteBodyOfFace(Face3F* face)
{
    for (auto& body : m_bodies) {
        if (body && body->HasFace(face)) {
            RemoveElement(body.get());
            body.reset();
            return true;
        }
    }
    return false;
}

namespace {
// Live elements write their record, free slots the record's first and last line.
template <class T>
void DumpSlots(std::FILE* file, const std::vector<T*>& slots, const char* open, const char* close)
{
    // Free slots have to be written too. The loader gives each face, edge and spot record its slot
    // by position in the section, so leaving one out would shift the elements after it away from
    // their identifiers.
    for (const T* element : slots) {
        if (element) {
            element->Dump(file);
        } else {
            DumpFormat::Line(file, open);
            DumpFormat::Line(file, close);
        }
    }
}
} // namespace

bool Field3F::Dump(std::FILE* file) const
{
    DumpFormat::ToEnd(file);
    DumpFormat::Line(file, "FIELD\n");
    DumpFormat::Id(file, "\tINST:\t", m_nId);
    DumpFormat::Line(file, "\tFACEARRAY\n");
    // Written inside the section because the loader looks for this key just between the section's
    // first and last line.
    DumpFormat::Number(file, "\t\tFNZERO:\t", ShapeTolerance::FNZERO);
    DumpSlots(file, m_faces, "\t\tFACE3F\n", "\t\tENDFACE3F\n");
    DumpFormat::Line(file, "\tFACEARRAY_END\n");
    DumpFormat::Line(file, "\tEDGEARRAY\n");
    DumpFormat::Number(file, "\t\tENZERO:\t", ShapeTolerance::ENZERO);
    DumpSlots(file, m_edges, "\t\tEDGE3F\n", "\t\tENDEDGE3F\n");
    DumpFormat::Line(file, "\tEDGEARRAY_END\n");
    DumpFormat::Line(file, "\tSPOTARRAY\n");
    DumpSlots(file, m_spots, "\t\tSPOT3F\n", "\t\tENDSPOT3F\n");
    DumpFormat::Line(file, "\tSPOTARRAY_END\n");
    DumpFormat::Line(file, "\tBODYARRAY\n");
    DumpFormat::Number(file, "\t\tBNZERO:\t", ShapeTolerance::BNZERO);
    for (const auto& body : m_bodies) {
        if (body) {
            body->Dump(file);
        } else {
            DumpFormat::Line(file, "\t\tBODY3F\n");
            DumpFormat::Line(file, "\t\tENDBODY3F\n");
        }
    }
    DumpFormat::Line(file, "\tBODYARRAY_END\n");
    DumpFormat::Line(file, "ENDFIELD\n");
    return true;
}

bool Field3F::Load(std::FILE* file)
{
    // The loader collects the file's contents in its own records and touches this field once they
    // have passed its checks. The error text is copied after either outcome, so it replaces the
    // one from an earlier load.
    FieldLoader loader(*this);
    bool loaded = loader.Load(file);
    m_loadError = loader.GetError();
    return loaded;
}
