/*
 * Times the main operations on whole generated plans: rebuilding the house, redrawing, saving,
 * loading and exporting. The benchmark argument is the plan size, and the drawings come from the
 * installed BenchPlans. Except for the opened and loaded copies, benchmarks of one size share one
 * drawing, so a lasting change made by one would be measured by the next. Plans, views and paths
 * are prepared before the loop, where the clock is not yet running.
 */
#include "BenchPlans.h"

#include "CDxfSource.h"
#include "CDxfWriter.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CImageBitmap.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CViewTransform.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

// Sizes 1, 4 and 16: 60, 240 and 960 rooms on three stories. With
// --benchmark_repetitions, the minimum is reported too: on a shared machine it
// is the figure least disturbed by other work.
#define KV_PLAN_SIZES                                                                                        \
    Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinimumOf)

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

CPlan& PlanOf(int size)
{
    // The first call for a size generates the whole drawing, so call this outside the timed loop.
    return *BenchPlans::Get().Document(size).GetPlan();
}

void setRooms(benchmark::State& state)
{
    // Reports the workload beside the time, so that results can be compared per room: size 1 gives
    // 60, which is 20 rooms on each of three stories.
    state.counters["rooms"] = PlanGenerator::kStoryCount * PlanGenerator::RoomsPerStory(state.range(0));
}

void BM_BuildAllCells(benchmark::State& state)
{
    CPlan& plan = PlanOf(state.range(0));
    for (auto _ : state)
        plan.GetHouse().Update();
    setRooms(state);
}
// The macro ends in a call that returns the benchmark, so further sizes can be chained after it.
BENCHMARK(BM_BuildAllCells)->KV_PLAN_SIZES->Arg(32)->Arg(64);

// The same plans opened from their drawing files, as a user rebuilds them
// (opening, applying settings): the plans above still hold, in the same
// process, the memory of every step that made them, and their cells lie
// scattered across it.
void BM_BuildAllCellsOpened(benchmark::State& state)
{
    // The file is saved on first use and opened before the loop, so only the rebuilding is timed.
    // The opened document belongs to this run and is closed when the function returns.
    const std::filesystem::path path = BenchPlans::Get().SavedFile(state.range(0), ".ZCG");
    auto document = BenchPlans::Get().Workbench().OpenDocument(path);
    if (!document) {
        state.SkipWithError("the drawing could not be opened");
        return;
    }
    CPlan& plan = *document->GetPlan();
    for (auto _ : state)
        plan.GetHouse().Update();
    setRooms(state);
}
BENCHMARK(BM_BuildAllCellsOpened)->KV_PLAN_SIZES;

void BM_RedrawFullHd(benchmark::State& state)
{
    const int size = state.range(0);
    CPlan& plan = PlanOf(size);
    CViewTransform view = FittedView(plan, size, kScreenWidth, kScreenHeight);
    // One image serves all iterations: RenderPlan fills it white first, so nothing of the previous
    // drawing remains and no allocation is timed.
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    for (auto _ : state)
        RenderPlan(plan, view, image);
    setRooms(state);
}
BENCHMARK(BM_RedrawFullHd)->KV_PLAN_SIZES->Arg(32)->Arg(64);

void saveBenchmark(benchmark::State& state, const std::string& extension)
{
    const int size = state.range(0);
    CPlotDoc& document = BenchPlans::Get().Document(size);
    // The name carries no size, so each run overwrites the file of the one before. It differs from
    // the "size…" names of SavedFile, whose cached files must stay as they are for the load
    // benchmarks.
    const std::string path = BenchPlans::Get().Workbench().File("saved" + extension).string();
    for (auto _ : state)
        if (!document.OnSaveDocument(path))
            state.SkipWithError("the drawing could not be saved");
    // Read right after the loop, while the file still holds this size's drawing.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    setRooms(state);
}

void loadBenchmark(benchmark::State& state, const std::string& extension)
{
    const std::filesystem::path path = BenchPlans::Get().SavedFile(state.range(0), extension);
    for (auto _ : state) {
        auto document = BenchPlans::Get().Workbench().OpenDocument(path);
        if (!document) {
            state.SkipWithError("the drawing could not be opened");
            break;
        }
        // Closing the drawing is not part of opening it.
        state.PauseTiming();
        // Closed explicitly while the clock is stopped. Left to the end of the loop body, the
        // destructor would run after ResumeTiming and be counted.
        document.reset();
        state.ResumeTiming();
    }
    setRooms(state);
}

