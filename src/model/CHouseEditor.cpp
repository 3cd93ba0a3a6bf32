#include "CHouseEditor.h"

#include "CArchiBaseEx.h"
#include "CArchiSet.h"
#include "CFittingEx.h"
#include "CGroundData.h"
#include "CPolylist2F.h"
#include "CStoryEx.h"
#include "CTypedArray.h"
#include "CWallEx.h"
#include "GeometryFunctions.h"
#include "HouseElementIndex.h"
#include "IEditedHouse.h"
#include "INewPlan.h"
#include "IRoomPlacement.h"
#include "IWallPlacement.h"
#include "ModelServices.h"
#include "WallEndIndex.h"
#include "WallUnderFittings.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether the corners all lie in a square smaller than the shortest wall a
// drawing keeps: no wall could run along any edge of such a speck.
bool FitsInASpeck(const std::vector<CVector2F>& corners)
{
    const auto [left, right] = std::minmax_element(
        corners.begin(), corners.end(), [](const CVector2F& a, const CVector2F& b) { return a.x < b.x; });
    const auto [bottom, top] = std::minmax_element(
        corners.begin(), corners.end(), [](const CVector2F& a, const CVector2F& b) { return a.y < b.y; });
    return right->x - left->x < CWallEx::kShortestWall && top->y - bottom->y < CWallEx::kShortestWall;
}

// What a cut leaves of a room with next to no area (a sliver along the placed
// room's edge, an outline folded onto itself, or a speck at its corner) is no
// room: it goes.
bool HasArea(CArchiBase& room)
{
    const std::vector<CVector2F> corners =
        room.GetOutline() ? room.GetOutline()->Values() : std::vector<CVector2F>();
    return corners.size() >= 3 && std::fabs(TwiceSignedArea(corners)) >= 2.0 && !FitsInASpeck(corners);
}

IRoomPlacement* AsRoom(CArchiBase* element)
{
    return dynamic_cast<IRoomPlacement*>(element);
}
IWallPlacement* AsWall(CArchiBase* element)
{
    return dynamic_cast<IWallPlacement*>(element);
}

// A room cut by a placed room lies under it when it lies inside it, or when
// the cut left nothing of it: a corner may lie a hair outside the placed room.
bool LiesUnder(CArchiBase& cut, CArchiBase* reference)
{
    const IRoomPlacement* room = AsRoom(&cut);
    return cut.IsInsideElement(reference) || (room && room->IsCutAway());
}

// The relations story placement cuts by: crossing (kind 2) and lying inside (kind 3).
constexpr int kPlacementMask = CArchiSet::kCrosses | CArchiSet::kInside;

// Closer than this to a placed wall's line, a wall lies on it: copies pasted
// and turned land a hair off the grid.
constexpr double kOnWallLine = 1.0;

// How far the point lies off the line through a and b, measured across it.
double distanceAcross(const CVector2F& point, const CVector2F& a, const CVector2F& b)
{
    const CVector2F direction = b - a;
    const double length = direction.Length();
    if (length <= 0.0)
        return (point - a).Length();
    return std::fabs(direction.x * (point.y - a.y) - direction.y * (point.x - a.x)) / length;
}

// A wall a few millimetres beside a placed wall lies on a line of its own, the
// edge of the room it bounds, which would be left open if the placed wall took
// its place; unless its ends are the placed wall's, as near as reading tells
// ends apart, and reading would take the two for one wall. Only the distance
// across the line counts: a wall on it reaching a sliver past the placed
// wall's end, too short to be cut off, goes with the part covered.
bool besideOnALineOfItsOwn(CArchiBase& placed, CArchiBase& piece)
{
    const std::vector<CVector2F> line = placed.GetOutline()->Values();
    const std::vector<CVector2F> ends = piece.GetOutline()->Values();
    if (line.size() < 2 || ends.size() < 2)
        return false;
    auto onLine = [&line](const CVector2F& point) {
        for (size_t i = 1; i < line.size(); ++i)
            if (distanceAcross(point, line[i - 1], line[i]) < kOnWallLine)
                return true;
        return false;
    };
    return (!onLine(ends.front()) || !onLine(ends.back())) &&
           !WallEndIndex::SameEnds(ends.front(), ends.back(), line.front(), line.back());
}

// Closer than this to a placed room's edge, a wall runs along it: copies
// turned or mirrored off the grid land a hair off the walls they meet.
constexpr double kAlongRoomEdge = 1.0;

