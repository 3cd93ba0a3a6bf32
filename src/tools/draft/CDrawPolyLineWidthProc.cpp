/*
 * Builds two mitred chains beside an entered path. Each cursor move offsets the rubber segment to
 * both sides and joins it to the last fixed segment, and the result sets the band colour. A click
 * repeats this, stores the offset lines and lengthens all lists together. Finishing drops the
 * rubber segment, may join the ends of a closed path, and commits the chains. With n vertices
 * during input, each chain has n points and each offset list 2(n - 1).
 */
#include "CDrawPolyLineWidthProc.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CDrawLine.h"
#include "CDrawPolyLineProc.h"
#include "FeedbackCells.h"
#include "MessageBox.h"

#include <cmath>

KV_IMPLEMENT_SERIAL(CDrawPolyLineWidthProc, CDraftVertexProc, 0xFFFF)

namespace {

constexpr int kPolylineKind = 1;
constexpr double kSamePoint = 0.1;

// The last fixed segment's offset line: the pair before the rubber segment's.
const CVector2F& lastFixedStart(const std::vector<CVector2F>& offsets)
{
    // Needs at least two pairs, so callers must have one fixed segment besides the rubber one.
    return offsets[offsets.size() - 4];
}
const CVector2F& lastFixedEnd(const std::vector<CVector2F>& offsets)
{
    return offsets[offsets.size() - 3];
}

bool samePlace(const CVector2F& a, const CVector2F& b)
{
    // Each axis is compared by itself, so points 0.09 apart in both x and y count as the same
    // place although their distance is about 0.13.
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

} // namespace

CDrawPolyLineWidthProc::CDrawPolyLineWidthProc()
{
    resetLists();
}

void CDrawPolyLineWidthProc::resetLists()
{
    // Two entries each suit one rubber segment: two vertices, two chain points and one offset pair
    // per side.
    for (std::vector<CVector2F>* list : {&m_vertices, &m_left, &m_right, &m_leftOffsets, &m_rightOffsets})
        list->assign(2, CVector2F(0.0, 0.0));
}

void CDrawPolyLineWidthProc::FollowCursor(const CVector2F& point)
{
    m_vertices.back() = point;
    m_bandColour = followRubberSegment(false) ? kJoinedBand : kRefusedBand;
}

void CDrawPolyLineWidthProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    GetFeedback()->AddChild(MakeXorPolyline(m_left, false));
    GetFeedback()->AddChild(MakeXorPolyline(m_right, false));
    GetFeedback()->SetPenColor(m_bandColour, false);
}

bool CDrawPolyLineWidthProc::joinSide(const Side& side, const OffsetSegment& line)
{
    std::vector<CVector2F>& chain = *side.chain;
    const size_t c = chain.size();
    // The first segment has no corner to mitre, so its offset line is taken as it is.
    if (m_vertices.size() == 2) {
        chain[c - 2] = line.start;
        chain[c - 1] = line.end;
        return true;
    }
    const std::vector<CVector2F>& offsets = *side.offsets;
    CVector2F joint;
    if (JoinOffsetSegments(lastFixedStart(offsets), lastFixedEnd(offsets), line.start, line.end, joint)) {
        // The joint replaces the previous end of the chain, so the corner moves with the cursor
        // until the next vertex is fixed.
        chain[c - 2] = joint;
        chain[c - 1] = line.end;
        return true;
    }
    // Without a joint, both last points fall back to the end of the fixed offset line, so this
    // side shows no rubber segment.
    chain[c - 2] = chain[c - 1] = lastFixedEnd(offsets);
    return false;
}

bool CDrawPolyLineWidthProc::followRubberSegment(bool storeOffsets)
{
    const size_t k = m_vertices.size() - 1;
    const DraftWidths widths = DraftWidths::Current();
    const OffsetSegment left = LeftOffset(m_vertices[k - 1], m_vertices[k], widths.left);
    const OffsetSegment right = RightOffset(m_vertices[k - 1], m_vertices[k], widths.right);
    // The pair is stored even if the join then fails; that does no harm to the joining, which
    // reads the pair before it, and the next click overwrites it.
    if (storeOffsets) {
        for (auto [offsets, line] : {std::pair{&m_leftOffsets, left}, std::pair{&m_rightOffsets, right}}) {
            (*offsets)[offsets->size() - 2] = line.start;
            (*offsets)[offsets->size() - 1] = line.end;
        }
    }
    // Both sides are joined before the results are combined; a direct && would leave the right
    // chain stale whenever the left one fails.
    const bool leftJoined = joinSide({&m_left, &m_leftOffsets}, left);
    const bool rightJoined = joinSide({&m_right, &m_rightOffsets}, right);
    return leftJoined && rightJoined;
}

