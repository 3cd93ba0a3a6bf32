#include "CWallEx.h"

#include "ArchiveEncoding.h"
#include "CArchiBaseEx.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellWall.h"
#include "CPointPtrArray.h"
#include "CRoomFinish.h"
#include "CSettingsHost.h"
#include "CStoryData.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "IRoomPlacement.h"
#include "WallEndIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr const char* kRecordTag = "CWallEx";
// Points closer than this are the same point.
constexpr double kSamePoint = 0.1;
// A wall shorter than this, or with the ends of another wall within it, is invalid.
constexpr double kValidityDistance = CWallEx::kShortestWall;
static_assert(kValidityDistance == WallEndIndex::kSameEnd, "the end index finds the walls reading drops");
// How far from the centre line the room on a side is looked for: inside the
// body of any wall whose half on that side is thicker.
constexpr double kRoomProbeDistance = 12.0;
// Directions within this many degrees count as parallel.
constexpr double kParallelDegrees = 5.0;
// Thinner halves would not show; the drawing uses at least this.
constexpr double kThinnestDrawnHalf = 5.0;
// The room types in which a wall crossing the room is not inside it.
constexpr const char* kOpenRoomTypes[] = {"ポーチ",
                                          "土地",
                                          IRoomPlacement::kLoftTypeName,
                                          CWallEx::kConcreteFrameRoom,
                                          CWallEx::kVerandaRoom,
                                          CWallEx::kBalconyRoom};

constexpr int kNullPenStyle = 5;
constexpr int kSolidStyle = 0;
constexpr int kCopyRop = 13;

CVector2F unitAt(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

std::string roomTypeName(CArchiBase* room)
{
    if (auto* placement = dynamic_cast<IRoomPlacement*>(room))
        return placement->GetRoomTypeName();
    return room ? room->GetName() : std::string();
}

bool isVerandaOrBalcony(const std::string& name)
{
    return name == CWallEx::kVerandaRoom || name == CWallEx::kBalconyRoom;
}

// The line without the cuts next to a run that stays short, judged against
// the cuts kept so far and the next one.
std::vector<CVector2F>
withoutCutsBesideShortRuns(const std::vector<CVector2F>& points,
                           const std::function<bool(const CVector2F&, const CVector2F&)>& staysShort)
{
    std::vector<CVector2F> kept = {points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (!staysShort(kept.back(), points[i]) && !staysShort(points[i], points[i + 1]))
            kept.push_back(points[i]);
    kept.push_back(points.back());
    return kept;
}

} // namespace

KV_IMPLEMENT_SERIAL(CWallEx, CArchiBase, 3)

CWallEx::CWallEx()
    : m_nStartExtension(CSettingsHost::Current().GetWallThickR()),
      m_nEndExtension(CSettingsHost::Current().GetWallThickL()),
      m_nThickness1(CSettingsHost::Current().GetWallThickR()),
      m_nThickness2(CSettingsHost::Current().GetWallThickL()), m_pFinish1(std::make_unique<CRoomFinish>()),
      m_pFinish2(std::make_unique<CRoomFinish>()), m_nColor(CSettingsHost::Current().GetWallColor()),
      m_pSolidBodyGroup(std::make_unique<CCellCompo>())
{
    m_pOutline->closed = 0;
    m_strName = "壁";
}

CWallEx::CWallEx(const CWallEx& other)
    : CArchiBase(other), IWallPlacement(other), m_nStartExtension(other.m_nStartExtension),
      m_nEndExtension(other.m_nEndExtension), m_nExteriorWord(other.m_nExteriorWord),
      m_nKindWord(other.m_nKindWord), m_nHeight0(other.m_nHeight0), m_nHeight1(other.m_nHeight1),
      m_nThickness1(other.m_nThickness1), m_nThickness2(other.m_nThickness2),
      m_nSecondValue0(other.m_nSecondValue0), m_nSecondValue1(other.m_nSecondValue1),
      m_nReserved(other.m_nReserved), m_pFinish1(std::make_unique<CRoomFinish>(*other.m_pFinish1)),
      m_pFinish2(std::make_unique<CRoomFinish>(*other.m_pFinish2)), m_nReserved2(other.m_nReserved2),
      m_nReserved3(other.m_nReserved3), m_nColor(other.m_nColor),
      m_pSolidBodyGroup(std::make_unique<CCellCompo>())
{
}

CWallEx::~CWallEx() = default;

const char* CWallEx::KindName(int kind)
{
    static constexpr const char* kNames[] = {"普通壁", "垂れ壁", "腰壁", "垂れ腰壁", "斜め壁", "ＲＣ壁"};
    return kind >= 0 && kind < static_cast<int>(std::size(kNames)) ? kNames[kind] : "";
}

std::unique_ptr<CArchiBase> CWallEx::Clone()
{
    return std::make_unique<CWallEx>(*this);
}

// --- record ---------------------------------------------------------------

void CWallEx::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeRecord(archive);
    else
        readRecord(archive);
    m_pFinish1->Serialize(archive);
    m_pFinish2->Serialize(archive);
    CArchiBase::Serialize(archive);
}

