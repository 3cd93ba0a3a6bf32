/*
 * Draws one part of a stair and derives its steps and walking line from the outline corners, the
 * climbing angle and the kind. CountSteps turns the edge P0-P1 into a step count and step length,
 * which both the flight treads and the walking line use, while winder lines fan out from P0. The
 * counter passed by reference links the parts: a call goes on from the steps before it, so parts
 * must be visited in climbing order. Drawing advances it tread by tread and the walking line by
 * whole parts, so each pass needs its own counter, starting at 0.
 */
#include "CStairRect.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CStairCellBox.h"
#include "CStairPolyEx.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

const char* const kRecordTag = "CStairRect";
constexpr COLORREF kTreadColour = 0x000000;
// A COLORREF holds its bytes as 0x00BBGGRR, so this value is red, not blue.
constexpr COLORREF kTreadBrushColour = 0x0000FF;

CVector2F Midpoint(const CVector2F& a, const CVector2F& b)
{
    return CVector2F((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

CVector2F Along(double angle, double distance)
{
    return CVector2F(distance * std::cos(angle), distance * std::sin(angle));
}

} // namespace

KV_IMPLEMENT_SERIAL(CStairRect, CArchiBase, 3)

CStairRect::CStairRect(const CStairRect& other)
    : CArchiBase(other), m_dAngle(other.m_dAngle), m_nKind(other.m_nKind)
{
}

// --- record ---------------------------------------------------------------

void CStairRect::Serialize(CArchive& archive)
{
    // Both branches must keep the same field order, and the part's own record ends before the base
    // class adds its data.
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kRecordTag);
        ArchiveWriteDouble(archive, &m_dAngle);
        ArchiveWriteLong(archive, &m_nKind);
        ArchiveWriteString(archive, "END");
    } else {
        ArchiveCheckTag(archive, kRecordTag);
        ArchiveReadDouble(archive, &m_dAngle);
        ArchiveReadLong(archive, &m_nKind);
        ArchiveCheckEnd(archive, kRecordTag);
    }
    CArchiBase::Serialize(archive);
}

int CStairRect::GetArchiveSize()
{
    // Mirrors the storing branch of Serialize item by item; a field added there must be counted
    // here too.
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddDoubleSize(size);
    AddLongSize(size);
    AddStringSize(size, "END");
    return size + CArchiBase::GetArchiveSize();
}

// --- element interface --------------------------------------------------------

int CStairRect::GetType()
{
    return kTypeStairPart;
}

std::unique_ptr<CArchiBase> CStairRect::Clone()
{
    return std::make_unique<CStairRect>(*this);
}

bool CStairRect::Transform(const CVector2F&, const CVector2F&, const CVector2F&)
{
    return true;
}

void CStairRect::Rotate(const CVector2F& centre, double angle)
{
    CArchiBase::Rotate(centre, angle);
    // Flight treads advance along this angle, not along P0-P1, so it has to turn with the outline.
    // It is not wrapped to one turn, which sine and cosine do not mind.
    m_dAngle += angle;
}

CStairRect* CStairRect::CopyBase(CArchiBase* element)
{
    // Only the base part is taken over; the angle and the kind of this part stay as they were.
    CArchiBase::CopyFrom(element);
    return this;
}

CCellCompo* CStairRect::BuildShape()
{
    CCellCompo& group = *m_pDisplayGroup;
    // The group is kept between calls, so without this a second build would add its cells to the
    // old ones.
    group.RemoveAll();
    CStairCellBox box(*m_pOutline);
    group.AddChild(BuildOutlineCell(box));
    int counter = 0;
    BuildTreads(group, box, kNoOmission, counter);
    box.ApplyTo(group);
    return &group;
}

std::unique_ptr<CCellPoly> CStairRect::BuildOutlineCell(const CStairCellBox& box)
{
    // A part outside a stair has no fill to take: it is drawn unfilled.
    auto* stair = dynamic_cast<CStairPolyEx*>(m_pParent);
    bool fill = stair && stair->m_nFill == 1;
    COLORREF fillColour = stair ? static_cast<COLORREF>(stair->m_nFillColor) : 0xFFFFFF;
    return box.MakeOutline(m_pOutline->Values(), fill, fillColour);
}

// --- steps --------------------------------------------------------------------

bool CStairRect::isWinder() const
{
    return m_nKind == kStartWinder || m_nKind == kCornerWinder || m_nKind == kEndWinder;
}

