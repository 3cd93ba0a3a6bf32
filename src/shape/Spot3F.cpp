/*
 * Implements a corner point that registers itself in its field's spot array on construction and
 * gives up the slot on destruction. Its identifier is the kind's base plus the slot index, so
 * lookups depend on the two staying in step. The spot stores just one edge, by identifier, and
 * finds the others by walking from edge to edge; IsStraight builds on that walk. Without a field,
 * no identifier is taken and there is no edge to find.
 */
#include "Spot3F.h"

#include "CAlert.h"
#include "CLine3F.h"
#include "CVector2F.h"
#include "DumpFormat.h"
#include "Edge3F.h"
#include "Field3F.h"
#include "IdSlots.h"

#include <algorithm>
#include <cmath>

namespace {
// A position counts as "at" a point within this distance.
constexpr double kCoincidence = 0.1;
} // namespace

Spot3F::Spot3F(Field3F* field) : Element3F(field)
{
    TakeId(0);
}

Spot3F::Spot3F(Field3F* field, const CVector3F& position) : Element3F(field), m_position(position)
{
    TakeId(0);
}

Spot3F::~Spot3F()
{
    try {
        ReleaseId();
    } catch (const CAlert& alert) {
        // Destructors are noexcept by default, so an alert from ReleaseId that escaped here would
        // end the program; it is reported instead.
        CAlert::Report(alert);
    }
}

int Spot3F::TakeId(int fieldId)
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    SetFieldId(fieldId);
    int index = IdSlots::TakeFree(field->GetSpotArray(), this, Field3F::kSpotCapacity);
    // No slot has been taken at this point, so nothing needs to be given back when the alert
    // leaves a constructor.
    if (index < 0)
        ThrowAlert(kSpotSource, __LINE__, "IDが一杯");
    SetId(Field3F::kSpotBase + index);
    return GetId();
}

int Spot3F::ReleaseId()
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    // A slot that is already empty or out of range passes quietly; only one held by another spot
    // raises the alert.
    if (IdSlots::Free(field->GetSpotArray(), Field3F::SlotOf(GetId(), Field3F::kSpotKind), this) ==
        IdSlots::Release::HeldByOther)
        ThrowAlert(kSpotSource, __LINE__, "SpotArrayの内容がおかしい。");
    return GetId();
}

Edge3F* Spot3F::GetEdge() const
{
    return GetField() ? GetField()->GetEdge(m_nEdge) : nullptr;
}

void Spot3F::SetEdge(const Edge3F* edge)
{
    m_nEdge = edge ? edge->GetId() : 0;
}

void Spot3F::GetEdgeRing(std::vector<Edge3F*>& ring) const
{
    ring.clear();
    Edge3F* first = GetEdge();
    if (!first)
        return;
    // A ring cannot hold more edges than the field has; a longer walk means
    // the wings never lead back.
    std::size_t limit = GetField()->WalkLimit();
    std::size_t steps = 0;
    Edge3F* edge = first;
    while (true) {
        if (std::find(ring.begin(), ring.end(), edge) == ring.end())
            ring.push_back(edge);
        // The edge's wing is chosen by which of its ends is this spot: the head continues to the
        // left, the foot to the right.
        Edge3F* next = nullptr;
        if (edge->GetHeadSpot() == this)
            next = edge->GetHeadLeftEdge();
        else if (edge->GetFootSpot() == this)
            next = edge->GetFootRightEdge();
        // An open fan ends here too, so the ring may hold only the edges reached before the gap.
        if (!next || next == first || !next->EndsAt(this))
            return;
        // Needed because the walk stops only at the first edge: wings that loop among later edges
        // would otherwise never end.
        if (++steps > limit)
            ThrowAlert(kSpotSource, __LINE__, "EdgeとSpotの結合関係の異常");
        edge = next;
    }
}

bool Spot3F::Translate(const CVector3F& offset)
{
    m_position += offset;
    return true;
}

bool Spot3F::RotateXY(const CVector2F& from, const CVector2F& to)
{
    double fromLength = from.Length();
    double toLength = to.Length();
    if (fromLength == 0.0 || toLength == 0.0)
        return true;
    CVector2F f = from / fromLength;
    CVector2F t = to / toLength;
    double c = f.Dot(t);
    // The sine comes from the cosine without its sign, which the cross product then supplies; fabs
    // keeps rounding just above c = 1 from giving a negative root. Turning from (1, 0) to (0, 2)
    // gives c = 0 and s = 1, so a spot at (3, 0) moves to (0, 3), with z unchanged.
    double s = std::sqrt(std::fabs(1.0 - c * c));
    if (f.Cross(t) < 0.0)
        s = -s;
    double x = m_position.x;
    double y = m_position.y;
    m_position.x = c * x - s * y;
    m_position.y = s * x + c * y;
    return true;
}

bool Spot3F::FindInList(const std::vector<std::unique_ptr<Spot3F>>& spots, const CVector3F& point,
                        Spot3F*& found)
{
    found = nullptr;
    for (const auto& spot : spots) {
        // The first spot in range wins, even if a later one is nearer.
        if ((spot->GetPosition() - point).Length() < kCoincidence) {
            found = spot.get();
            return true;
        }
    }
    return false;
}

bool Spot3F::IsStraight(double tolerance) const
{
    std::vector<Edge3F*> ring;
    GetEdgeRing(ring);
    if (ring.size() != 2)
        return false;
    Spot3F* first = ring[0]->GetOtherSpot(this);
    Spot3F* second = ring[1]->GetOtherSpot(this);
    if (!first || !second)
        return false;
    CLine3F line;
    line.SetThrough(first->GetPosition(), second->GetPosition());
    return line.Distance(m_position) < tolerance;
}

bool Spot3F::Dump(std::FILE* file) const
{
    DumpFormat::ToEnd(file);
    DumpFormat::Line(file, "\t\tSPOT3F\n");
    DumpFormat::Id(file, "\t\t\tINST:\t", GetId());
    DumpFormat::Id(file, "\t\t\tUSER:\t", GetUser());
    DumpFormat::Id(file, "\t\t\tEDGE:\t", m_nEdge);
    std::fprintf(file, "\t\t\tPOS:\t%s %s %s\n", DumpFormat::Number(m_position.x).c_str(),
                 DumpFormat::Number(m_position.y).c_str(), DumpFormat::Number(m_position.z).c_str());
    DumpFormat::Line(file, "\t\tENDSPOT3F\n");
    return true;
}