void CWallEx::writeRecord(CArchive& archive)
{
    ArchiveWriteString(archive, kRecordTag);
    for (int* field : {&m_nExteriorWord, &m_nKindWord, &m_nHeight0, &m_nHeight1, &m_nThickness1,
                       &m_nThickness2, &m_nSecondValue0, &m_nSecondValue1, &m_nReserved, &m_nReserved2,
                       &m_nReserved3, &m_nStartExtension, &m_nEndExtension, &m_nColor})
        ArchiveWriteLong(archive, field);
    ArchiveWriteString(archive, "END");
}

void CWallEx::readRecord(CArchive& archive)
{
    ArchiveCheckTag(archive, kRecordTag);
    for (int* field :
         {&m_nExteriorWord, &m_nKindWord, &m_nHeight0, &m_nHeight1, &m_nThickness1, &m_nThickness2,
          &m_nSecondValue0, &m_nSecondValue1, &m_nReserved, &m_nReserved2, &m_nReserved3})
        ArchiveReadLong(archive, field);
    if (archive.GetFileVersion() >= kExtensionFormat) {
        ArchiveReadLong(archive, &m_nStartExtension);
        ArchiveReadLong(archive, &m_nEndExtension);
        ArchiveReadLong(archive, &m_nColor);
    } else {
        // Older walls reached past their ends by their own half thicknesses.
        m_nStartExtension = m_nThickness1;
        m_nEndExtension = m_nThickness2;
    }
    ArchiveCheckEnd(archive, kRecordTag);
}

int CWallEx::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    for (int i = 0; i < 14; ++i)
        AddLongSize(size);
    AddStringSize(size, "END");
    return size + m_pFinish1->GetArchiveSize() + m_pFinish2->GetArchiveSize() + CArchiBase::GetArchiveSize();
}

// --- ends and plain fields ----------------------------------------------------

bool CWallEx::GetEndPoints(CVector2F& start, CVector2F& end)
{
    return GetEnds(&start, &end);
}

void CWallEx::GetMidPoint(CVector2F* out)
{
    CVector2F start, end;
    if (out && GetEnds(&start, &end))
        *out = (start + end) * 0.5;
}

bool CWallEx::GetStartPoint(CVector2F* out)
{
    const CVector2F* start = m_pOutline->GetAt(0);
    if (!out || !start)
        return false;
    *out = *start;
    return true;
}

bool CWallEx::GetEndPoint(CVector2F* out)
{
    const CVector2F* end = m_pOutline->GetAt(1);
    if (!out || !end)
        return false;
    *out = *end;
    return true;
}

bool CWallEx::GetEnds(CVector2F* start, CVector2F* end)
{
    const CVector2F* first = m_pOutline->GetAt(0);
    const CVector2F* second = m_pOutline->GetAt(1);
    if (!start || !end || !first || !second)
        return false;
    *start = *first;
    *end = *second;
    return true;
}

void CWallEx::SetWallKind(int kind)
{
    m_nKindWord = (m_nKindWord & kKindFlag) ? (kind | kKindFlag) : kind;
}

void CWallEx::SetExterior(bool on)
{
    if (on)
        m_nExteriorWord |= kExteriorBit;
    else
        m_nExteriorWord = 0;
}

int CWallEx::GetHeightAt(int index)
{
    if (index == 0)
        return m_nHeight0;
    if (index == 1)
        return m_nHeight1;
    return 0;
}

void CWallEx::SetHeightAt(int value, int index)
{
    if (index == 0)
        m_nHeight0 = value;
    else if (index == 1)
        m_nHeight1 = value;
}

