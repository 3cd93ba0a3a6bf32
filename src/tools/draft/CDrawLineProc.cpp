/*
 * Turns two clicked points into one line or a pair of parallel lines. The segment list is worked
 * out in one place from the points and the current widths. The preview draws it as rubber lines
 * and the commit makes a figure of each entry, so both follow the same geometry.
 */
#include "CDrawLineProc.h"

#include "CCellCompo.h"
#include "CCellPrim.h"
#include "CDrawLine.h"
#include "FeedbackCells.h"

KV_IMPLEMENT_SERIAL(CDrawLineProc, CDraftPointsProc, 0xFFFF)

std::unique_ptr<CArchiBase> CDrawLineProc::CreatePrototype()
{
    return std::make_unique<CDrawLine>();
}

std::vector<OffsetSegment> CDrawLineProc::segments() const
{
    if (!IsWidthCommand())
        return {{Point(0), Point(1)}};
    const DraftWidths widths = DraftWidths::Current();
    // The left offset must stay first: the commit keeps this order, and the left line is to be the
    // parent.
    return {LeftOffset(Point(0), Point(1), widths.left), RightOffset(Point(0), Point(1), widths.right)};
}

void CDrawLineProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    for (const OffsetSegment& segment : segments())
        GetFeedback()->AddChild(MakeXorLine(segment.start, segment.end));
}

std::unique_ptr<CDrawLine> CDrawLineProc::MakeLine(const CVector2F& start, const CVector2F& end) const
{
    auto line = NewFigure<CDrawLine>(0, kName);
    line->AddPoint(std::make_unique<CVector2F>(start));
    line->AddPoint(std::make_unique<CVector2F>(end));
    return line;
}

void CDrawLineProc::Commit(IToolView* view)
{
    std::vector<std::unique_ptr<CDrawnFigure>> lines;
    for (const OffsetSegment& segment : segments())
        lines.push_back(MakeLine(segment.start, segment.end));
    CommitFigures(view, IsWidthCommand() ? "作画－幅付き直線" : "作画－直線", std::move(lines), true);
}