// A wall running along an edge of the placed room, on its line or a hair off
// it, is the edge between that room and the one beside, whose wall it stays,
// though its ends lie off the placed room's corners or a sliver past one. A
// piece too short to stay a wall, cut off across the edge, is none.
bool runsAlongAnEdgeOf(CArchiBase& room, CArchiBase& wall)
{
    CVector2F start, end;
    IWallPlacement* placed = AsWall(&wall);
    if (!AsRoom(&room) || !placed || !placed->GetEndPoints(start, end) || CWallEx::IsTooShort(start, end))
        return false;
    const CVector2F middle = (start + end) * 0.5;
    const std::vector<CVector2F> corners = room.GetOutline()->Values();
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVector2F& a = corners[i];
        const CVector2F& b = corners[(i + 1) % corners.size()];
        if (distanceAcross(start, a, b) < kAlongRoomEdge && distanceAcross(end, a, b) < kAlongRoomEdge &&
            DistanceToSegment(middle, a, b) < kAlongRoomEdge)
            return true;
    }
    return false;
}

// Room edges nearer a wall than another by less than this are as near; an
// edge turning less than this (a sine) from the wall's line runs along it.
constexpr double kEdgeNearer = 1.0;
constexpr double kParallel = 0.01;

} // namespace

CHouseEditor::CHouseEditor() : m_pRedo(std::make_unique<CEntryGroupList>()) {}

CHouseEditor::~CHouseEditor() = default;

// --- steps ---------------------------------------------------------------------

bool CHouseEditor::BeginStep(const std::string& caption)
{
    if (m_pOpenStep)
        return false;
    m_pOpenStep = std::make_unique<CEntryGroup>(caption);
    m_pRedo->DeleteGroups();
    ++m_nStepCount;
    if (HouseElementIndex* index = elementIndex())
        index->StepBegun();
    return true;
}

CObjectEntry* CHouseEditor::Record(CArchiBase* element, int kind)
{
    if (!m_pOpenStep)
        return nullptr;
    if (HouseElementIndex* index = elementIndex())
        index->ChildRecorded(element);
    if (CObjectEntry* earlier = m_pOpenStep->FindEntry(element)) {
        const int earlierKind = earlier->GetKind();
        if ((earlierKind == CObjectEntry::kCreated && kind == CObjectEntry::kErased) ||
            (earlierKind == CObjectEntry::kErased && kind == CObjectEntry::kCreated)) {
            if (auto removed = m_pOpenStep->RemoveEntry(earlier))
                removed->Release();
            return nullptr;
        }
    }
    return m_pOpenStep->AddTail(std::make_unique<CObjectEntry>(element, kind));
}

bool CHouseEditor::EndStep()
{
    if (!m_pOpenStep)
        return false;
    m_pGroups->AddTail(std::move(m_pOpenStep));
    if (HouseElementIndex* index = elementIndex())
        index->StepEnded();
    markHouseModified();
    return true;
}

HouseElementIndex* CHouseEditor::elementIndex() const
{
    return m_pHouse ? m_pHouse->GetElementIndex() : nullptr;
}

void CHouseEditor::markHouseModified()
{
    if (auto* house = dynamic_cast<IEditedHouse*>(m_pHouse))
        house->SetPlanModified(true);
}

bool CHouseEditor::Undo()
{
    std::unique_ptr<CEntryGroup> step = m_pGroups->RemoveTail();
    if (!step)
        return false;
    step->Undo();
    m_pRedo->AddTail(std::move(step));
    // Taking a step back changes the drawing as much as the step did.
    markHouseModified();
    return true;
}

bool CHouseEditor::Redo()
{
    std::unique_ptr<CEntryGroup> step = m_pRedo->RemoveTail();
    if (!step)
        return false;
    step->Redo();
    m_pGroups->AddTail(std::move(step));
    markHouseModified();
    return true;
}

static bool LastCaption(CEntryGroupList& list, std::string& caption)
{
    CEntryGroup* last = list.GetTail();
    caption = last ? last->GetName() : std::string();
    return last != nullptr;
}

bool CHouseEditor::GetUndoName(std::string& caption)
{
    return LastCaption(*m_pGroups, caption);
}
bool CHouseEditor::GetRedoName(std::string& caption)
{
    return LastCaption(*m_pRedo, caption);
}

