/*
 * Keeps an edge's links as identifiers and looks them up in the owner field on each call, so the
 * link getters return null while the edge has no field. Construction claims a slot in the field's
 * edge array and destruction gives it back. The geometry is worked out from the current positions
 * of the two end spots, with nothing cached, so moving a spot changes the next answer. CrossFace
 * relies on IntersectPlane, which in turn relies on IsInBox.
 */
#include "Edge3F.h"

#include "CAlert.h"
#include "CLine3F.h"
#include "CPlane3F.h"
#include "CVector3F.h"
#include "DumpFormat.h"
#include "Face3F.h"
#include "Field3F.h"
#include "IdSlots.h"
#include "Spot3F.h"

#include <algorithm>
#include <cmath>

Edge3F::Edge3F(Field3F* field) : Element3F(field)
{
    // If this throws, the destructor does not run, so no release is tried for an edge that got no
    // identifier.
    TakeId(0);
}

Edge3F::~Edge3F()
{
    try {
        // A destructor is implicitly noexcept, so a CAlert leaving it would end the program.
        ReleaseId();
    } catch (const CAlert& alert) {
        CAlert::Report(alert);
    }
}

int Edge3F::TakeId(int fieldId)
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    SetFieldId(fieldId);
    int index = IdSlots::TakeFree(field->GetEdgeArray(), this, Field3F::kEdgeCapacity);
    if (index < 0)
        ThrowAlert(kEdgeSource, __LINE__, "IDが一杯です。");
    // ReleaseId recovers the slot index from this sum, so the identifier must not change while the
    // slot is held.
    SetId(Field3F::kEdgeBase + index);
    return GetId();
}

int Edge3F::ReleaseId()
{
    Field3F* field = GetField();
    if (!field)
        return 0;
    // Another element in the slot means the identifier and the array disagree. The identifier
    // itself is kept after the release.
    if (IdSlots::Free(field->GetEdgeArray(), Field3F::SlotOf(GetId(), Field3F::kEdgeKind), this) ==
        IdSlots::Release::HeldByOther)
        ThrowAlert(kEdgeSource, __LINE__, "EdgeArrayの内容がおかしい。");
    return GetId();
}

namespace {
template <class T> int IdOf(const T* element)
{
    return element ? element->GetId() : 0;
}
} // namespace

// The link is recorded on this edge alone; the spot is not touched, and null stores 0.
void Edge3F::SetHeadSpot(const Spot3F* spot)
{
    m_nHeadSpot = IdOf(spot);
}

void Edge3F::SetFootSpot(const Spot3F* spot)
{
    m_nFootSpot = IdOf(spot);
}

Spot3F* Edge3F::GetHeadSpot() const
{
    return GetField() ? GetField()->GetSpot(m_nHeadSpot) : nullptr;
}

Spot3F* Edge3F::GetFootSpot() const
{
    return GetField() ? GetField()->GetSpot(m_nFootSpot) : nullptr;
}

// An edge that starts and ends at one spot returns that same spot. The null tests keep a missing
// end from matching a null argument.
Spot3F* Edge3F::GetOtherSpot(const Spot3F* spot) const
{
    Spot3F* head = GetHeadSpot();
    Spot3F* foot = GetFootSpot();
    if (spot && spot == head)
        return foot;
    if (spot && spot == foot)
        return head;
    return nullptr;
}

bool Edge3F::EndsAt(const Spot3F* spot) const
{
    return spot && (GetHeadSpot() == spot || GetFootSpot() == spot);
}

void Edge3F::SetRightFace(const Face3F* face)
{
    m_nRightFace = IdOf(face);
}

void Edge3F::SetLeftFace(const Face3F* face)
{
    m_nLeftFace = IdOf(face);
}

Face3F* Edge3F::GetRightFace() const
{
    return GetField() ? GetField()->GetFace(m_nRightFace) : nullptr;
}

Face3F* Edge3F::GetLeftFace() const
{
    return GetField() ? GetField()->GetFace(m_nLeftFace) : nullptr;
}

void Edge3F::SetHeadLeftEdge(const Edge3F* edge)
{
    m_nHeadLeftEdge = IdOf(edge);
}

void Edge3F::SetFootRightEdge(const Edge3F* edge)
{
    m_nFootRightEdge = IdOf(edge);
}

Edge3F* Edge3F::GetHeadLeftEdge() const
{
    return GetField() ? GetField()->GetEdge(m_nHeadLeftEdge) : nullptr;
}

Edge3F* Edge3F::GetFootRightEdge() const
{
    return GetField() ? GetField()->GetEdge(m_nFootRightEdge) : nullptr;
}