void CWallEx::SetHeight(int value)
{
    m_nHeight0 = value;
    m_nHeight1 = value;
}

void CWallEx::SetThicknesses(int half1, int half2)
{
    m_nThickness1 = half1;
    m_nThickness2 = half2;
}

// --- sides --------------------------------------------------------------------

bool CWallEx::GetLeftNormal(CVector2F* out)
{
    CVector2F start, end;
    if (!out || !GetEnds(&start, &end))
        return false;
    CVector2F normal(start.y - end.y, end.x - start.x);
    double length = normal.Length();
    // Equal ends give no direction; dividing would spread NaN through the callers.
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    *out = normal / length;
    return true;
}

CRoomFinish* CWallEx::GetFinishFacing(const CVector2F& point)
{
    CVector2F start, normal;
    if (GetStartPoint(&start) && GetLeftNormal(&normal)) {
        CVector2F relative = point - start;
        if (relative.x * normal.x + relative.y * normal.y > 0.0)
            return m_pFinish1.get();
    }
    return m_pFinish2.get();
}

bool CWallEx::GetNormalAwayFrom(CVector2F* out, const CVector2F& point)
{
    CVector2F start, end;
    if (!out || !GetEnds(&start, &end))
        return true;
    CVector2F normal = GetFinishFacing(point) == m_pFinish1.get()
                           ? CVector2F(end.y - start.y, start.x - end.x)
                           : CVector2F(start.y - end.y, end.x - start.x);
    if (normal.Length() >= kSamePoint)
        normal /= normal.Length();
    *out = normal;
    return true;
}

double CWallEx::GetFaceDistance(const CVector2F& point)
{
    double half = GetFinishFacing(point) == m_pFinish1.get() ? m_nThickness1 : m_nThickness2;
    return m_pOutline->DistanceToPoint(point, false) - half;
}

CArchiBase* CWallEx::GetRoom1()
{
    return roomOnSide(1);
}

CArchiBase* CWallEx::GetRoom2()
{
    return roomOnSide(2);
}

bool CWallEx::HasSameRoomBothSides()
{
    return GetRoom1() == GetRoom2();
}

CArchiBaseEx* CWallEx::storyHouse()
{
    CStoryData* story = GetStory();
    return story ? dynamic_cast<CArchiBaseEx*>(story->GetHouse()) : nullptr;
}

CArchiBase* CWallEx::roomOnSide(int side)
{
    CArchiBaseEx* house = storyHouse();
    CVector2F start, end;
    if (!house || !GetEnds(&start, &end))
        return nullptr;
    CVector2F normal(start.y - end.y, end.x - start.x);
    if (normal.Length() < kSamePoint)
        return nullptr;
    normal /= normal.Length();
    CVector2F probe = (start + end) * 0.5 + normal * (side == 1 ? kRoomProbeDistance : -kRoomProbeDistance);
    CPolylist2F pick;
    pick.AddPoint(probe.x, probe.y);
    HouseElementIndex::Query query = HouseElementIndex::Near(probe, 0.0);
    query.story = GetStory();
    query.type = [](int type) { return type == kTypeRoom; };
    std::vector<CArchiBase*> rooms = HouseElementIndex::AliveChildren(*house, query);
    // The last matching room among the house's elements is the one on top.
    for (auto room = rooms.rbegin(); room != rooms.rend(); ++room)
        if ((*room)->ContainsPolyline(&pick))
            return *room;
    return nullptr;
}

void CWallEx::UpdateKindFromRooms()
{
    CArchiBase* room1 = GetRoom1();
    CArchiBase* room2 = GetRoom2();
    auto ordinaryUnlessWaist = [this] {
        if (GetWallKind() != kWaist)
            SetWallKind(kOrdinary);
    };
    if (room1) {
        std::string name = roomTypeName(room1);
        if (name == kConcreteFrameRoom) {
            SetWallKind(kConcrete);
        } else if (isVerandaOrBalcony(name) && !room2) {
            SetWallKind(kWaist);
            return;
        } else {
            ordinaryUnlessWaist();
        }
    }
    if (room2) {
        std::string name = roomTypeName(room2);
        if (name == kConcreteFrameRoom)
            SetWallKind(kConcrete);
        else if (isVerandaOrBalcony(name) && !room1)
            SetWallKind(kWaist);
        else
            ordinaryUnlessWaist();
    }
}

// --- outline and relations ------------------------------------------------------

