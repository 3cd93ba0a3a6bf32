#include "BenchPlans.h"

#include "CPlan.h"
#include "CPlotDoc.h"
#include "CViewTransform.h"
#include "PlanGenerator.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;

// A window on the middle quarter of the plan (half its width and half its
// depth), as a user zoomed in on a large plan sees it.
CViewTransform QuarterView(CPlan& plan, int size)
{
    CViewTransform view = FittedView(plan, size, kWindowWidth, kWindowHeight);
    const CVector2F extent = PlanGenerator::Extent(size);
    view.ZoomWindow(extent * 0.25, extent * 0.75, 0);
    return view;
}

// The redraw of a zoomed-in view costs what the view shows, not the plan.
void BM_RedrawQuarterZoom(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    CPlan& plan = *BenchPlans::Get().Document(size).GetPlan();
    CViewTransform view = QuarterView(plan, size);
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    for (auto _ : state)
        RenderPlan(plan, view, image);
    state.counters["rooms"] = PlanGenerator::kStoryCount * PlanGenerator::RoomsPerStory(size);
}
BENCHMARK(BM_RedrawQuarterZoom)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", MinimumOf);

} // namespace