CEntryGroup::Position CHouseEditor::GetOpenStepHead()
{
    return m_pOpenStep ? m_pOpenStep->GetHeadPosition() : CEntryGroup::Position();
}

CObjectEntry* CHouseEditor::GetOpenStepNext(CEntryGroup::Position& position)
{
    return m_pOpenStep && position ? m_pOpenStep->GetNext(position) : nullptr;
}

// --- searches --------------------------------------------------------------------

CArchiBase* CHouseEditor::FindSame(CArchiBase* element, int type)
{
    if (!element || !m_pHouse)
        return nullptr;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(element);
    query.story = element->GetStory();
    query.type = [type](int candidate) { return candidate == type; };
    for (CArchiBase* other : HouseElementIndex::AliveChildren(*m_pHouse, query))
        if (other != element && element->IsInsideElement(other))
            return other;
    return nullptr;
}

int CHouseEditor::CollectNear(std::vector<CArchiBase*>& list, const CVector2F& point, double limit, int type,
                              int storyNumber, int code, int secondCode)
{
    CArchiSet set;
    set.SetHouse(m_pHouse);
    // The history matches one code: the second one when given.
    int wanted = (code != -1 && secondCode != -1) ? secondCode : code;
    return set.CollectNearOnStory(list, point, limit, type, storyNumber, wanted, -1);
}

CArchiBase* CHouseEditor::FindNear(const CVector2F& point, double limit, int type, int storyNumber,
                                   CArchiBase* excluded)
{
    CArchiSet set;
    set.SetHouse(m_pHouse);
    return set.FindNearOnStory(point, limit, type, storyNumber, excluded);
}

CArchiBase* CHouseEditor::FindNearAnyStory(const CVector2F& point, double limit, int type)
{
    CArchiSet set;
    set.SetHouse(m_pHouse);
    return set.FindNearestInHouse(point, limit, type);
}

// --- story placement -----------------------------------------------------------

bool CHouseEditor::PlaceOnStory(CArchiBase* element, CStoryData* story, int flag)
{
    CArchiSet set;
    set.SetHouse(m_pHouse);
    set.SetReference(element);
    set.CollectRelated(story, kPlacementMask, false);
    collectSameWalls(set, element, story);
    if (IRoomPlacement* room = AsRoom(element)) {
        if (room->GetRoomTypeName() != IRoomPlacement::kLoftTypeName)
            MergeIntoStory(&set, 0);
    } else {
        MergeIntoStory(&set, flag);
    }
    element->SetStory(story);
    return true;
}

bool CHouseEditor::PlaceOnStoryExcept(CArchiBase* element, CStoryData* story, CArchiSet* keep)
{
    CArchiSet set;
    set.SetHouse(m_pHouse);
    set.SetReference(element);
    set.CollectRelated(story, kPlacementMask, false);
    collectSameWalls(set, element, story);
    if (keep) {
        for (auto position = set.GetHeadPosition(); position;) {
            auto before = position;
            CObjectEntry* entry = set.GetGroup()->GetNext(position);
            if (entry && keep->GetGroup()->FindEntry(entry->GetObject()))
                set.RemoveEntry(before);
        }
    }
    MergeIntoStory(&set, 0);
    element->SetStory(story);
    return true;
}

// The outline tests leave the end points out, so a wall with the same two ends
// as a placed wall neither crosses it nor lies inside it, nor does one a few
// millimetres beside it whose ends lie across from the placed wall's. It is
// merged as a covered wall all the same, or reading the drawing would take
// the two for one wall and drop them.
void CHouseEditor::collectSameWalls(CArchiSet& set, CArchiBase* reference, CStoryData* story)
{
    if (!m_pHouse || reference->GetType() != kTypeWall)
        return;
    CVector2F start, end;
    IWallPlacement* placed = AsWall(reference);
    if (!placed || !placed->GetEndPoints(start, end))
        return;
    HouseElementIndex::Query query = HouseElementIndex::NearElement(reference);
    query.story = story;
    query.type = [](int candidate) { return candidate == kTypeWall; };
    for (CArchiBase* wall : HouseElementIndex::AliveChildren(*m_pHouse, query)) {
        if (wall == reference || wall->GetStory() != story || set.ContainsElement(wall))
            continue;
        CVector2F otherStart, otherEnd;
        IWallPlacement* other = AsWall(wall);
        if (wall->IsOnElement(reference) || (other && other->GetEndPoints(otherStart, otherEnd) &&
                                             WallEndIndex::SameEnds(start, end, otherStart, otherEnd)))
            set.Add(wall, CObjectEntry::kRelated);
    }
}