void CWallEx::MakeOutline(CPointPtrArray& points, int mode)
{
    CVector2F start, end;
    if (!GetEnds(&start, &end))
        return;
    double angle = GetDirectionAngle(start, end);
    CVector2F left = unitAt(angle + std::numbers::pi / 2) * m_nThickness1;
    CVector2F right = unitAt(angle + 3 * std::numbers::pi / 2) * m_nThickness2;
    if (mode == 1) {
        double reach = (m_nStartExtension + m_nEndExtension) * 0.5;
        start += unitAt(angle + std::numbers::pi) * reach;
        end += unitAt(angle) * reach;
    }
    for (const CVector2F& corner : {start + left, end + left, end + right, start + right, start + left})
        points.Add(corner);
}

void CWallEx::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    CVector2F start, end;
    if (!GetEnds(&start, &end))
        return;
    double angle = GetDirectionAngle(start, end);
    CVector2F back = start + unitAt(angle + std::numbers::pi) * m_nStartExtension;
    CVector2F ahead = end + unitAt(angle) * m_nEndExtension;
    CVector2F left = unitAt(angle + std::numbers::pi / 2) * m_nThickness1;
    CVector2F right = unitAt(angle + 3 * std::numbers::pi / 2) * m_nThickness2;
    // All four corners: with unequal halves two opposite corners would miss
    // the thicker side and fitting the view would clip the wall.
    const CVector2F corners[] = {back + left, ahead + left, ahead + right, back + right};
    minimum = maximum = corners[0];
    for (const CVector2F& corner : corners) {
        minimum = CVector2F(std::min(minimum.x, corner.x), std::min(minimum.y, corner.y));
        maximum = CVector2F(std::max(maximum.x, corner.x), std::max(maximum.y, corner.y));
    }
}

bool CWallEx::IntersectOutline(const CVector2F& p, CVector2F& q, double angle, int mode)
{
    q = CVector2F(0.0, 0.0);
    CPointPtrArray ring;
    MakeOutline(ring, mode);
    if (ring.GetSize() < 5)
        return false;
    CVector2F probeEnd = p + unitAt(angle) * GetThickness();
    bool crossed = false;
    for (int i = 0; i < 4; ++i) {
        CVector2F crossing;
        // Touching a corner is no crossing of the body.
        if (IntersectSegments(crossing, *ring[i], *ring[i + 1], p, probeEnd) == kSegmentsCross &&
            crossing != *ring[i] && crossing != *ring[i + 1]) {
            q = crossing;
            crossed = true;
        }
    }
    return crossed;
}

namespace {

// The two directions in degrees differ by less than the limit, either way round.
bool isAlongDegrees(double a, double b)
{
    double difference = a * 180.0 / std::numbers::pi - b * 180.0 / std::numbers::pi;
    NormalizeDegree(difference);
    return std::fabs(difference) < kParallelDegrees || std::fabs(difference - 180.0) < kParallelDegrees ||
           std::fabs(difference - 360.0) < kParallelDegrees;
}

} // namespace

bool CWallEx::IsParallelTo(CVector2F a, CVector2F b)
{
    CVector2F start, end;
    if (!GetEnds(&start, &end))
        return false;
    return isAlongDegrees(GetDirectionAngle(a, b), GetDirectionAngle(start, end));
}

bool CWallEx::IsPerpendicularTo(CVector2F a, CVector2F b)
{
    CVector2F start, end;
    if (!GetEnds(&start, &end))
        return false;
    return isAlongDegrees(GetDirectionAngle(a, b) + std::numbers::pi / 2, GetDirectionAngle(start, end));
}

void CWallEx::CollectAligned(CVector2F& start, CVector2F& end)
{
    start = end = CVector2F(0.0, 0.0);
    if (!GetEnds(&start, &end))
        return;
    if (!storyHouse())
        return;
    bool vertical = std::fabs(start.x - end.x) < kSamePoint;
    if (!vertical && std::fabs(start.y - end.y) >= kSamePoint)
        return;
    std::vector<CArchiBase*> run{this};
    while (growRun(start, end, vertical, run)) {
    }
    while (growRun(end, start, vertical, run)) {
    }
}