int CStairRect::CountSteps(CVector2F* start, CVector2F* startOpposite, double* stepLength)
{
    std::vector<CVector2F> points = m_pOutline->Values();
    if (points.empty())
        return -1;
    if (start)
        *start = points[0];
    if (startOpposite && points.size() > 3)
        *startOpposite = points[3];
    double length = points.size() > 1 ? (points[1] - points[0]).Length() : 0.0;
    int steps = 0;
    if (m_nKind == kFlight) {
        // Adding 0.5 makes the cast below round to the nearest count: 2730 mm gives 9.5 and so 9
        // steps of about 303.3 mm.
        double treads = length * kTreadsPerMillimetre + 0.5;
        if (!std::isfinite(treads))
            return 0;
        // The limit is applied while the value is still a double, because casting one too large
        // for an int is undefined.
        steps = static_cast<int>(std::min(treads, static_cast<double>(kMaxFlightTreads)));
        // A flight shorter than half a tread still gets one step, which also keeps the division
        // below from dividing by zero.
        if (steps <= 0)
            steps = 1;
    } else if (isWinder()) {
        steps = kWinderTreads;
    } else {
        return 0;
    }
    if (stepLength)
        *stepLength = length / steps;
    return steps;
}

CStairRect::TreadStep CStairRect::nextTread(int omittedStep, int counter)
{
    if (omittedStep == kNoOmission)
        return TreadStep::Draw;
    // The counter holds the treads already passed, so it is one behind the step number. With step
    // 5 omitted, counters 0 to 3 draw, 4 gives the break and 5 or more stop.
    if (counter == omittedStep - 1)
        return TreadStep::Break;
    if (counter > omittedStep - 1)
        return TreadStep::Stop;
    return TreadStep::Draw;
}

void CStairRect::BuildTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter)
{
    if (isWinder())
        BuildWinderTreads(group, box, omittedStep, counter);
    else if (m_nKind == kFlight)
        BuildFlightTreads(group, box, omittedStep, counter);
}

void CStairRect::BuildFlightTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter)
{
    CVector2F start;
    CVector2F startOpposite;
    double length = 0.0;
    int steps = CountSteps(&start, &startOpposite, &length);
    for (int i = 1; i <= steps; ++i) {
        TreadStep step = nextTread(omittedStep, counter);
        if (step == TreadStep::Stop)
            return;
        if (step == TreadStep::Break) {
            // The break slants across the place of tread i: the P0 side lies half a step further
            // on, the P3 side half a step back. For i = 5 and 300 mm steps these are 1650 and 1350
            // mm, centred on 1500.
            AddBreakLine(group, box, start + Along(m_dAngle, (i + 0.5) * length),
                         startOpposite + Along(m_dAngle, (i - 0.5) * length), length);
            // Counting the break makes later parts see a counter past the omitted step and stop;
            // otherwise the next part would draw the break again.
            ++counter;
            return;
        }
        addTreadLine(group, box, start + Along(m_dAngle, i * length),
                     startOpposite + Along(m_dAngle, i * length));
        ++counter;
    }
}

void CStairRect::BuildWinderTreads(CCellCompo& group, const CStairCellBox& box, int omittedStep, int& counter)
{
    std::vector<CVector2F> p = m_pOutline->Values();
    if (p.size() < 4)
        return;
    // The far ends run round the square from the P1 side to P3, so the third line is the edge
    // P0-P3 where the winder is left.
    const CVector2F farPoints[kWinderTreads] = {Midpoint(p[1], p[2]), Midpoint(p[2], p[3]), p[3]};
    // One tread at three to 910 mm, since a fan has no constant step length to take the height
    // from.
    constexpr double kBreakHeight = 910.0 / 3.0;
    for (const CVector2F& farPoint : farPoints) {
        TreadStep step = nextTread(omittedStep, counter);
        if (step == TreadStep::Stop)
            return;
        ++counter;
        if (step == TreadStep::Break) {
            AddBreakLine(group, box, p[0], farPoint, kBreakHeight);
            return;
        }
        addTreadLine(group, box, p[0], farPoint);
    }
}

void CStairRect::addTreadLine(CCellCompo& group, const CStairCellBox& box, const CVector2F& a,
                              const CVector2F& b)
{
    group.AddChild(box.MakePolyline({a, b}, kTreadColour, kTreadBrushColour));
}

