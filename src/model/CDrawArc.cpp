/*
 * Keeps, draws, measures and stores an arc whose outline holds a centre and a radius corner. The
 * radii are read from the outline's bounding corners, so code that moves the points has to refresh
 * those corners afterwards. SamplePoints turns the angles into points, and the extents and the
 * crossing test are built on them, while BuildShape hands the angles themselves to an arc cell.
 * Transforms, turns and mirrors are passed on to the child elements as well.
 */
#include "CDrawArc.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellArc.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CPropertyDlg.h"
#include "GeometryFunctions.h"
#include "RecordFields.h"

#include <cmath>
#include <numbers>

KV_IMPLEMENT_SERIAL(CDrawArc, CDrawnFigure, 3)

namespace {

constexpr int kWallFirstFormat = 353;
constexpr double kPi = std::numbers::pi;
constexpr double kFullTurn = 2.0 * kPi;
// Start angles beyond this many turns come from damaged files; they are
// brought into the first turn so that the sampling steps still advance.
constexpr double kLargestPlainStart = 1000.0 * kFullTurn;

bool IsExtraSampleDirection(double t)
{
    return t < -3.0 * kPi / 4.0 || (t >= -kPi / 4.0 && t < kPi / 4.0) || t >= 3.0 * kPi / 4.0;
}

CVector2F MirrorAcrossHorizontal(const CVector2F& p, const CVector2F& about)
{
    return CVector2F(p.x, 2.0 * about.y - p.y);
}

CVector2F MirrorAcrossVertical(const CVector2F& p, const CVector2F& about)
{
    return CVector2F(2.0 * about.x - p.x, p.y);
}

} // namespace

void CDrawArc::Serialize(CArchive& archive)
{
    serializeOwnPart(archive);
    CArchiBaseEx::Serialize(archive);
}

void CDrawArc::serializeOwnPart(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    // The size counts the base part too, although that is written after the end tag. On loading,
    // the number is read just to move past it.
    int32_t size = archive.IsStoring() ? ownPartSize() : 0;
    SerializeLongField(archive, size);
    serializeLineAttributes(archive);
    SerializeLongField(archive, m_visibility.planDisplay);
    SerializeLongField(archive, m_visibility.storyDisplay);
    SerializeLongField(archive, m_visibility.creationMode);
    SerializeDoubleField(archive, startAngle);
    SerializeDoubleField(archive, endAngle);
    SerializeDoubleField(archive, reserved);
    // Files before this format hold no flag, so loading them leaves wallFirst as it was.
    if (archive.IsStoring() || archive.GetFileVersion() >= kWallFirstFormat)
        SerializeLongField(archive, m_attributes.wallFirst);
    SerializeEndTag(archive, kRecordTag);
}

int CDrawArc::ownPartSize()
{
    // Has to change together with serializeOwnPart: a new long adds 4, a new double 8. The opening
    // tag and the size field itself are counted in GetArchiveSize.
    int size = 8 * 4 + 3 * 8 + 4;
    AddStringSize(size, "END");
    return size + CArchiBaseEx::GetArchiveSize();
}

int CDrawArc::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddLongSize(size);
    return size + ownPartSize();
}

bool CDrawArc::IsValid()
{
    return std::isfinite(startAngle) && std::isfinite(endAngle);
}

int CDrawArc::GetType()
{
    return kTypeArc;
}

CVector2F CDrawArc::centre()
{
    return m_pOutline->IsEmpty() ? CVector2F() : *m_pOutline->GetAt(0);
}

CVector2F CDrawArc::radii()
{
    // With two points the box spans centre and radius corner, so the result is not negative
    // whichever way the corner lies: centre (100, 100) and corner (150, 70) give (50, 30).
    return m_pOutline->maxCorner - m_pOutline->minCorner;
}

std::vector<CVector2F> CDrawArc::SamplePoints()
{
    std::vector<CVector2F> samples;
    if (m_pOutline->GetCount() < 2 || !IsValid())
        return samples;
    double a = startAngle * kPi / 180.0;
    // The sweep is taken before the start is reduced, so dropping whole turns from the start does
    // not change the arc's length.
    double sweep = endAngle * kPi / 180.0 - a;
    if (std::fabs(a) > kLargestPlainStart)
        a = std::fmod(a, kFullTurn);
    // The end is taken a whole number of turns on until it lies beyond the start.
    if (sweep <= 0.0)
        sweep = std::fmod(sweep, kFullTurn) + kFullTurn;
    // More than a full turn would only repeat points.
    sweep = std::min(sweep, kFullTurn);
    const double b = a + sweep;

    const CVector2F c = centre();
    const CVector2F r = radii();
    auto pointAt = [&](double t) { return CVector2F(c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)); };
    const double step = kPi / 36.0;
    // Each angle is worked out from i, so rounding errors do not add up. From 0 to 12 degrees the
    // points lie at 0, 2.5, 5, 7.5 and 10; the extra point at 12.5 would pass the end.
    for (int i = 0;; ++i) {
        const double t = a + i * step;
        if (t >= b)
            break;
        samples.push_back(pointAt(t));
        if (t + kPi / 72.0 < b && IsExtraSampleDirection(t))
            samples.push_back(pointAt(t + kPi / 72.0));
    }
    return samples;
}