// Moves `moving` to the far end of one more wall joined to it on the run's
// line; false when no wall adds to the run.
bool CWallEx::growRun(CVector2F& moving, const CVector2F& fixed, bool vertical, std::vector<CArchiBase*>& run)
{
    CArchiBaseEx* house = storyHouse();
    int storyNumber = GetStory()->m_nNumber;
    for (auto& child : *house->GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        if (!wall || wall->IsErased() || std::find(run.begin(), run.end(), wall) != run.end() ||
            !wall->GetStory() || wall->GetStory()->m_nNumber != storyNumber)
            continue;
        CVector2F first, second;
        if (!wall->GetEnds(&first, &second))
            continue;
        CVector2F far;
        if (first == moving)
            far = second;
        else if (second == moving)
            far = first;
        else
            continue;
        bool onLine =
            vertical ? std::fabs(far.x - fixed.x) < kSamePoint : std::fabs(far.y - fixed.y) < kSamePoint;
        if (onLine) {
            moving = far;
            run.push_back(wall);
            return true;
        }
    }
    return false;
}

bool CWallEx::IsTooShort(const CVector2F& start, const CVector2F& end)
{
    return (end - start).Length() < kValidityDistance;
}

bool CWallEx::IsValid()
{
    CVector2F start, end;
    if (!GetEnds(&start, &end) || IsTooShort(start, end))
        return false;
    return !hasDuplicateOnStory();
}

// Another alive wall of the story with the same two ends, in either direction.
bool CWallEx::hasDuplicateOnStory()
{
    CArchiBaseEx* house = storyHouse();
    CVector2F start, end;
    if (!house || !GetEnds(&start, &end))
        return false;
    if (WallEndIndex* index = WallEndIndex::Active()) {
        bool indexed = false;
        const bool duplicate = index->HasDuplicate(*house, *this, start, end, indexed);
        if (indexed)
            return duplicate;
    }
    for (auto& child : *house->GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        CVector2F r, q;
        if (!wall || wall == this || !wall->IsAlive() || wall->GetStory() != GetStory() ||
            !wall->GetEnds(&r, &q))
            continue;
        if (WallEndIndex::SameEnds(start, end, r, q))
            return true;
    }
    return false;
}

bool CWallEx::HasMiddlePoints()
{
    return m_pOutline->GetCount() > 2;
}

std::unique_ptr<CArchiBase> CWallEx::CloneStraight()
{
    std::vector<CVector2F> points = m_pOutline->Values();
    if (points.size() < 2)
        return nullptr;
    auto run = std::make_unique<CWallEx>(*this);
    run->replaceOutlinePoints({points[points.size() - 2], points.back()});
    run->m_pOutline->RecomputeCorners();
    points.pop_back();
    replaceOutlinePoints(points);
    m_pOutline->RecomputeCorners();
    return run;
}

bool CWallEx::MergeOutlineInto(CArchiBase* element)
{
    if (!element)
        return true;
    CPolylist2F merged;
    element->CopyPointsTo(&merged);
    m_pOutline->closed = 0;
    if (element->GetType() == kTypeWall)
        merged.closed = 0;
    // A placed wall a hair beside this one along its line (a copy turned or
    // pasted off the grid) cuts it as one exactly on its line would.
    const bool inLine = element->GetType() == kTypeWall && RunsInLine(*m_pOutline, merged);
    if (element->GetType() == kTypeRoom) {
        // A room's edge crossing the wall between the wall's ends cuts it there
        // too, so that the part inside the room can go.
        m_pOutline->InsertAllCrossings(merged, kSamePoint);
    } else if (inLine) {
        // A point on the line already stays as it is.
        auto onto = [](const CVector2F& point, const std::vector<CVector2F>& line) {
            const CVector2F foot = ProjectOntoLine(point, line.front(), line.back());
            return (point - foot).Length() < kSamePoint ? point : foot;
        };
        const std::vector<CVector2F> own = m_pOutline->Values();
        const std::vector<CVector2F> placed = merged.Values();
        for (const CVector2F& point : placed)
            m_pOutline->InsertPointOnOutline(onto(point, own), kSamePoint);
        for (const CVector2F& point : own)
            merged.InsertPointOnOutline(onto(point, placed), kSamePoint);
    } else {
        for (const CVector2F& point : merged.Values())
            m_pOutline->InsertPointOnOutline(point, kSamePoint);
        for (const CVector2F& point : m_pOutline->Values())
            merged.InsertPointOnOutline(point, kSamePoint);
    }
    // A sliver of this wall goes when it lies inside the placed room or along
    // the placed wall; nothing takes one of the placed wall away. A sliver
    // across a room's edge a hair from its end has its middle beside the
    // corner where that edge meets the next one, which is on the edge too.
    const bool placedIsRoom = element->GetType() == kTypeRoom;
    const double alongPlaced = inLine ? kInLine : kSamePoint;
    DropCutsLeavingShortRuns(
        *m_pOutline, [&merged, placedIsRoom, alongPlaced](const CVector2F& a, const CVector2F& b) {
            const CVector2F middle = (a + b) / 2.0;
            const bool onPlaced =
                merged.IsPointOnOutline(middle, alongPlaced) || merged.HasVertexNear(middle, alongPlaced);
            return placedIsRoom ? !onPlaced && merged.IsPointInside(middle, kSamePoint) : onPlaced;
        });
    if (!placedIsRoom)
        DropCutsLeavingShortRuns(merged, [](const CVector2F&, const CVector2F&) { return false; });
    element->GetOutline()->Assign(merged);
    return true;
}