int CDrawPolyLineWidthProc::OnVertexClick(IToolView*, const CVector2F& point)
{
    m_vertices.back() = point;
    // A first segment without length has no direction to offset along.
    const bool firstWithoutLength = m_vertices.size() == 2 && samePlace(m_vertices.front(), point);
    if (firstWithoutLength || !followRubberSegment(true)) {
        SetFeedbackShown(true);
        return 0;
    }
    // All five lists grow together, the offsets by a pair. From 2 vertices, 2 chain points and 2
    // offsets they go to 3, 3 and 4, and the new entries are placeholders for the next rubber
    // segment.
    m_vertices.push_back(point);
    m_left.push_back(point);
    m_right.push_back(point);
    for (std::vector<CVector2F>* offsets : {&m_leftOffsets, &m_rightOffsets})
        offsets->insert(offsets->end(), 2, point);
    SetFeedbackShown(true);
    return 0;
}

int CDrawPolyLineWidthProc::OnFinishInput(IToolView* view, const CVector2F&)
{
    if (GetStep() != 2)
        return 0;
    if (m_vertices.size() < 3) {
        EraseFeedback(view);
        PrevStep();
        return 0;
    }
    m_vertices.pop_back();
    m_left.pop_back();
    m_right.pop_back();
    // The rubber segment had moved this point to its own mitre, so it is set back to the plain end
    // of the last fixed segment. The offset lists still carry the rubber pair, which the lookup
    // skips.
    m_left.back() = lastFixedEnd(m_leftOffsets);
    m_right.back() = lastFixedEnd(m_rightOffsets);
    closeChains();
    LoadDrawSettings();
    EraseFeedback(view);
    commit(view);
    resetLists();
    PrevStep();
    return kEndToSelect;
}

void CDrawPolyLineWidthProc::closeChains()
{
    // Fewer than three vertices cannot enclose anything, and a path whose ends lie apart stays
    // open.
    if (m_vertices.size() < 3 || !samePlace(m_vertices.back(), m_vertices.front()))
        return;
    CVector2F leftJoint, rightJoint;
    // The last fixed segment is mitred with the first one, whose pair sits at indices 0 and 1. The
    // user is asked only if both sides have a joint.
    const bool joined = JoinOffsetSegments(lastFixedStart(m_leftOffsets), lastFixedEnd(m_leftOffsets),
                                           m_leftOffsets[0], m_leftOffsets[1], leftJoint) &&
                        JoinOffsetSegments(lastFixedStart(m_rightOffsets), lastFixedEnd(m_rightOffsets),
                                           m_rightOffsets[0], m_rightOffsets[1], rightJoint);
    if (!joined || KvMessageBox(kJoinQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Giving both ends the same joint closes each chain.
    m_left.front() = m_left.back() = leftJoint;
    m_right.front() = m_right.back() = rightJoint;
}

int CDrawPolyLineWidthProc::OnStepBack(IToolView* view)
{
    if (GetStep() != 2) {
        ResetStep();
        return kEndToSelect;
    }
    if (m_vertices.size() > 2) {
        m_vertices[m_vertices.size() - 2] = m_vertices.back();
        m_vertices.pop_back();
        m_left.pop_back();
        m_right.pop_back();
        for (std::vector<CVector2F>* offsets : {&m_leftOffsets, &m_rightOffsets})
            offsets->resize(offsets->size() - 2);
        // The rubber segment now follows an earlier segment, so its mitre is computed again; the
        // stored pairs stay untouched.
        followRubberSegment(false);
        return 0;
    }
    PrevStep();
    EraseFeedback(view);
    return 0;
}

void CDrawPolyLineWidthProc::commit(IToolView* view)
{
    std::vector<std::unique_ptr<CDrawnFigure>> chains;
    for (const std::vector<CVector2F>* chain : {&m_left, &m_right}) {
        auto polyline = NewFigure<CDrawLine>(kPolylineKind, CDrawPolyLineProc::kName);
        for (const CVector2F& point : *chain)
            polyline->AddPoint(std::make_unique<CVector2F>(point));
        chains.push_back(std::move(polyline));
    }
    CommitFigures(view, "作画－連続線", std::move(chains), true);
}
