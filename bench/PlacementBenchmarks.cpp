#include "BenchPlans.h"

#include "CArchiBase.h"
#include "CArchiList.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CWallEx.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

// Placing a room as the user does it: drawn with the room tool next to a full
// story, walls and all. Each repetition starts from the same house: the step
// is taken back and what it left behind is removed outside the timing.

namespace {

double minimumOf(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// A house's elements now, to take a placement back to exactly this state.
// A step adds its elements at either end of the house's list, so the
// elements it leaves behind are taken from the ends: the restoring costs what
// the step made, not the drawing's whole history, and leaves the processor's
// caches to the next placement as a user's undo would.
class HouseSnapshot {
public:
    explicit HouseSnapshot(CPlan& plan) : m_plan(plan), m_count(plan.GetHouse().GetChildList()->GetCount())
    {
        CArchiList& children = *plan.GetHouse().GetChildList();
        if (!children.IsEmpty()) {
            m_first = children.begin()->get();
            m_last = std::prev(children.end())->get();
        }
    }

    // Undoes the last step and deletes the elements it created, which the
    // undo left erased; the redo list that names them goes first.
    bool UndoAndForget()
    {
        CHouseEditor& history = m_plan.GetHistory();
        if (!history.Undo())
            return false;
        history.GetRedoList()->DeleteGroups();
        CHouse& house = m_plan.GetHouse();
        CArchiList& children = *house.GetChildList();
        while (!children.IsEmpty() && children.begin()->get() != m_first)
            house.RemoveChildAtEnd(true);
        while (!children.IsEmpty() && std::prev(children.end())->get() != m_last)
            house.RemoveChildAtEnd(false);
        return children.GetCount() == m_count;
    }

private:
    CPlan& m_plan;
    int m_count;
    CArchiBase* m_first = nullptr;
    CArchiBase* m_last = nullptr;
};

// The alive wall of the first story from a to b, either way round.
CArchiBase* WallBetween(CPlan& plan, const CVector2F& a, const CVector2F& b)
{
    CStoryData& story = FirstStory(plan);
    for (auto& child : *plan.GetHouse().GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        CVector2F start, end;
        if (!wall || !wall->IsAlive() || wall->GetStory() != &story || !wall->GetEndPoints(start, end))
            continue;
        if ((start == a && end == b) || (start == b && end == a))
            return wall;
    }
    return nullptr;
}

// Whether the edit made one undo step.
template <typename Edit> bool madeOneStep(CPlan& plan, Edit edit)
{
    const int steps = plan.GetHistory().GetUndoList()->GetCount();
    edit();
    return plan.GetHistory().GetUndoList()->GetCount() == steps + 1;
}

// One room at the bottom left corner of the plan, below its first row.
bool PlaceRoom(CPlan& plan, PlanGenerator& generator, int size)
{
    const CVector2F corner(0.0, PlanGenerator::Extent(size).y);
    const CVector2F far = corner + CVector2F(PlanGenerator::kRoomWidth, PlanGenerator::kRoomDepth);
    return madeOneStep(plan, [&] { generator.DrawRoom(1, "洋室", corner, far); });
}

// Times one edit step (`edit` says whether it made one), taken back after
// each repetition outside the timing.
template <typename Edit> void measureStep(benchmark::State& state, CPlan& plan, Edit edit)
{
    HouseSnapshot before(plan);
    for (auto _ : state) {
        const bool edited = edit();
        state.PauseTiming();
        const bool restored = edited && before.UndoAndForget();
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("the edit made no step of its own");
            break;
        }
    }
    state.counters["elements"] = plan.GetHouse().GetChildList()->GetCount();
}

void measurePlacement(benchmark::State& state, CPlan& plan, PlanGenerator& generator, int size)
{
    measureStep(state, plan, [&] { return PlaceRoom(plan, generator, size); });
}

// A drawing edited for a long time: the size-1 plan after as many rooms placed
// and taken back, whose erased elements stay in the house until it is closed.
// With no cycles it is the fresh plan, made the same way in a drawing of its
// own, to compare with.
void BM_PlaceOneRoomAfterUndoCycles(benchmark::State& state)
{
    constexpr int kSize = 1;
    const int cycles = state.range(0);
    PlanWorkbench& workbench = BenchPlans::Get().Workbench();
    std::unique_ptr<CPlotDoc> document = workbench.NewDocument();
    CPlan& plan = *document->GetPlan();
    PlanGenerator generator(plan);
    generator.Generate(kSize);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (!PlaceRoom(plan, generator, kSize) || !plan.GetHistory().Undo()) {
            state.SkipWithError("the room was not placed");
            return;
        }
    }
    measurePlacement(state, plan, generator, kSize);
}
BENCHMARK(BM_PlaceOneRoomAfterUndoCycles)
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", minimumOf);

// Plans of sizes 1 to 64, timed in milliseconds, the least disturbed repetition kept.
void onPlanSizes(benchmark::internal::Benchmark* family)
{
    for (int size : {1, 4, 16, 32, 64})
        family->Arg(size);
    family->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimumOf);
}

void BM_PlaceOneRoom(benchmark::State& state)
{
    const int size = state.range(0);
    measurePlacement(state, *BenchPlans::Get().Document(size).GetPlan(), BenchPlans::Get().Generator(size),
                     size);
}
BENCHMARK(BM_PlaceOneRoom)->Apply(onPlanSizes);

// The wall between the first two rooms of the plan's first row on the first
// story, moved a quarter of a room's width into the second room: both rooms,
// the walls joining it and the door in it follow. Its cost should grow with what lies
// near the wall, not with the plan.
void BM_MoveWall(benchmark::State& state)
{
    const int size = state.range(0);
    CPlan& plan = *BenchPlans::Get().Document(size).GetPlan();
    const double x = PlanGenerator::kRoomWidth;
    CArchiBase* wall = WallBetween(plan, CVector2F(x, 0.0), CVector2F(x, PlanGenerator::kRoomDepth));
    if (!wall) {
        state.SkipWithError("no wall between the first two rooms");
        return;
    }
    const CVector2F target(x + PlanGenerator::kRoomWidth / 4, PlanGenerator::kRoomDepth / 2);
    PlanGenerator& generator = BenchPlans::Get().Generator(size);
    measureStep(state, plan, [&] { return madeOneStep(plan, [&] { generator.MoveWall(*wall, target); }); });
}
BENCHMARK(BM_MoveWall)->Apply(onPlanSizes);

} // namespace