CVector2F CWallEx::ProjectOntoLine(const CVector2F& point, const CVector2F& a, const CVector2F& b)
{
    // Along an axis the foot keeps the point's own coordinate exactly.
    if (a.x == b.x && a.y != b.y)
        return {a.x, point.y};
    if (a.y == b.y && a.x != b.x)
        return {point.x, a.y};
    const CVector2F direction = b - a;
    const double squared = direction.Dot(direction);
    if (squared <= 0.0)
        return a;
    return a + direction * ((point - a).Dot(direction) / squared);
}

bool CWallEx::RunsInLine(const CPolylist2F& first, const CPolylist2F& second)
{
    const std::vector<CVector2F> one = first.Values();
    const std::vector<CVector2F> other = second.Values();
    if (one.size() < 2 || other.size() < 2 || IsTooShort(one.front(), one.back()) ||
        IsTooShort(other.front(), other.back()))
        return false;
    auto nearLineOf = [](const std::vector<CVector2F>& points, const std::vector<CVector2F>& line) {
        return std::all_of(points.begin(), points.end(), [&line](const CVector2F& point) {
            return (point - ProjectOntoLine(point, line.front(), line.back())).Length() < kInLine;
        });
    };
    return nearLineOf(one, other) && nearLineOf(other, one);
}

// A cut closer to an end or to the next cut than the shortest wall a drawing
// keeps would leave a sliver of wall, which reading drops: the line is not cut
// there, unless `takenAway` says the sliver goes. Dropping a cut joins two
// runs, and the one it joins may still be a sliver that stays, as where a
// room's corner clips a wall a few millimetres from its end: the line is
// walked again until every run keeps.
void CWallEx::DropCutsLeavingShortRuns(
    CPolylist2F& line, const std::function<bool(const CVector2F&, const CVector2F&)>& takenAway)
{
    const std::vector<CVector2F> points = line.Values();
    auto staysShort = [&](const CVector2F& a, const CVector2F& b) {
        return IsTooShort(a, b) && !takenAway(a, b);
    };
    std::vector<CVector2F> kept = points;
    for (size_t before = 0; kept.size() > 2 && kept.size() != before;) {
        before = kept.size();
        kept = withoutCutsBesideShortRuns(kept, staysShort);
    }
    if (kept.size() == points.size())
        return;
    line.DeleteAllPoints();
    for (const CVector2F& point : kept)
        line.AddPoint(point.x, point.y);
}

// A wall lies on a polyline along one of its edges, or along a straight run
// of edges from end to end: a neighbour's corner splits a room's edge at a
// point of its outline, and the wall along the whole edge is still the room's.
bool CWallEx::IsOnPolyline(CPolylist2F* list)
{
    return RunsAlongAnEdgeOf(list, kSamePoint);
}

bool CWallEx::RunsAlongAnEdgeOf(CPolylist2F* list, double reach)
{
    CVector2F start, end;
    if (!list || !GetEnds(&start, &end))
        return false;
    const std::vector<CVector2F> points = list->Values();
    const size_t count = points.size();
    auto same = [reach](const CVector2F& a, const CVector2F& b) { return (a - b).Length() < reach; };
    // Whether the points from `from` on, `step` at a time, lie on the wall
    // until one is its other end.
    auto runsToOtherEnd = [&](size_t from, const CVector2F& otherEnd, size_t step) {
        for (size_t walked = 1, i = (from + step) % count; walked < count; ++walked, i = (i + step) % count) {
            if (same(points[i], otherEnd))
                return true;
            if (DistanceToSegment(points[i], start, end) >= reach)
                return false;
        }
        return false;
    };
    for (size_t i = 0; i < count; ++i)
        if (same(points[i], start) && (runsToOtherEnd(i, end, 1) || runsToOtherEnd(i, end, count - 1)))
            return true;
    return false;
}

