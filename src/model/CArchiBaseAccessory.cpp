/*
 * Stores, saves and transforms a part placed by one outline point, the anchor. Its record follows
 * the element base's, and the writer, the reader and the size count each spell out the same
 * fields, so a change to one needs the others changed too. Relation tests turn the sizes and angle
 * into a rotated rectangle around the anchor and hand it to the polyline code. Mirroring leaves
 * the outline to the base and derives the angle from a point sent through the same mirror.
 */
#include "CArchiBaseAccessory.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "GeometryFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

const char* const kAccessoryTag = "CArchiBaseAccessory";

// Format numbers from which the record holds its later fields.
bool HasReferencePoint(int version)
{
    // Not one range: 310 has the point, 311 to 349 do not, and from 350 on it is there again.
    return version == 310 || version >= 350;
}
bool HasDisplayFlag(int version)
{
    // Starts at 351, so a 350 file holds the reference point but no flag.
    return version > 350;
}
bool HasColorAndStyle(int version)
{
    return version >= 352;
}

double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

KV_IMPLEMENT_SERIAL(CArchiBaseAccessory, CArchiBase, 3)

CArchiBaseAccessory::CArchiBaseAccessory(const CArchiBaseAccessory& other) : CArchiBase(other)
{
    copyAccessoryValues(other);
    // Colour and style are copied only here; CopyFrom and CopyAccessory leave the target's own in
    // place.
    m_nColor = other.m_nColor;
    m_nDrawStyle = other.m_nDrawStyle;
}

void CArchiBaseAccessory::copyAccessoryValues(const CArchiBaseAccessory& other)
{
    m_dWidth = other.m_dWidth;
    m_dHeight = other.m_dHeight;
    m_dDepth = other.m_dDepth;
    m_dElevation = other.m_dElevation;
    m_dAngle = other.m_dAngle;
    m_nPartCode = other.m_nPartCode;
    m_ptReference = other.m_ptReference;
    m_bDisplay = other.m_bDisplay;
}

// --- record ---------------------------------------------------------------

void CArchiBaseAccessory::Serialize(CArchive& archive)
{
    CArchiBase::Serialize(archive);
    if (archive.IsStoring())
        writeAccessoryPart(archive);
    else
        readAccessoryPart(archive);
}

void CArchiBaseAccessory::writeAccessoryPart(CArchive& archive)
{
    ArchiveWriteString(archive, kAccessoryTag);
    for (double* value : {&m_dWidth, &m_dHeight, &m_dDepth, &m_dElevation, &m_dAngle})
        ArchiveWriteDouble(archive, value);
    ArchiveWriteLong(archive, &m_nPartCode);
    ArchiveWriteDouble(archive, &m_ptReference.x);
    ArchiveWriteDouble(archive, &m_ptReference.y);
    for (int* value : {&m_bDisplay, &m_nColor, &m_nDrawStyle})
        ArchiveWriteLong(archive, value);
}

void CArchiBaseAccessory::readAccessoryPart(CArchive& archive)
{
    ArchiveCheckTag(archive, kAccessoryTag);
    for (double* value : {&m_dWidth, &m_dHeight, &m_dDepth, &m_dElevation, &m_dAngle})
        ArchiveReadDouble(archive, value);
    ArchiveReadLong(archive, &m_nPartCode);
    // A field the file lacks keeps the value the object already has, for a new one its default: a
    // 351 file sets the flag but leaves the colour at kDefaultColor and the style at 0.
    const int version = archive.GetFileVersion();
    if (HasReferencePoint(version)) {
        ArchiveReadDouble(archive, &m_ptReference.x);
        ArchiveReadDouble(archive, &m_ptReference.y);
    }
    if (HasDisplayFlag(version))
        ArchiveReadLong(archive, &m_bDisplay);
    if (HasColorAndStyle(version)) {
        ArchiveReadLong(archive, &m_nColor);
        ArchiveReadLong(archive, &m_nDrawStyle);
    }
}

int CArchiBaseAccessory::accessoryPartSize()
{
    int size = 0;
    AddStringSize(size, kAccessoryTag);
    for (int i = 0; i < 5; ++i)
        AddDoubleSize(size);
    AddLongSize(size);
    AddDoubleSize(size);
    AddDoubleSize(size);
    for (int i = 0; i < 3; ++i)
        AddLongSize(size);
    return size;
}

int CArchiBaseAccessory::GetArchiveSize()
{
    return CArchiBase::GetArchiveSize() + accessoryPartSize();
}

// --- footprint and relation tests -------------------------------------------