std::vector<CVector2F> CStairRect::MakeBreakPoints(const CVector2F& a, const CVector2F& b, double height)
{
    constexpr double pi = std::numbers::pi;
    // The zigzag leaves the line at one third and returns at two thirds, swinging half the height
    // to each side. From (0,0) to (900,0) with height 300 it passes (300,0), (300,-150), (600,150)
    // and (600,0).
    double third = (b - a).Length() / 3.0;
    double t = std::atan2(b.y - a.y, b.x - a.x);
    CVector2F z1 = a + Along(t, third);
    CVector2F z2 = z1 + Along(t + 1.5 * pi, height / 2.0);
    CVector2F z4 = b + Along(t + pi, third);
    CVector2F z3 = z4 + Along(t + 0.5 * pi, height / 2.0);
    return {a, z1, z2, z3, z4, b};
}

void CStairRect::AddBreakLine(CCellCompo& group, const CStairCellBox& box, const CVector2F& a,
                              const CVector2F& b, double height)
{
    group.AddChild(box.MakePolyline(MakeBreakPoints(a, b, height), kTreadColour, kTreadBrushColour));
}

// --- centre and walking lines ---------------------------------------------------

bool CStairRect::SplitPoints(const std::vector<CVector2F>& points, std::vector<CVector2F>& sideA,
                             std::vector<CVector2F>& sideB)
{
    if (points.size() < 4)
        return false;
    size_t half = points.size() / 2;
    sideA.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(half));
    // Reading from the back pairs facing points: six points give A = P0, P1, P2 and B = P5, P4,
    // P3.
    sideB.assign(points.rbegin(), points.rbegin() + static_cast<std::ptrdiff_t>(half));
    return true;
}

bool CStairRect::SplitOutline(std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB)
{
    return SplitPoints(m_pOutline->Values(), sideA, sideB);
}

bool CStairRect::GetCentrePoints(std::vector<CVector2F>& points)
{
    std::vector<CVector2F> p = m_pOutline->Values();
    if (isWinder()) {
        if (p.size() < 4)
            return false;
        for (int i = 1; i <= 3; ++i)
            points.push_back(Midpoint(p[0], p[static_cast<size_t>(i)]));
        return true;
    }
    // An unknown kind adds no points but is not a failure.
    if (m_nKind != kFlight)
        return true;
    std::vector<CVector2F> sideA;
    std::vector<CVector2F> sideB;
    if (!SplitPoints(p, sideA, sideB))
        return false;
    for (size_t i = 0; i < sideA.size(); ++i)
        points.push_back(Midpoint(sideA[i], sideB[i]));
    return true;
}

void CStairRect::GetWalkingPoints(std::vector<CVector2F>& points, int omittedStep, int& counter)
{
    if (omittedStep == kNoOmission) {
        GetCentrePoints(points);
        return;
    }
    CVector2F start;
    CVector2F startOpposite;
    double length = 0.0;
    int steps = CountSteps(&start, &startOpposite, &length);
    if (steps <= 0)
        return;
    // Advanced before any cut, so parts beyond the omitted step still count.
    counter += steps;
    // The cut leaves the omitted step minus the steps before this part. With step 5 omitted and 3
    // steps before a flight of 4, the counter becomes 7 and 4 - 7 + 5 = 2 steps are kept; zero or
    // less means the part lies wholly beyond the cut.
    int kept = omittedStep < counter ? steps - counter + omittedStep : steps;
    if (kept <= 0)
        return;
    if (m_nKind == kFlight) {
        CVector2F middle = Midpoint(start, startOpposite);
        points.push_back(middle);
        points.push_back(middle + Along(m_dAngle, kept * length));
    } else if (isWinder()) {
        getWinderWalkingPoints(points, kept);
    }
}

void CStairRect::getWinderWalkingPoints(std::vector<CVector2F>& points, int keptSteps)
{
    std::vector<CVector2F> p = m_pOutline->Values();
    if (p.size() < 4)
        return;
    // Corners already passed come first: P1 for one kept step, P1 and P2 for two or three.
    size_t last = std::min(static_cast<size_t>(keptSteps), p.size() - 2);
    for (size_t i = 1; i <= last; ++i)
        points.push_back(Midpoint(p[0], p[i]));
    size_t k = static_cast<size_t>(keptSteps);
    // This is the far end of the last kept tread, as in BuildWinderTreads, so the line stops at
    // the middle of that tread. With all three steps kept the points equal those of
    // GetCentrePoints.
    CVector2F farPoint = keptSteps == kWinderTreads || k + 1 >= p.size() ? p[3] : Midpoint(p[k], p[k + 1]);
    points.push_back(Midpoint(p[0], farPoint));
}