int CHouseEditor::MergeIntoStory(CArchiSet* set, int flag)
{
    CArchiBase* reference = set ? set->GetReference() : nullptr;
    if (!reference)
        return 0;
    CStoryData* story = nullptr;
    m_wallPieces.clear();
    // A door or window inside a placed room goes once it is known which walls
    // the room takes away.
    std::vector<CArchiBase*> fittingsInside;
    for (auto position = set->GetHeadPosition(); position;) {
        CObjectEntry* entry = set->GetGroup()->GetNext(position);
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        story = element->GetStory();
        if (element->GetType() == kTypeAssistFlock)
            continue;
        if (entry->GetKind() == CObjectEntry::kErased && AsRoom(reference) &&
            element->GetType() == kTypeFitting && reference->IsAdjoinType(element))
            fittingsInside.push_back(element);
        else if (entry->GetKind() == CObjectEntry::kErased)
            mergeErased(reference, element);
        else if (entry->GetKind() == CObjectEntry::kRelated)
            mergeRelated(reference, element, flag);
    }
    for (CArchiBase* element : fittingsInside) {
        if (m_deferringFittings)
            m_deferredFittings.push_back(element);
        else
            eraseUnlessOnWalls(element);
    }
    if (reference->GetType() == kTypeWall)
        splitReferenceRuns(reference, story ? story : reference->GetStory());
    dropWallsDoubledByPieces(reference);
    return reference->GetType();
}

// A cut leaves a piece whose ends lie a few millimetres from those of a wall
// beside it where walls run side by side off each other's line, as after a
// turn left some of them off the grid. The piece goes, or the wall beside it
// where only the piece runs under a door or window (the placed element stays),
// or, where neither or both do, where the piece lies nearer the room edges
// along the two: the one kept closes them from beside, as between three
// sliver rooms' edges only the middle wall closes all.
void CHouseEditor::dropWallsDoubledByPieces(CArchiBase* reference)
{
    const std::vector<CArchiBase*> pieces = std::move(m_wallPieces);
    m_wallPieces.clear();
    for (CArchiBase* piece : pieces) {
        if (!piece->IsAlive())
            continue;
        CArchiBase* beside = wallWithSameEnds(piece);
        // The placed wall itself is not yet among the story's walls.
        if (!beside && piece != reference && haveSameEnds(piece, reference))
            beside = reference;
        if (!beside)
            continue;
        const bool pieceHolds = holdsFittingAlone(piece);
        const bool besideHolds = holdsFittingAlone(beside);
        const bool besideGoes =
            beside != reference &&
            ((pieceHolds && !besideHolds) ||
             (pieceHolds == besideHolds &&
              farthestRoomEdgeAlong(piece, beside) < farthestRoomEdgeAlong(beside, piece) - kEdgeNearer));
        CArchiBase* dropped = besideGoes ? beside : piece;
        dropped->SetErased(true);
        Record(dropped, CObjectEntry::kErased);
    }
}

// How far off the wall's line the farthest room edge lies of those running
// along it or along the other wall, a reader's distance off one of them.
double CHouseEditor::farthestRoomEdgeAlong(CArchiBase* wall, CArchiBase* other)
{
    CVector2F start, end, otherStart, otherEnd;
    IWallPlacement* placed = AsWall(wall);
    IWallPlacement* beside = AsWall(other);
    if (!m_pHouse || !placed || !beside || !placed->GetEndPoints(start, end) ||
        !beside->GetEndPoints(otherStart, otherEnd))
        return 0.0;
    const double length = (end - start).Length();
    if (length < kEdgeNearer)
        return 0.0;
    const CVector2F along = (end - start) / length;
    const auto offLine = [&along](const CVector2F& point, const CVector2F& from) {
        return std::fabs(along.Cross(point - from));
    };
    HouseElementIndex::Query query = HouseElementIndex::NearElement(wall);
    query.story = wall->GetStory();
    query.type = [](int type) { return type == kTypeRoom; };
    double farthest = 0.0;
    for (CArchiBase* room : HouseElementIndex::AliveChildren(*m_pHouse, query)) {
        const std::vector<CVector2F> outline = room->GetOutline()->Values();
        for (size_t i = 0; i < outline.size(); ++i) {
            const CVector2F& a = outline[i];
            const CVector2F& b = outline[(i + 1) % outline.size()];
            const double edgeLength = (b - a).Length();
            if (edgeLength < kEdgeNearer || std::fabs(along.Cross((b - a) / edgeLength)) > kParallel)
                continue;
            const double from = std::min((a - start).Dot(along), (b - start).Dot(along));
            const double to = std::max((a - start).Dot(along), (b - start).Dot(along));
            const double off = (offLine(a, start) + offLine(b, start)) / 2.0;
            const double offOther = (offLine(a, otherStart) + offLine(b, otherStart)) / 2.0;
            if (std::min(to, length) - std::max(from, 0.0) > kEdgeNearer &&
                std::min(off, offOther) < WallEndIndex::kSameEnd)
                farthest = std::max(farthest, off);
        }
    }
    return farthest;
}