void BM_SaveZcg(benchmark::State& state)
{
    saveBenchmark(state, ".ZCG");
}
BENCHMARK(BM_SaveZcg)->KV_PLAN_SIZES;

void BM_SaveZch(benchmark::State& state)
{
    saveBenchmark(state, ".ZCH");
}
BENCHMARK(BM_SaveZch)->KV_PLAN_SIZES;

void BM_LoadZcg(benchmark::State& state)
{
    loadBenchmark(state, ".ZCG");
}
BENCHMARK(BM_LoadZcg)->KV_PLAN_SIZES;

void BM_LoadZch(benchmark::State& state)
{
    loadBenchmark(state, ".ZCH");
}
BENCHMARK(BM_LoadZch)->KV_PLAN_SIZES;

// The first story as a DXF file of the plan's extent.
class StorySource : public CDxfSource {
public:
    // Keeps references only, so the plan and the view must outlive the source. The view is held as
    // a non-const reference because WriteDxf takes its address from within a const method.
    StorySource(CPlan& plan, CViewTransform& view) : m_plan(plan), m_view(view) {}
    CPoint GetPlanExtent() const override { return m_plan.GetSiteSize(); }
    void WriteEntities(CDxfWriter& writer) const override { m_plan.GetHouse().WriteDxf(&writer, &m_view); }

private:
    CPlan& m_plan;
    CViewTransform& m_view;
};

void BM_ExportDxf(benchmark::State& state)
{
    const int size = state.range(0);
    CPlan& plan = PlanOf(size);
    CViewTransform view = FittedView(plan, size, kScreenWidth, kScreenHeight);
    const std::string path = BenchPlans::Get().Workbench().File("export.dxf").string();
    for (auto _ : state) {
        // Writer and source are made anew for each file, so opening and closing the file are part
        // of the time. A failed step skips the ones after it.
        CDxfWriter writer;
        StorySource source(plan, view);
        if (!writer.Open(path) || !writer.Write(source) || !writer.Close())
            state.SkipWithError("the DXF file could not be written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    setRooms(state);
}
BENCHMARK(BM_ExportDxf)->KV_PLAN_SIZES;

// The rendered image as the picture's rows: blue, green, red, bottom row first.
std::vector<uint8_t> BitmapRows(const QImage& image)
{
    // This format stores the bytes in the order blue, green, red, so whole rows can be copied
    // without swapping channels.
    const QImage rgb = image.convertToFormat(QImage::Format_BGR888);
    const size_t stride = CImageBitmap::Stride(rgb.width());
    std::vector<uint8_t> rows(stride * static_cast<size_t>(rgb.height()));
    // Turns the rows upside down: in an image 1080 high, row 0 goes to row 1079. Only the pixels
    // are copied, 5760 bytes for a width of 1920, because the two sides may pad their rows
    // differently; padding in the target stays zero from the vector's initialisation.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(rows.data() + stride * static_cast<size_t>(rgb.height() - 1 - y), rgb.constScanLine(y),
                    static_cast<size_t>(rgb.width()) * 3);
    return rows;
}

void BM_ExportJpeg(benchmark::State& state)
{
    const int size = state.range(0);
    CPlan& plan = PlanOf(size);
    CViewTransform view = FittedView(plan, size, kScreenWidth, kScreenHeight);
    const std::string path = BenchPlans::Get().Workbench().File("export.jpg").string();
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // Drawing is timed together with the row conversion and the JPEG encoding, so compare with
        // BM_RedrawFullHd, which uses the same view and image size, to see what the export adds.
        RenderPlan(plan, view, image);
        CImageBitmap picture;
        if (!picture.Attach(image.width(), image.height(), BitmapRows(image)) ||
            !picture.SaveJpeg(path, 0, 75, 1))
            state.SkipWithError("the JPEG file could not be written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    setRooms(state);
}
BENCHMARK(BM_ExportJpeg)->KV_PLAN_SIZES;

} // namespace