bool CWallEx::IsOnElement(CArchiBase* other)
{
    return other && IsOnPolyline(other->GetOutline());
}

// A wall's outline is its centre line, which holds no area: another wall lies
// in it when both of its ends lie on that line, the ends included. While a
// merge has split the line at middle points, each of its runs counts.
bool CWallEx::ContainsElement(CArchiBase* other)
{
    auto* wall = dynamic_cast<CWallEx*>(other);
    if (!wall)
        return CArchiBase::ContainsElement(other);
    CVector2F otherStart, otherEnd;
    if (!wall->GetEnds(&otherStart, &otherEnd))
        return false;
    const std::vector<CVector2F> line = m_pOutline->Values();
    auto onLine = [&line](const CVector2F& point) {
        for (size_t i = 1; i < line.size(); ++i)
            if (DistanceToSegment(point, line[i - 1], line[i]) < kRelationTolerance)
                return true;
        return false;
    };
    return line.size() >= 2 && onLine(otherStart) && onLine(otherEnd);
}

bool CWallEx::CrossesElement(CArchiBase* other)
{
    if (!other)
        return false;
    CVector2F start, end;
    if (other->GetType() == kTypeRoom)
        return GetEnds(&start, &end) && other->GetOutline()->IsCrossedBySegment(start, end, kSamePoint) != 0;
    if (CArchiBase::CrossesElement(other))
        return true;
    auto* wall = dynamic_cast<CWallEx*>(other);
    if (!wall)
        return false;
    CVector2F otherStart, otherEnd;
    if (wall->GetEnds(&otherStart, &otherEnd) &&
        (m_pOutline->IsPointOnOutline(otherStart, kRelationTolerance) ||
         m_pOutline->IsPointOnOutline(otherEnd, kRelationTolerance)))
        return true;
    return GetEnds(&start, &end) && (wall->GetOutline()->IsPointOnOutline(start, kRelationTolerance) ||
                                     wall->GetOutline()->IsPointOnOutline(end, kRelationTolerance));
}

bool CWallEx::runsInside(const CPolylist2F& outline) const
{
    const std::vector<CVector2F> line = m_pOutline->Values();
    for (size_t i = 1; i < line.size(); ++i)
        if (!outline.IsPointInside((line[i - 1] + line[i]) * 0.5, kSamePoint))
            return false;
    return true;
}

bool CWallEx::IsInsideElement(CArchiBase* other)
{
    if (!other)
        return false;
    if (other->GetType() != kTypeRoom)
        return CArchiBase::IsInsideElement(other);
    if (m_pOutline->GetCount() < 2)
        return false;
    CVector2F middle;
    GetMidPoint(&middle);
    CPolylist2F* roomOutline = other->GetOutline();
    // A wall along the room's boundary separates it from its neighbour.
    if (roomOutline->IsPointOnOutline(middle, kSamePoint))
        return false;
    // Ends on the room's edges leave a wall across a notch of the room outside
    // it: each run's middle tells.
    if (CArchiBase::IsInsideElement(other))
        return runsInside(*roomOutline);
    if (!roomOutline->IsPointInside(middle, kSamePoint))
        return false;
    std::string name = roomTypeName(other);
    return std::none_of(std::begin(kOpenRoomTypes), std::end(kOpenRoomTypes),
                        [&](const char* open) { return name == open; });
}

bool CWallEx::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    std::vector<CVector2F> points = m_pOutline->Values();
    for (CVector2F& p : points)
        p = CVector2F((p.x - sourceOrigin.x) * scale.x + targetOrigin.x,
                      (p.y - sourceOrigin.y) * scale.y + targetOrigin.y);
    replaceOutlinePoints(points);
    m_pOutline->RecomputeCorners();
    return true;
}

// --- drawing --------------------------------------------------------------------