CArchiBase* CHouseEditor::wallWithSameEnds(CArchiBase* wall)
{
    CVector2F start, end;
    IWallPlacement* placed = AsWall(wall);
    if (!m_pHouse || !placed || !placed->GetEndPoints(start, end))
        return nullptr;
    HouseElementIndex::Query query = HouseElementIndex::Near(start, WallEndIndex::kSameEnd);
    query.story = wall->GetStory();
    query.type = [](int type) { return type == kTypeWall; };
    for (CArchiBase* other : HouseElementIndex::AliveChildren(*m_pHouse, query))
        if (other != wall && haveSameEnds(wall, other))
            return other;
    return nullptr;
}

// Whether a reader of the drawing takes the two walls for one.
bool CHouseEditor::haveSameEnds(CArchiBase* wall, CArchiBase* other)
{
    CVector2F start, end, otherStart, otherEnd;
    IWallPlacement* placed = AsWall(wall);
    IWallPlacement* candidate = AsWall(other);
    return placed && candidate && placed->GetEndPoints(start, end) &&
           candidate->GetEndPoints(otherStart, otherEnd) &&
           WallEndIndex::SameEnds(start, end, otherStart, otherEnd);
}

// Whether a door or window standing on walls would be left partly on none
// without this wall.
bool CHouseEditor::holdsFittingAlone(CArchiBase* wall)
{
    HouseElementIndex::Query query = HouseElementIndex::NearElement(wall);
    query.story = wall->GetStory();
    query.type = [](int type) { return type == kTypeFitting; };
    for (CArchiBase* element : HouseElementIndex::AliveChildren(*m_pHouse, query)) {
        auto* fitting = dynamic_cast<CFittingEx*>(element);
        if (fitting && WallUnderFittings::StandsWhollyOnWalls(*m_pHouse, *fitting) &&
            !WallUnderFittings::StandsWhollyOnWalls(*m_pHouse, *fitting, {wall}))
            return true;
    }
    return false;
}

void CHouseEditor::eraseUnlessOnWalls(CArchiBase* element)
{
    auto* fitting = dynamic_cast<CFittingEx*>(element);
    if (m_pHouse && fitting && WallUnderFittings::StandsWhollyOnWalls(*m_pHouse, *fitting))
        return;
    element->SetErased(true);
    Record(element, CObjectEntry::kErased);
}

void CHouseEditor::SettleFittingsInRooms()
{
    m_deferringFittings = false;
    std::vector<CArchiBase*> deferred;
    deferred.swap(m_deferredFittings);
    // With the step closed there is nothing left to record the erasing in.
    if (!m_pOpenStep)
        return;
    // A fitting two rooms held is judged once, the first time: then it is
    // erased already or stays.
    for (CArchiBase* element : deferred)
        if (element->IsAlive())
            eraseUnlessOnWalls(element);
}

void CHouseEditor::mergeErased(CArchiBase* reference, CArchiBase* element)
{
    if (!reference->IsAdjoinType(element) || runsAlongAnEdgeOf(*reference, *element))
        return;
    // A wall the placed room holds whole still keeps the stretch under a
    // door or window the room reaches over but does not take.
    if (!heldByFittings(reference, element).empty()) {
        mergeRelated(reference, element, 0);
        return;
    }
    element->SetErased(true);
    Record(element, CObjectEntry::kErased);
}

