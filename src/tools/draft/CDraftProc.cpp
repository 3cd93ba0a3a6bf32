/*
 * Supplies the shared machinery of the drafting tools: prompts, menus, the rubber band and the
 * commit. A derived tool fills the band in MakeFeedback, and RefreshFeedback swaps the old drawing
 * for the new one, with the shown flag telling whether there is anything to erase. Arcs pass
 * through WidthVariants to both the band and the commit, if the tool uses it for both.
 * CommitFigures is the common end, where new figures are set up, handed to the house and recorded.
 */
#include "CDraftProc.h"

#include "CCellArc.h"
#include "CCellCompo.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "CreateToolSupport.h"
#include "FeedbackCells.h"
#include "IToolView.h"
#include "StringTable.h"
#include "ToolPopupMenu.h"

#include <algorithm>

KV_IMPLEMENT_DYNAMIC(CDraftProc, CActProc)

namespace {

constexpr unsigned kSettingsPrompt = 10045;
constexpr int kWidthCommands[] = {33169, 33170, 33171, 33172, 33173, 33174};
constexpr int kXorPen = 7;
// Circles this small or smaller make neither a band nor an element (mm).
constexpr double kSmallestRadius = 1.0;

} // namespace

bool CDraftProc::IsWidthCommand() const
{
    return std::find(std::begin(kWidthCommands), std::end(kWidthCommands), GetCommandId()) !=
           std::end(kWidthCommands);
}

ToolMenu CDraftProc::DraftMenu(bool finishInput)
{
    ToolMenu menu = ToolMenuItems::StepBackSelectView("図面全体表示(&A)", "全表示(&W)");
    if (finishInput) {
        menu.push_back(ToolMenuSeparator());
        menu.push_back({ToolMenuItems::kFinishInput, "指定終了", {}});
    }
    return menu;
}

ToolMenu CDraftProc::AnnotationMenu()
{
    return {ToolMenuItems::StepBack(), ToolMenuSeparator(), ToolMenuItems::ViewSubMenu()};
}

bool CDraftProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    // Without a view no menu opens, but the request still counts as handled.
    if (view)
        view->TrackPopupMenu(ContextMenu(), clientPoint);
    return true;
}

std::string CDraftProc::GetPrompt(int step)
{
    if (step == 0)
        return StringTable::Load(kSettingsPrompt);
    const std::vector<unsigned> prompts = StepPrompts();
    // Step 1 reads entry 0, so the last valid step equals the list size: with two ids, step 2
    // loads the second and step 3 gives an empty prompt.
    if (step < 0 || step > static_cast<int>(prompts.size()))
        return {};
    return StringTable::Load(prompts[static_cast<size_t>(step - 1)]);
}

void CDraftProc::EraseFeedback(IToolView* view)
{
    if (!IsFeedbackShown())
        return;
    // Drawing the same exclusive-or cells again removes them. This works only while the cells are
    // unchanged since they were last drawn.
    DrawFeedback(view);
    SetFeedbackShown(false);
}

void CDraftProc::RefreshFeedback(IToolView* view)
{
    // Erasing has to come first, since it needs the old cells that MakeFeedback replaces.
    EraseFeedback(view);
    MakeFeedback();
    DrawFeedback(view);
    SetFeedbackShown(true);
}

int CDraftProc::OnRightButton(IToolView* view, const CVector2F& point)
{
    ContextMenuAt(view, point);
    return 0;
}

void CDraftProc::SetUpFigure(CDrawnFigure& figure, IToolView* view, bool arrows) const
{
    figure.SetStory(ToolStory(view));
    figure.Visibility().creationMode = view->GetTransform().Mode;
    if (auto* line = dynamic_cast<CDrawLine*>(&figure); line && arrows) {
        line->AddStartArrow();
        line->AddEndArrow();
    }
    // The shape is built last, once story, view mode and arrow marks are in place.
    figure.BuildShape();
}

bool CDraftProc::CommitFigures(IToolView* view, const std::string& caption,
                               std::vector<std::unique_ptr<CDrawnFigure>> figures, bool arrows)
{
    // Null entries must go before the emptiness test, or a list of nothing but nulls would pass it
    // and be dereferenced below.
    std::erase(figures, nullptr);
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    // BeginStep is the last condition, so a step is opened only when there is a figure to record
    // and a plan to hold it.
    if (figures.empty() || !plan || !history || !history->BeginStep(caption))
        return false;
    CArchiBase* parent = nullptr;
    for (std::unique_ptr<CDrawnFigure>& figure : figures) {
        // Set-up comes before the move: afterwards the figure belongs to its parent and is reached
        // only through the returned pointer.
        SetUpFigure(*figure, view, arrows);
        CArchiBase* added =
            parent ? parent->AddChild(std::move(figure)) : plan->GetHouse().AddChild(std::move(figure));
        history->Record(added, CObjectEntry::kCreated);
        // The first figure left after the filter becomes the parent, so a lone inner arc goes
        // directly into the house.
        if (!parent)
            parent = added;
    }
    view->Invalidate();
    return history->EndStep();
}

std::unique_ptr<CDrawArc> CDraftProc::NewArc(const DraftArc& arc, const std::string& name) const
{
    // Negative radii, which shrinking by a width can produce, are caught here too.
    if (arc.radius <= kSmallestRadius)
        return nullptr;
    auto figure = NewFigure<CDrawArc>(0, name);
    figure->AddPoint(std::make_unique<CVector2F>(arc.centre));
    // The second point is the corner of the enclosing square, not a point on the arc: centre
    // (100,100) with radius 50 stores (150,150).
    figure->AddPoint(std::make_unique<CVector2F>(arc.centre + CVector2F(arc.radius, arc.radius)));
    figure->startAngle = arc.start;
    figure->endAngle = arc.end;
    return figure;
}

std::vector<DraftArc> CDraftProc::WidthVariants(const DraftArc& arc) const
{
    if (!IsWidthCommand())
        return {arc};
    const DraftWidths widths = DraftWidths::Current();
    // With widths of 60 right and 40 left, a radius of 100 gives arcs of 160 and 60. A radius of
    // 30 gives 90 and -10, and the second is later dropped.
    return {arc.Widened(widths.right), arc.Widened(-widths.left)};
}

void CDraftProc::MakeArcFeedback(const std::vector<DraftArc>& arcs)
{
    ResetFeedback(*GetFeedback());
    for (const DraftArc& arc : arcs) {
        // The same limit as in NewArc, so the band shows no arc that the commit would leave out.
        if (arc.radius <= kSmallestRadius)
            continue;
        auto cell = std::make_unique<CCellArc>();
        cell->SetRop(kXorPen);
        cell->Close = false;
        // The cell takes the full extent, so a radius of 50 becomes 100 by 100.
        cell->SetSize(CVector2F(arc.radius, arc.radius) * 2.0, 1);
        cell->SetOrigin(arc.centre);
        cell->SetAngles(arc.start, arc.end, nullptr, nullptr);
        GetFeedback()->AddChild(std::move(cell));
    }
}

void CDraftProc::CommitArcs(IToolView* view, const std::vector<DraftArc>& arcs, const std::string& name,
                            const std::string& caption, const std::string& widthCaption)
{
    std::vector<std::unique_ptr<CDrawnFigure>> figures;
    // Arcs too small to draw come back as null and are filtered out by CommitFigures.
    for (const DraftArc& arc : arcs)
        figures.push_back(NewArc(arc, name));
    CommitFigures(view, IsWidthCommand() ? widthCaption : caption, std::move(figures), false);
}