void CDrawArc::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    const std::vector<CVector2F> samples = SamplePoints();
    if (samples.empty()) {
        CArchiBase::GetExtents(minimum, maximum);
        return;
    }
    minimum = maximum = samples.front();
    for (const CVector2F& point : samples)
        TakeInPoint(minimum, maximum, point);
}

// Refills the display group, which the arc goes on owning. With fewer than two points the group
// comes back empty.
CCellCompo* CDrawArc::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    auto arc = std::make_unique<CCellArc>();
    applyPen(*arc);
    arc->Close = false;
    arc->SetAngles(startAngle, endAngle, nullptr, nullptr);
    // Assigned after SetAngles, so the cell ends up with exactly the stored angles.
    arc->Start = startAngle;
    arc->End = endAngle;

    const CVector2F size = radii() * 2.0;
    const CVector2F c = centre();
    CVector2F minimum;
    CVector2F maximum;
    GetExtents(minimum, maximum);
    auto select = std::make_unique<CCellPolySelect>();
    // The list repeats its first corner to close the selection box. Its points are scaled by the
    // same centre and size that the group is given below, so the two must change together.
    for (const CVector2F& corner :
         {minimum, CVector2F(minimum.x, maximum.y), maximum, CVector2F(maximum.x, minimum.y), minimum})
        select->Points.Add(UnitBoxPoint(corner, c, size));

    m_pDisplayGroup->SetOrigin(CVector2F());
    m_pDisplayGroup->AddChild(std::move(arc));
    m_pDisplayGroup->AddChild(std::move(select));
    m_pDisplayGroup->SetSize(size, 1);
    m_pDisplayGroup->SetOrigin(c);
    rebuildLivingChildren();
    return m_pDisplayGroup.get();
}

bool CDrawArc::CrossesPolyline(CPolylist2F* list)
{
    if (!list)
        return false;
    CPolylist2F samples;
    for (const CVector2F& point : SamplePoints())
        samples.AddPoint(point.x, point.y);
    // The caller's polyline may be another element's outline: reorient a copy.
    CPolylist2F other;
    other.Assign(*list);
    // Both lists are brought to the same running direction before they are compared.
    makeCounterClockwise(other);
    makeCounterClockwise(samples);
    return samples.CrossesPolyline(other, kRelationTolerance) != 0;
}

std::unique_ptr<CArchiBase> CDrawArc::Clone()
{
    auto copy = std::make_unique<CDrawArc>(*this);
    addChildClonesTo(*copy);
    return copy;
}

bool CDrawArc::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    transformOutline(sourceOrigin, targetOrigin, scale);
    transformChildren(sourceOrigin, targetOrigin, scale);
    return true;
}

// Turning the radius corner with the centre would alter the radii: an offset of (50, 30) turned by
// 90 degrees is (-30, 50), which radii() would read as 30 and 50. The offset is therefore saved
// before the centre moves and added back afterwards.
void CDrawArc::Rotate(const CVector2F& about, double angle)
{
    if (m_pOutline->GetCount() >= 2) {
        CVector2F* c = m_pOutline->GetAt(0);
        CVector2F* corner = m_pOutline->GetAt(1);
        const CVector2F offset = *corner - *c;
        *c = c->RotateAbout(about, angle);
        *corner = *c + offset;
        m_pOutline->RecomputeCorners();
    }
    for (auto position = GetHeadChildPosition(); position;)
        GetNextChild(position)->Rotate(about, angle);
}

void CDrawArc::mirrorPoints(CVector2F (*mirror)(const CVector2F&, const CVector2F&), const CVector2F& about)
{
    for (auto& point : *m_pOutline)
        if (point)
            *point = mirror(*point, about);
    m_pOutline->RecomputeCorners();
}

// An angle t becomes 360 - t, which reverses the running direction, so start and end swap to keep
// the arc counter-clockwise: 30 to 90 turns into 270 to 330.
void CDrawArc::MirrorHorizontal(const CVector2F& point)
{
    mirrorPoints(MirrorAcrossHorizontal, point);
    const double oldStart = startAngle;
    startAngle = 360.0 - endAngle;
    endAngle = 360.0 - oldStart;
    for (auto position = GetHeadChildPosition(); position;)
        GetNextChild(position)->MirrorHorizontal(point);
}

// Here t becomes 180 - t, again with the ends swapped: 30 to 90 turns into 90 to 150. A full
// circle from 0 to 360 gives -180 and 180; should normalising make these equal, SamplePoints still
// takes them as a full turn.
void CDrawArc::MirrorVertical(const CVector2F& point)
{
    mirrorPoints(MirrorAcrossVertical, point);
    const double oldStart = startAngle;
    startAngle = 180.0 - endAngle;
    endAngle = 180.0 - oldStart;
    NormalizeDegree(startAngle);
    NormalizeDegree(endAngle);
    for (auto position = GetHeadChildPosition(); position;)
        GetNextChild(position)->MirrorVertical(point);
}

// An arc shows the caption of a straight line.
std::unique_ptr<CPropertyDlg> CDrawArc::CreatePropertyDlg()
{
    return createLineDialog(0);
}

bool CDrawArc::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    return applyLineDialog(dialog);
}