void CHouseEditor::mergeRelated(CArchiBase* reference, CArchiBase* element, int flag)
{
    if (element->GetType() == kTypePost && reference->IsAdjoinType(element)) {
        element->SetErased(true);
        Record(element, CObjectEntry::kErased);
    }
    std::unique_ptr<CArchiBase> cut = element->Clone();
    // An element that cannot be copied cannot be cut either: it stays as it is
    // rather than being erased without a replacement.
    if (!cut)
        return;
    const std::vector<WallUnderFittings::Stretch> held = heldByFittings(reference, element);
    cut->MergeOutlineInto(reference);
    WallUnderFittings::CutAtEnds(*cut, *reference, held);
    if (AsRoom(cut.get()))
        addRoomPieces(reference, cut.get(), element);
    reference->BuildShape();
    if (cut->HasMiddlePoints())
        splitStraightRuns(reference, element, cut, held);
    // A wall the placed element wholly covers goes, cut or not: one the same
    // length as a new wall along it, or shorter, would otherwise stay under it.
    else if (AsWall(cut.get()) && takesAway(reference, *cut, held))
        cut.reset();
    if (cut) {
        if (AsRoom(cut.get()) && ((AsRoom(reference) && LiesUnder(*cut, reference)) || !HasArea(*cut))) {
            cut.reset();
        } else {
            cut->PropagateToChildren();
            if (flag)
                clearWallExtensions(reference, cut.get());
            if (IWallPlacement* wall = AsWall(cut.get()))
                wall->UpdateKindFromRooms();
            addCreated(std::move(cut), element->GetParent());
        }
    }
    element->SetErased(true);
    Record(element, CObjectEntry::kErased);
}

void CHouseEditor::addRoomPieces(CArchiBase* reference, CArchiBase* cut, CArchiBase* original)
{
    CTypedArray pieces;
    AsRoom(cut)->BuildPiecePolygons(pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        std::unique_ptr<CArchiBase> piece = cut->Clone();
        if (!piece || !pieces.GetAt(i))
            continue;
        piece->GetOutline()->Assign(*pieces.GetAt(i));
        // A room placed wholly inside another leaves a piece the size of the
        // new room, which a room's outline cannot hold as a hole: it would lie
        // on the new room as a second room, and goes as the cut does.
        if ((AsRoom(reference) && piece->IsInsideElement(reference)) || !HasArea(*piece))
            continue;
        piece->PropagateToChildren();
        piece->SetStory(original->GetStory());
        addCreated(std::move(piece), original->GetParent());
    }
}

std::vector<WallUnderFittings::Stretch> CHouseEditor::heldByFittings(CArchiBase* reference,
                                                                     CArchiBase* element)
{
    if (!m_pHouse || !AsRoom(reference) || !AsWall(element))
        return {};
    return WallUnderFittings::HeldOver(*m_pHouse, *reference, *element);
}

bool CHouseEditor::takesAway(CArchiBase* reference, CArchiBase& piece,
                             const std::vector<WallUnderFittings::Stretch>& held)
{
    if (!reference->ContainsElement(&piece) || WallUnderFittings::Holds(held, piece) ||
        runsAlongAnEdgeOf(*reference, piece))
        return false;
    return !AsWall(reference) || !AsWall(&piece) || !besideOnALineOfItsOwn(*reference, piece);
}

void CHouseEditor::splitStraightRuns(CArchiBase* reference, CArchiBase* original,
                                     std::unique_ptr<CArchiBase>& cut,
                                     const std::vector<WallUnderFittings::Stretch>& held)
{
    while (cut->HasMiddlePoints()) {
        const int pointsBefore = cut->GetOutline()->GetCount();
        std::unique_ptr<CArchiBase> run = cut->CloneStraight();
        if (!run)
            break;
        if (!takesAway(reference, *run, held)) {
            run->PropagateToChildren();
            if (IWallPlacement* wall = AsWall(run.get()))
                wall->UpdateKindFromRooms();
            addCreated(std::move(run), original->GetParent());
        }
        // A split that leaves the wall as long as it was would never end.
        if (cut->GetOutline()->GetCount() >= pointsBefore)
            break;
    }
    if (takesAway(reference, *cut, held))
        cut.reset();
}