bool CArchiBaseAccessory::GetFootprint(CPolylist2F& footprint)
{
    // Without an anchor the caller's list stays as it was, since it is cleared only further down.
    CVector2F* anchor = m_pOutline->GetHead();
    if (!anchor)
        return false;
    const double angle = DegreesToRadians(m_dAngle);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double w = m_dWidth / 2.0;
    const double d = m_dDepth / 2.0;
    const std::array<CVector2F, 4> corners = {CVector2F(-w, -d), CVector2F(w, -d), CVector2F(w, d),
                                              CVector2F(-w, d)};
    footprint.DeleteAllPoints();
    // Turns each corner about the centre, then shifts it to the anchor. With width 200, depth 100,
    // angle 90 and the anchor at (0, 0), corner (100, -50) lands on (50, 100).
    for (const auto& corner : corners)
        footprint.AddPoint(anchor->x + corner.x * c - corner.y * s, anchor->y + corner.x * s + corner.y * c);
    footprint.closed = 1;
    return true;
}

bool CArchiBaseAccessory::CrossesPolyline(CPolylist2F* list)
{
    CPolylist2F footprint;
    if (!list || !GetFootprint(footprint))
        return false;
    // Width and depth of opposite sign would list the corners the other way round. Only the local
    // rectangle is reversed.
    if (footprint.IsClockwise())
        footprint.Reverse();
    return footprint.CrossesPolyline(*list, kRelationTolerance) != 0;
}

bool CArchiBaseAccessory::ContainsPolyline(CPolylist2F* list)
{
    CPolylist2F footprint;
    if (!list || !GetFootprint(footprint))
        return false;
    return footprint.ContainsPolyline(*list, kRelationTolerance);
}

// --- copies and angles --------------------------------------------------------

CArchiBase* CArchiBaseAccessory::CopyFrom(CArchiBase* other)
{
    auto* accessory = dynamic_cast<CArchiBaseAccessory*>(other);
    if (accessory && accessory != this)
        copyAccessoryValues(*accessory);
    return this;
}

CArchiBaseAccessory* CArchiBaseAccessory::CopyAccessory(CArchiBaseAccessory* other)
{
    if (!other || other == this)
        return this;
    // Named with its class because a plain call would reach the accessory's override, which skips
    // the element base's values.
    CArchiBase::CopyFrom(other);
    copyAccessoryValues(*other);
    return this;
}

std::unique_ptr<CVector2F> CArchiBaseAccessory::GetFirstPoint()
{
    CVector2F* anchor = m_pOutline->GetHead();
    return std::make_unique<CVector2F>(anchor ? *anchor : CVector2F());
}

void CArchiBaseAccessory::GetAnchor(CVector2F& point)
{
    if (CVector2F* anchor = m_pOutline->GetHead())
        point = *anchor;
}

void CArchiBaseAccessory::SetAngle(double degrees)
{
    m_dAngle = degrees;
}

void CArchiBaseAccessory::RotateBy(double degrees)
{
    m_dAngle += degrees;
    NormalizeDegree(m_dAngle);
}

// --- mirrors ------------------------------------------------------------------

bool CArchiBaseAccessory::MirrorsTowardDirection(int partCode)
{
    static constexpr std::array<int, 15> kCodes = {38928, 39961, 40000, 40001, 40003, 40005, 40006, 40007,
                                                   40008, 40018, 40019, 40020, 40080, 40992, 40994};
    return std::find(kCodes.begin(), kCodes.end(), partCode) != kCodes.end();
}

// A point 10 units along the old angle is mirrored, and the new angle is measured between it and
// the new anchor. With one outline point at (0, 0), angle 30 and a mirror across y = 0, (8.66, 5)
// becomes (8.66, -5): the listed part codes get 330, the others 150.
template <class Mirror> void CArchiBaseAccessory::mirrorAccessory(Mirror mirror)
{
    CVector2F* anchor = m_pOutline->GetHead();
    if (!anchor) {
        mirrorOutline(mirror);
        return;
    }
    const double angle = DegreesToRadians(m_dAngle);
    // Must come before mirrorOutline, which replaces the outline's points: this needs the old
    // anchor, and the pointer to it is not used afterwards.
    const CVector2F direction = mirror(*anchor + CVector2F(10.0 * std::cos(angle), 10.0 * std::sin(angle)));
    mirrorOutline(mirror);
    const CVector2F newAnchor = *m_pOutline->GetHead();
    const double radians = MirrorsTowardDirection(m_nPartCode) ? GetDirectionAngle(newAnchor, direction)
                                                               : GetDirectionAngle(direction, newAnchor);
    m_dAngle = radians * 180.0 / std::numbers::pi;
    NormalizeDegree(m_dAngle);
}

void CArchiBaseAccessory::MirrorHorizontal(const CVector2F& point)
{
    // Only the y of the given point counts: 30 mirrored at 100 becomes 170.
    mirrorAccessory([&](const CVector2F& p) { return CVector2F(p.x, 2.0 * point.y - p.y); });
}

void CArchiBaseAccessory::MirrorVertical(const CVector2F& point)
{
    mirrorAccessory([&](const CVector2F& p) { return CVector2F(2.0 * point.x - p.x, p.y); });
}
