#include "CPlotSrvrItem.h"

#include "CGuideData.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CVector2F.h"
#include "CViewTransform.h"
#include "DrawingExtents.h"
#include "IToolView.h"

#include <cmath>

namespace {

// A container takes sizes up to this on either side.
constexpr double kLargestSide = 32767.0;
// Guides in this state are not drawn.
constexpr int kGuidesHidden = 2;

// The plan's guide settings, hidden for the picture and put back afterwards.
class HiddenGuides {
public:
    explicit HiddenGuides(CPlan& plan) : m_plan(plan), m_kept(plan.m_GuideData)
    {
        plan.m_GuideData.SetAllFlags(kGuidesHidden);
    }
    ~HiddenGuides() { m_plan.m_GuideData = m_kept; }
    HiddenGuides(const HiddenGuides&) = delete;
    HiddenGuides& operator=(const HiddenGuides&) = delete;

private:
    CPlan& m_plan;
    CGuideData m_kept;
};

int applicationViewOption()
{
    CPlotApp* app = GetPlotApp();
    return app ? app->GetViewOption() : 0;
}

} // namespace

CSize CPlotSrvrItem::ExtentOfBox(const CVector2F& low, const CVector2F& high)
{
    const double width = std::fabs(high.x - low.x);
    const double height = std::fabs(high.y - low.y);
    if (!(width > 0.0) || !(height > 0.0))
        return {kExtent, kExtent};
    const double ratio = height / width;
    const double tall = std::ceil(ratio * kExtent);
    if (tall <= kLargestSide)
        return {kExtent, static_cast<int>(tall)};
    // A tall drawing: the height is the side of 10000.
    return {static_cast<int>(std::ceil(kExtent / ratio)), kExtent};
}

CSize CPlotSrvrItem::OnGetExtent() const
{
    CVector2F low, high;
    if (!m_pView || !GetDrawingExtents(m_pView, low, high, true))
        return {kExtent, kExtent};
    return ExtentOfBox(low, high);
}

bool CPlotSrvrItem::OnDraw(CDC* dc, const CSize& deviceSize) const
{
    CPlan* plan = m_pView ? m_pView->GetPlan() : nullptr;
    if (!dc || !plan)
        return false;
    // The view's own transform stays as it is: the picture is drawn through a copy.
    CViewTransform transform(m_pView->GetTransform());
    transform.OutputFlag = 0;
    transform.SnapSwitch = 0;
    transform.ColourSwitch = applicationViewOption();
    HiddenGuides guides(*plan);
    CVector2F low, high;
    if (!GetDrawingExtents(m_pView, low, high, true)) {
        low = CVector2F(0.0, 0.0);
        high = plan->m_SiteSize;
    }
    transform.SetScrollPosition({0, 0});
    transform.SetExtent(CVector2F(deviceSize.cx, deviceSize.cy));
    transform.FitRect(low, high);
    plan->Draw(dc, &transform);
    return true;
}
