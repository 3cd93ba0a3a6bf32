#include "BenchPlans.h"

#include "CImageBitmap.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CSketchBitmap.h"
#include "CViewTransform.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A scanned plan at the picture limit under the size-1 plan: 5000 × 3600
// pixels, 18 Mpx, as an A3 sheet scanned at 300 dpi nearly is.
namespace {

constexpr int kPictureWidth = 5000;
constexpr int kPictureHeight = 3600;
constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;

// Paper grey with dark lines every 50 pixels: the rows of a scanned plan.
std::vector<uint8_t> scannedPlanRows()
{
    const size_t stride = CImageBitmap::Stride(kPictureWidth);
    std::vector<uint8_t> rows(stride * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            const bool line = x % 50 < 2 || y % 50 < 2;
            uint8_t* pixel = rows.data() + y * stride + 3 * x;
            pixel[0] = line ? 40 : static_cast<uint8_t>(220 + (x + y) % 30);
            pixel[1] = line ? 40 : static_cast<uint8_t>(225 + x % 25);
            pixel[2] = line ? 40 : static_cast<uint8_t>(230 + y % 20);
        }
    return rows;
}

// The scan as a JPEG file, written once per run.
const std::string& scanFile()
{
    static const std::string path = [] {
        CImageBitmap picture;
        if (!picture.Attach(kPictureWidth, kPictureHeight, scannedPlanRows()))
            throw std::runtime_error("the scan does not fit the picture limits");
        const std::string file = BenchPlans::Get().Workbench().File("scan.jpg").string();
        if (!picture.SaveJpeg(file, 0, 85, 1))
            throw std::runtime_error("cannot write " + file);
        return file;
    }();
    return path;
}

// The scan laid under the whole plan while it lives, as a user tracing it has it.
class ScanUnderPlan {
public:
    explicit ScanUnderPlan(CPlan& plan) : m_picture(plan.GetSketchBitmap())
    {
        if (!m_picture.LoadImage(scanFile()))
            throw std::runtime_error("cannot load the scan");
        m_picture.SetCorners({0.0, 0.0}, PlanGenerator::Extent(1));
        m_picture.SetVisible(true);
    }
    ~ScanUnderPlan() { m_picture.Clear(); }
    // Loads the scan again, in its place, as opening the drawing again does.
    void Reload()
    {
        if (!m_picture.LoadImage(scanFile()))
            throw std::runtime_error("cannot load the scan");
    }
    ScanUnderPlan(const ScanUnderPlan&) = delete;
    ScanUnderPlan& operator=(const ScanUnderPlan&) = delete;

private:
    CSketchBitmap& m_picture;
};

// The redraw of the size-1 plan fitted into a Full HD window, with the scan
// under it (picture:1) or without (picture:0); at zoom:4 the window shows the
// middle quarter of the plan, so a quarter of the scan, enlarged.
void BM_RedrawWithPicture(benchmark::State& state)
{
    CPlan& plan = *BenchPlans::Get().Document(1).GetPlan();
    std::optional<ScanUnderPlan> scan;
    if (state.range(0) != 0)
        scan.emplace(plan);
    CViewTransform view = FittedView(plan, 1, kWindowWidth, kWindowHeight);
    if (state.range(1) == 4) {
        const CVector2F extent = PlanGenerator::Extent(1);
        view.ZoomWindow(extent * 0.25, extent * 0.75, 0);
    }
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    for (auto _ : state)
        RenderPlan(plan, view, image);
}
BENCHMARK(BM_RedrawWithPicture)
    ->ArgNames({"picture", "zoom"})
    ->ArgsProduct({{0, 1}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", MinimumOf);

// A Full HD window on the middle of the size-1 plan at the zoom that shows
// the scan at percent of its own pixels (100: one window pixel per scan pixel).
CViewTransform ViewOfScanAt(CPlan& plan, double percent)
{
    CViewTransform view = FittedView(plan, 1, kWindowWidth, kWindowHeight);
    const CVector2F extent = PlanGenerator::Extent(1);
    const double pixelsPerMillimetre = percent / 100.0 * kPictureWidth / extent.x;
    const CVector2F half(kWindowWidth / (2.0 * pixelsPerMillimetre),
                         kWindowHeight / (2.0 * pixelsPerMillimetre));
    const CVector2F middle = extent * 0.5;
    view.ZoomWindow(middle - half, middle + half, 0);
    return view;
}

// The first redraw at a new zoom, the scan shown at scale:N percent of its own
// pixels. With fresh:0 the view was drawn at the zoom step before (N / 1.25)
// just before, as a user zooming in step by step has it; with fresh:1 the scan
// was loaded again just before, so nothing made from it is kept yet, as on the
// first zoom after opening a drawing. The untimed loads make fresh:1 slow to
// run, so it makes a few iterations only.
void FirstRedrawAtNewZoom(benchmark::State& state)
{
    CPlan& plan = *BenchPlans::Get().Document(1).GetPlan();
    ScanUnderPlan scan(plan);
    const double percent = static_cast<double>(state.range(0));
    const bool fresh = state.range(1) != 0;
    CViewTransform view = ViewOfScanAt(plan, percent);
    CViewTransform stepBefore = ViewOfScanAt(plan, percent / 1.25);
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh)
            scan.Reload();
        else
            RenderPlan(plan, stepBefore, image);
        state.ResumeTiming();
        RenderPlan(plan, view, image);
    }
}
void BM_FirstRedrawAtNewZoom(benchmark::State& state)
{
    FirstRedrawAtNewZoom(state);
}
BENCHMARK(BM_FirstRedrawAtNewZoom)
    ->ArgNames({"scale", "fresh"})
    ->ArgsProduct({{25, 90, 110, 400}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", MinimumOf);
void BM_FirstRedrawAfterLoading(benchmark::State& state)
{
    FirstRedrawAtNewZoom(state);
}
BENCHMARK(BM_FirstRedrawAfterLoading)
    ->ArgNames({"scale", "fresh"})
    ->ArgsProduct({{25, 90, 110, 400}, {1}})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", MinimumOf);

// Loading the scan from its JPEG file.
void BM_LoadPicture(benchmark::State& state)
{
    const std::string& file = scanFile();
    for (auto _ : state) {
        CSketchBitmap picture;
        if (!picture.LoadImage(file))
            state.SkipWithError("cannot load the scan");
    }
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinimumOf);

} // namespace
