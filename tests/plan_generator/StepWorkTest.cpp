// An edit step looks at what lies near what it changes: the elements that
// placing a room or a hall or moving a wall has the house's index look at, in its step
// and in the searches its tool makes before, stay about the same whether the plan holds 20 rooms a story or
// 16 times as many.
#include "CArchiBase.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CStoryData.h"
#include "CWallEx.h"
#include "HouseElementIndex.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kSmall = 1;
constexpr int kLarge = 16;

// The alive wall of the first story from a to b, either way round.
CArchiBase* WallBetween(CPlan& plan, const CVector2F& a, const CVector2F& b)
{
    for (auto& child : *plan.GetHouse().GetChildList()) {
        auto* wall = dynamic_cast<CWallEx*>(child.get());
        CVector2F start, end;
        if (!wall || !wall->IsAlive() || !wall->GetStory() || wall->GetStory()->m_nNumber != 1 ||
            !wall->GetEndPoints(start, end))
            continue;
        if ((start == a && end == b) || (start == b && end == a))
            return wall;
    }
    return nullptr;
}

struct Steps {
    // The elements each step had the index look at, by what it did.
    std::map<std::string, std::uint64_t> lookedAt;
};

class StepWorkTest : public testing::Test {
protected:
    static void SetUpTestSuite() { workbench = new PlanWorkbench; }
    static void TearDownTestSuite() { delete workbench; }

    // The elements the edit has the searches look at, done a second time
    // after once and an undo: what the index builds at its first question
    // in a step is kept for every later step.
    static std::uint64_t lookedAtBy(CPlan& plan, const std::function<void()>& edit, const std::string& what)
    {
        CHouseEditor& history = plan.GetHistory();
        const int steps = history.GetUndoList()->GetCount();
        edit();
        EXPECT_EQ(history.GetUndoList()->GetCount(), steps + 1) << what << " made no step";
        EXPECT_TRUE(history.Undo()) << what;
        HouseElementIndex& index = *plan.GetHouse().GetElementIndex();
        const std::uint64_t before = index.ElementsLookedAt();
        edit();
        const std::uint64_t count = index.ElementsLookedAt() - before;
        EXPECT_EQ(history.GetUndoList()->GetCount(), steps + 1) << what << " made no step the second time";
        EXPECT_TRUE(history.Undo()) << what;
        return count;
    }

    static Steps stepsOnPlanOfSize(int size)
    {
        Steps steps;
        std::unique_ptr<CPlotDoc> document = workbench->NewDocument();
        CPlan& plan = *document->GetPlan();
        PlanGenerator generator(plan);
        generator.Generate(size);
        // A room below the first row, against it, as the next room drawn.
        const CVector2F corner(0.0, PlanGenerator::Extent(size).y);
        const CVector2F far = corner + CVector2F(PlanGenerator::kRoomWidth, PlanGenerator::kRoomDepth);
        steps.lookedAt["placing a room"] = lookedAtBy(
            plan, [&] { generator.DrawRoom(1, "洋室", corner, far); }, "placing a room");
        // A hall takes down the walls between it and the rooms it opens onto.
        steps.lookedAt["placing a hall"] = lookedAtBy(
            plan, [&] { generator.DrawRoom(1, "廊下", corner, far); }, "placing a hall");
        // The wall between the first two rooms, a quarter of a room into the second.
        const double x = PlanGenerator::kRoomWidth;
        CArchiBase* wall = WallBetween(plan, CVector2F(x, 0.0), CVector2F(x, PlanGenerator::kRoomDepth));
        EXPECT_NE(wall, nullptr) << "no wall between the first two rooms at size " << size;
        if (wall) {
            const CVector2F target(x + PlanGenerator::kRoomWidth / 4, PlanGenerator::kRoomDepth / 2);
            steps.lookedAt["moving a wall"] = lookedAtBy(
                plan, [&] { generator.MoveWall(*wall, target); }, "moving a wall");
        }
        return steps;
    }

    static PlanWorkbench* workbench;
};

PlanWorkbench* StepWorkTest::workbench = nullptr;

TEST_F(StepWorkTest, PlacingARoomAndMovingAWallLookAtNoMoreOnALargerPlan)
{
    const Steps small = stepsOnPlanOfSize(kSmall);
    const Steps large = stepsOnPlanOfSize(kLarge);
    ASSERT_EQ(small.lookedAt.size(), 3u);
    ASSERT_EQ(large.lookedAt.size(), 3u);
    for (const auto& [what, count] : small.lookedAt) {
        RecordProperty(what + " at size " + std::to_string(kSmall), std::to_string(count));
        RecordProperty(what + " at size " + std::to_string(kLarge), std::to_string(large.lookedAt.at(what)));
        EXPECT_GT(count, 0u) << what;
        EXPECT_LE(large.lookedAt.at(what), 2 * count)
            << what << " looked at " << count << " elements on the plan of size " << kSmall << " and "
            << large.lookedAt.at(what) << " on the plan of size " << kLarge;
    }
}

} // namespace