bool Edge3F::IsOnFace(const Face3F* face) const
{
    return face && (GetLeftFace() == face || GetRightFace() == face);
}

CVector3F Edge3F::HeadPosition() const
{
    Spot3F* spot = GetHeadSpot();
    return spot ? spot->GetPosition() : CVector3F();
}

CVector3F Edge3F::FootPosition() const
{
    Spot3F* spot = GetFootSpot();
    return spot ? spot->GetPosition() : CVector3F();
}

void Edge3F::GetBox(CVector3F& max, CVector3F& min) const
{
    CVector3F head = HeadPosition();
    CVector3F foot = FootPosition();
    max.Set(std::max(head.x, foot.x), std::max(head.y, foot.y), std::max(head.z, foot.z));
    min.Set(std::min(head.x, foot.x), std::min(head.y, foot.y), std::min(head.z, foot.z));
}

bool Edge3F::IsInBox(const CVector3F& point, double tolerance) const
{
    CVector3F max;
    CVector3F min;
    GetBox(max, min);
    return point.x >= min.x - tolerance && point.x <= max.x + tolerance && point.y >= min.y - tolerance &&
           point.y <= max.y + tolerance && point.z >= min.z - tolerance && point.z <= max.z + tolerance;
}

double Edge3F::GetLength() const
{
    return (HeadPosition() - FootPosition()).Length();
}

double Edge3F::DistanceToSpot(const Spot3F* spot) const
{
    return DistanceToPoint(spot ? spot->GetPosition() : CVector3F());
}

// Drops a perpendicular from the point to the edge's line and uses it if it lands strictly between
// the ends, where the vectors to the two ends oppose each other. For ends (10,0,0) and (0,0,0),
// the point (4,3,0) lands on (4,0,0), the dot product is 6 * -4 = -24 and the distance is 3. The
// point (13,4,0) lands outside with -3 * -13 = 39, so the nearer end counts and gives 5.
double Edge3F::DistanceToPoint(const CVector3F& point) const
{
    CVector3F head = HeadPosition();
    CVector3F foot = FootPosition();
    double nearerEnd = std::min((head - point).Length(), (foot - point).Length());
    // A zero-length edge has no line to measure from.
    if ((head - foot).Length() == 0.0)
        return nearerEnd;
    CLine3F line;
    line.SetThrough(head, foot);
    CPlane3F across;
    across.SetNormalToLine(line, point);
    CVector3F perpendicularFoot = line.IntersectPlane(across);
    if ((head - perpendicularFoot).Dot(foot - perpendicularFoot) < 0.0)
        return line.Distance(point);
    return nearerEnd;
}

// The point is usable only when the result is true: it is left alone for an edge nearly parallel
// to the plane, but overwritten when the plane meets the line beyond the ends.
bool Edge3F::IntersectPlane(CVector3F& point, const CPlane3F& plane) const
{
    CLine3F line;
    line.SetThrough(HeadPosition(), FootPosition());
    if (std::fabs(line.GetDirection().Dot(plane.GetNormal())) < 0.1)
        return false;
    // The point is already on the edge's line, so a box test is enough to tell whether it falls
    // between the ends.
    point = line.IntersectPlane(plane);
    // The tolerance is the single-precision 0.1 of the original computation.
    return IsInBox(point, static_cast<double>(0.1f));
}

bool Edge3F::CrossFace(CVector3F& point, const Face3F* face) const
{
    if (!face)
        return false;
    CPlane3F plane;
    face->GetPlane(plane);
    return IntersectPlane(point, plane) && face->Contains(point);
}

bool Edge3F::Dump(std::FILE* file) const
{
    DumpFormat::ToEnd(file);
    DumpFormat::Line(file, "\t\tEDGE3F\n");
    DumpFormat::Id(file, "\t\t\tINST:\t", GetId());
    DumpFormat::Id(file, "\t\t\tUSER:\t", GetUser());
    DumpFormat::Id(file, "\t\t\tHEADSPOT:\t", m_nHeadSpot);
    DumpFormat::Id(file, "\t\t\tFOOTSPOT:\t", m_nFootSpot);
    DumpFormat::Id(file, "\t\t\tRIGHTFACE:\t", m_nRightFace);
    DumpFormat::Id(file, "\t\t\tLEFTFACE:\t", m_nLeftFace);
    DumpFormat::Id(file, "\t\t\tHEADLEFTEDGE:\t", m_nHeadLeftEdge);
    DumpFormat::Id(file, "\t\t\tFOOTRIGHTEDGE:\t", m_nFootRightEdge);
    DumpFormat::Line(file, "\t\tENDEDGE3F\n");
    return true;
}
