/*
 * Turns two opposite corners, clicked in either order, into one rectangle or an outer and an inner
 * one. The boxes are computed once for each use from the points and the current widths, and both
 * the preview and the commit draw the same closed outline around each box.
 */
#include "CDrawRectProc.h"

#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CDrawLine.h"
#include "FeedbackCells.h"

#include <algorithm>

KV_IMPLEMENT_SERIAL(CDrawRectProc, CDraftPointsProc, 0xFFFF)

namespace {

std::vector<CVector2F> outlineOf(const CDrawRectProc::Box& box)
{
    // The first corner is repeated at the end, so four corners give five points and the last side
    // is drawn.
    return {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}, box.min};
}

} // namespace

std::unique_ptr<CArchiBase> CDrawRectProc::CreatePrototype()
{
    return std::make_unique<CDrawLine>();
}

std::optional<CDrawRectProc::Box> CDrawRectProc::grownBox(double amount) const
{
    const CVector2F& a = Point(0);
    const CVector2F& b = Point(1);
    // Example: corners (0, 0) and (100, 50) with amount -30 give (30, 30) to (70, 20), which is
    // inverted in y and dropped. With -25 both y values are 25, and the flat box is kept.
    Box box{{std::min(a.x, b.x) - amount, std::min(a.y, b.y) - amount},
            {std::max(a.x, b.x) + amount, std::max(a.y, b.y) + amount}};
    if (box.min.x > box.max.x || box.min.y > box.max.y)
        return std::nullopt;
    return box;
}

std::vector<CDrawRectProc::Box> CDrawRectProc::boxes() const
{
    std::vector<Box> made;
    const DraftWidths widths = IsWidthCommand() ? DraftWidths::Current() : DraftWidths{0.0, 0.0};
    // The grown box comes first, as the parent. A plain rectangle uses the zero amount and leaves
    // the loop after this one pass.
    for (double amount : {widths.right, -widths.left}) {
        if (std::optional<Box> box = grownBox(amount))
            made.push_back(*box);
        if (!IsWidthCommand())
            break;
    }
    return made;
}

void CDrawRectProc::MakeFeedback()
{
    ResetFeedback(*GetFeedback());
    for (const Box& box : boxes())
        GetFeedback()->AddChild(MakeXorPolyline(outlineOf(box), true));
}

std::unique_ptr<CDrawLine> CDrawRectProc::MakeRect(const Box& box) const
{
    auto rect = NewFigure<CDrawLine>(0, kName);
    for (const CVector2F& corner : outlineOf(box))
        rect->AddPoint(std::make_unique<CVector2F>(corner));
    return rect;
}

void CDrawRectProc::Commit(IToolView* view)
{
    std::vector<std::unique_ptr<CDrawnFigure>> rects;
    for (const Box& box : boxes())
        rects.push_back(MakeRect(box));
    CommitFigures(view, IsWidthCommand() ? "作画－幅付き四角形" : "作画－四角形", std::move(rects), false);
}