void CHouseEditor::clearWallExtensions(CArchiBase* reference, CArchiBase* cut)
{
    IWallPlacement* cutWall = AsWall(cut);
    IWallPlacement* referenceWall = AsWall(reference);
    if (!cutWall || !referenceWall)
        return;
    CVector2F start, end, referenceStart, referenceEnd;
    if (!cutWall->GetEndPoints(start, end) || !referenceWall->GetEndPoints(referenceStart, referenceEnd))
        return;
    if (start == referenceStart || start == referenceEnd)
        cutWall->SetStartExtension(0);
    if (end == referenceStart || end == referenceEnd)
        cutWall->SetEndExtension(0);
}

void CHouseEditor::splitReferenceRuns(CArchiBase* reference, CStoryData* story)
{
    while (reference->HasMiddlePoints()) {
        const int pointsBefore = reference->GetOutline()->GetCount();
        std::unique_ptr<CArchiBase> run = reference->CloneStraight();
        if (!run)
            break;
        if (run->GetType() == kTypeWall) {
            run->PropagateToChildren();
            run->SetStory(story);
            addCreated(std::move(run), nullptr);
        }
        if (reference->GetOutline()->GetCount() >= pointsBefore)
            break;
    }
}

void CHouseEditor::addCreated(std::unique_ptr<CArchiBase> element, CArchiBase* parent)
{
    if (!parent)
        parent = m_pHouse;
    if (!parent)
        return;
    element->BuildShape();
    element->AfterUpdate();
    CArchiBase* added = parent->AddChild(std::move(element));
    if (!added)
        return;
    Record(added, CObjectEntry::kCreated);
    if (added->GetType() == kTypeWall)
        m_wallPieces.push_back(added);
}

// --- new plan --------------------------------------------------------------------

int CHouseEditor::BuildNewPlan(INewPlan& plan)
{
    if (!m_pHouse)
        return 0;
    if (std::unique_ptr<CArchiBase> sketch = plan.CreateOptionsHolder())
        m_pHouse->AddChild(std::move(sketch));
    auto* house = dynamic_cast<IEditedHouse*>(m_pHouse);
    if (CStoryEx* stories = house ? house->GetStoryList() : nullptr)
        buildStories(*stories);
    return 0;
}

void CHouseEditor::buildStories(CStoryEx& stories)
{
    auto basement = std::make_unique<CStoryData>();
    basement->SetName("地下");
    basement->m_nHeight = 2800;
    basement->m_nLevel = -2300;
    basement->m_nMaterialOgl = 141060;
    basement->m_nMaterialRen = 206596;
    basement->m_nNumber = -1;
    stories.Add(std::move(basement));

    IModelServices& services = ModelServices::Get();
    const CStoryData defaults;
    auto settingsStory = [&](int index) -> const CStoryData& {
        const CStoryData* story = services.GetDefaultStory(index);
        return story ? *story : defaults;
    };

    const CStoryData& siteSettings = settingsStory(0);
    auto site = std::make_unique<CGroundData>();
    site->SetName("敷地");
    site->m_nHeight = siteSettings.m_nHeight;
    site->m_bTwoTone = siteSettings.m_bTwoTone;
    site->m_nMaterialOgl = siteSettings.m_nMaterialOgl;
    site->m_nMaterialRen = siteSettings.m_nMaterialRen;
    site->m_nLowMaterialOgl = siteSettings.m_nLowMaterialOgl;
    site->m_nLowMaterialRen = siteSettings.m_nLowMaterialRen;
    site->m_nLevel = 0;
    site->m_nNumber = 0;
    int level = site->m_nHeight;
    stories.Add(std::move(site));

    static const char* const kStoryNames[] = {"1階", "2階", "3階"};
    for (int number = 1; number <= 3; ++number) {
        const CStoryData& settings = settingsStory(number);
        auto story = std::make_unique<CStoryData>();
        story->SetName(kStoryNames[number - 1]);
        story->m_nNumber = number;
        story->m_nHeight = settings.m_nHeight;
        story->m_bTwoTone = settings.m_bTwoTone;
        story->m_dTwoToneHeight = settings.m_dTwoToneHeight;
        story->m_nMaterialOgl = settings.m_nMaterialOgl;
        story->m_nMaterialRen = settings.m_nMaterialRen;
        story->m_nLowMaterialOgl = settings.m_nLowMaterialOgl;
        story->m_nLowMaterialRen = settings.m_nLowMaterialRen;
        story->m_nLevel = level;
        level += story->m_nHeight;
        stories.Add(std::move(story))->ComputeLevel();
    }
}