CWallEx::BodyBox CWallEx::extendedCentreBox(const CVector2F& start, const CVector2F& end) const
{
    double angle = GetDirectionAngle(start, end);
    CVector2F back = start + unitAt(angle + std::numbers::pi) * m_nStartExtension;
    CVector2F ahead = end + unitAt(angle) * m_nEndExtension;
    return {CVector2F(std::min(back.x, ahead.x), std::min(back.y, ahead.y)),
            CVector2F(std::max(back.x, ahead.x), std::max(back.y, ahead.y))};
}

std::unique_ptr<CCellWall> CWallEx::makeBodyCell(const CVector2F& start, const CVector2F& end) const
{
    auto body = std::make_unique<CCellWall>();
    double left = std::max<double>(m_nThickness1, kThinnestDrawnHalf);
    double right = std::max<double>(m_nThickness2, kThinnestDrawnHalf);
    body->SetThickness(right, left);
    body->SetType(CCellPrim::kLine);
    body->SetRop(kCopyRop);
    body->SetStartFromPoints(start, end);
    return body;
}

void CWallEx::styleDisplayBody(CCellWall& body) const
{
    switch (m_nKindWord & 0xFFFF) {
    case kHanging:
    case kWaist:
        body.Pen = MakePen(kNullPenStyle, 1, 0x000000);
        body.Brush = MakeSolidBrush(0xFFFFFF);
        break;
    case kHangingWaist:
        body.Pen = MakePen(kNullPenStyle, 1, 0x202020);
        body.Brush = MakeSolidBrush(0xE0E0E0);
        break;
    case kSlanted:
        body.Pen = MakePen(kNullPenStyle, 1, 0x000080);
        body.Brush = LOGBRUSH{kSolidStyle, 0xE00000, 2};
        break;
    default:
        body.Pen = MakePen(kNullPenStyle, 1, 0x202020);
        body.Brush = MakeSolidBrush(static_cast<COLORREF>(m_nColor));
        break;
    }
}

void CWallEx::placeInBox(CCellCompo& group, const BodyBox& box)
{
    group.SetSize(box.maximum - box.minimum, 1);
    group.SetOrigin(box.minimum);
}

// The handles sit at the real ends, in the unit box of the group.
std::unique_ptr<CCellPolySelect> CWallEx::makeHandles(const CVector2F& start, const CVector2F& end,
                                                      const BodyBox& box) const
{
    const CVector2F size = box.maximum - box.minimum;
    auto handles = std::make_unique<CCellPolySelect>();
    handles->Points.Reserve(2);
    for (const CVector2F& point : {start, end}) {
        CVector2F unit = point - box.minimum;
        if (size.x >= kSamePoint)
            unit.x /= size.x;
        if (size.y >= kSamePoint)
            unit.y /= size.y;
        handles->Points.Add(unit);
    }
    return handles;
}

CCellCompo* CWallEx::BuildShape()
{
    m_pDisplayGroup->RemoveAll();
    CVector2F start, end;
    if (!GetEnds(&start, &end))
        return m_pDisplayGroup.get();
    BodyBox box = extendedCentreBox(start, end);

    auto body = makeBodyCell(start, end);
    styleDisplayBody(*body);
    body->Inset = 1;

    m_pDisplayGroup->SetOriginXY(0.0, 0.0);
    m_pDisplayGroup->AddChild(std::move(body));
    if (m_pDisplayGroup->KeepsSelectionHandles())
        m_pDisplayGroup->AddChild(makeHandles(start, end, box));
    placeInBox(*m_pDisplayGroup, box);

    m_pSolidBodyGroup->RemoveAll();
    auto solid = makeBodyCell(start, end);
    // An RC wall shows its outline in the wall colour around the black body.
    solid->Pen = MakePen(kSolidStyle, 1, GetWallKind() == kConcrete ? static_cast<COLORREF>(m_nColor) : 0);
    solid->Brush = MakeSolidBrush(0x000000);
    m_pSolidBodyGroup->SetOriginXY(0.0, 0.0);
    m_pSolidBodyGroup->AddChild(std::move(solid));
    placeInBox(*m_pSolidBodyGroup, box);
    return m_pDisplayGroup.get();
}

int CWallEx::DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F& offset, int mode)
{
    if (!dc || !view)
        return 0;
    if (mode == kSolidBodyPass) {
        m_pSolidBodyGroup->Draw(*dc, *view, offset, 0);
        return 1;
    }
    m_pDisplayGroup->Draw(*dc, *view, offset, mode);
    return 1;
}
