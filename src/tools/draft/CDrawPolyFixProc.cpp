/*
 * Turns the polygon entered through the inherited polyline input into a fixture in the plan's
 * house. The base class collects the vertices and calls the commit while they are still in its
 * list. The commit works out how far the walls displace the shape, builds the fixture, hands it to
 * the house and records it as one undo step.
 */
#include "CDrawPolyFixProc.h"

#include "CEnvData.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPolylist2F.h"
#include "CStoryData.h"
#include "CounterWallOffset.h"
#include "CreateToolSupport.h"
#include "IToolView.h"

KV_IMPLEMENT_SERIAL(CDrawPolyFixProc, CDrawPolyLineProc, 0xFFFF)

namespace {

// The colour and the draw mode of the settings' fixtures on the fixture and
// every fixture it carries.
void setColorAndDrawMode(CFixtureEx& fixture, int colour, int drawMode)
{
    fixture.SetColorInTree(colour);
    fixture.SetDrawStyleInTree(drawMode);
}

} // namespace

std::unique_ptr<CFixtureEx> CDrawPolyFixProc::CreateCounterFixture(const std::vector<CVector2F>& polygon,
                                                                   const CVector2F& offset) const
{
    auto fixture = std::make_unique<CFixtureEx>();
    fixture->m_dElevation = 0.0;
    fixture->m_nPartCode = CFixtureEx::kFreePolygonCode;
    CPolylist2F& outline = fixture->GetPolygon();
    for (const CVector2F& vertex : polygon)
        outline.AddPoint(vertex.x, vertex.y);
    // The corners are read only after every vertex has been added, since they span the whole
    // outline.
    const CVector2F low = outline.minCorner;
    const CVector2F high = outline.maxCorner;
    // Example: a box from (0, 0) to (600, 400) with offset (50, 0) gives the anchor (250, 200),
    // width 600 and depth 400. The offset moves the anchor only; the outline keeps the entered
    // coordinates.
    const CVector2F anchor = (low + high) / 2.0 - offset;
    fixture->SetSinglePoint(&anchor);
    fixture->SetAngle(0.0);
    fixture->m_dWidth = high.x - low.x;
    fixture->m_dDepth = high.y - low.y;
    if (CPlotApp* app = GetPlotApp())
        setColorAndDrawMode(*fixture, app->GetEnvData().HouseFixColor, app->GetEnvData().HouseFixDraw);
    else
        setColorAndDrawMode(*fixture, 0, 0);
    fixture->BuildShape();
    fixture->SetName(kName);
    return fixture;
}

void CDrawPolyFixProc::Commit(IToolView* view)
{
    CPlan* plan = ToolPlan(view);
    CHouseEditor* history = ToolHistory(*this, view);
    CStoryData* story = ToolStory(view);
    // BeginStep is tested last, so no undo step is opened when the plan, history or story is
    // missing.
    if (!plan || !history || !story || !history->BeginStep(kStepCaption))
        return;
    const std::vector<CVector2F>& polygon = GetVertices();
    const CVector2F offset = ComputeWallOffset(polygon, plan->GetHouse(), story->m_nNumber);
    CArchiBase* counter = plan->GetHouse().AddChild(CreateCounterFixture(polygon, offset));
    counter->SetStory(story);
    counter->AfterUpdate();
    history->Record(counter, CObjectEntry::kCreated);
    view->Invalidate();
    history->EndStep();
}
