/*
 * Checks that a drawing's plan builds its house from its own settings, survives storing and
 * loading byte for byte, and still reads older formats. A shared helper sets the options, builds
 * the plan and adds a post; the record tests then store it and load the bytes into an empty plan.
 * Tests that build a plan create the model services first. Views and the dormer settings record
 * are tested on their own, without a house being built.
 */
#include "CPlan.h"
#include "CDomerEnv.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CSketch.h"
#include "CSketchBitmap.h"
#include "CStoryEx.h"
#include "ElementTestSupport.h"
#include "IPlanView.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A plan as a new drawing has it, with a post on the first story.
void FillNewPlan(CPlan& plan)
{
    // The options must be set before BuildNewPlan, because the sketch created there takes over the
    // site size and the snap step.
    plan.m_SiteSize = CVector2F(15000.0, 12000.0);
    plan.m_GridData.Step = CVector2F(910.0, 910.0);
    plan.m_SnapData.Step = CVector2F(455.0, 455.0);
    plan.m_GeoData.NorthAngle = 1.25;
    plan.m_bGridOnTop = 1;
    plan.m_DomerEnv.Width = 1200.0;
    plan.BuildNewPlan();
    auto post = std::make_unique<TestPost>();
    // Story 1 can be looked up only after BuildNewPlan has made the stories. The house takes
    // ownership of the post.
    post->SetStory(plan.GetHouse().GetStoryList()->FindByNumber(1));
    plan.GetHouse().AddChild(std::move(post));
}

// Ignores the object it is given, so the tests can pass a null pointer and simply count the calls.
class CountingView : public IPlanView {
public:
    void DrawWithDC(CObject*) override { ++draws; }
    void DrawOverlay(CObject*) override { ++overlays; }
    int draws = 0;
    int overlays = 0;
};

} // namespace

TEST(Plan, ScaleRelation)
{
    // The grid step divided by the snap step decides: 2 and 4 give 1, about 3 and 12 give 2, and 1
    // or 1.82 give 0. The match is approximate, since 3 × 303.3 is 909.9 and not 910. A snap step
    // of 0 must give 0 as well.
    struct Case {
        double grid, snap;
        int relation;
    } cases[] = {{910, 455, 1},   {910, 303.3, 2}, {910, 910, 0}, {910, 500, 0},
                 {910, 227.5, 1}, {910, 75.8, 2},  {910, 0, 0}};
    for (const Case& c : cases) {
        CPlan plan;
        plan.m_GridData.Step.x = c.grid;
        plan.m_SnapData.Step.x = c.snap;
        EXPECT_EQ(plan.GetScaleRelation(), c.relation) << c.snap;
    }
}

TEST(Plan, NewPlanHasItsOptionsHolderAndStories)
{
    TestModelServices services;
    CPlan plan;
    FillNewPlan(plan);
    auto* sketch = dynamic_cast<CSketch*>(plan.GetHouse().FindSketch());
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->GetSiteSize().x, 15000.0);
    EXPECT_EQ(sketch->GetDBSData2().Step.x, 455.0);
    EXPECT_GE(plan.GetHouse().GetStoryList()->GetCount(), 2);
    EXPECT_EQ(plan.GetHouse().GetPlan(), &plan);
    EXPECT_EQ(plan.GetSiteSize().x, 15000);
}

TEST(Plan, WholePlanRoundTripsByteIdentical)
{
    TestModelServices services;
    CPlan plan;
    FillNewPlan(plan);
    const std::string bytes = StoreRecord(plan);
    // Storing is what copies the angle into the chimney record, so this check has to follow
    // StoreRecord.
    EXPECT_EQ(plan.m_ChimneyData.Rotate, 1.25); // the north angle travels in the chimney record

    CPlan loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    // The loaded plan is connected to its history and its house before it is inspected and stored
    // again.
    loaded.ConnectHistory();
    loaded.AttachHouse();
    EXPECT_EQ(loaded.m_bGridOnTop, 1);
    EXPECT_EQ(loaded.m_GeoData.NorthAngle, 1.25);
    EXPECT_EQ(loaded.m_DomerEnv.Width, 1200.0);
    EXPECT_NE(loaded.GetHouse().FindSketch(), nullptr);
    EXPECT_EQ(loaded.GetHouse().CountAliveChildren(), plan.GetHouse().CountAliveChildren());
    // Storing the loaded plan again also covers the fields that have no check of their own above.
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(Plan, OlderFormatsLoadWithTheirDefaults)
{
    TestModelServices services;
    CPlan plan;
    FillNewPlan(plan);
    plan.m_GeoData.NorthAngle = 0.5;

    // Format 356: the rotation is mirrored; the flag and the picture are read.
    CPlan format356;
    LoadRecord(format356, StoreRecord(plan, 356), 356);
    // An angle of 0.5 stored under the old format comes back as 2π - 0.5, about 5.783.
    EXPECT_NEAR(format356.m_GeoData.NorthAngle, 2.0 * std::numbers::pi - 0.5, 1e-12);
    EXPECT_EQ(format356.m_bGridOnTop, 1);

    // Format 350 has neither the grid-on-top flag nor the picture record.
    const size_t pictureSize = static_cast<size_t>(plan.GetSketchBitmap().GetArchiveSize());
    // StoreRecord writes the flag and the picture even under an old format number, so they are cut
    // out here: the 4 bytes from offset 16 and the picture at the very end. Of 1000 bytes with a
    // 100-byte picture, 0 to 15 and 20 to 899 remain.
    auto asOldFile = [&](const std::string& bytes) {
        return bytes.substr(0, 16) + bytes.substr(20, bytes.size() - 20 - pictureSize);
    };
    CPlan format350;
    EXPECT_EQ(LoadRecord(format350, asOldFile(StoreRecord(plan, 350)), 350), 0u);
    // The source plan has the flag set to 1, so 0 shows that the default was used.
    EXPECT_EQ(format350.m_bGridOnTop, 0);
    EXPECT_NEAR(format350.m_GeoData.NorthAngle, 2.0 * std::numbers::pi - 0.5, 1e-12);

    // Format 349 carries the image output record before the house; 310 does not.
    const std::string bytes349 = StoreRecord(plan, 349);
    const std::string bytes310 = StoreRecord(plan, 310);
    EXPECT_EQ(bytes349.size() - bytes310.size(), static_cast<size_t>(plan.m_BitmapData.GetArchiveSize(349)));
    CPlan format310;
    EXPECT_EQ(LoadRecord(format310, asOldFile(bytes310), 310), 0u);
    EXPECT_EQ(format310.GetHouse().CountAliveChildren(), plan.GetHouse().CountAliveChildren());
}

TEST(Plan, ViewsAndModifiedFlag)
{
    CPlan plan;
    CountingView first, second;
    plan.RegisterView(&first);
    plan.RegisterView(&second);
    // Registering a view twice is allowed and makes it draw twice; a single UnregisterView call
    // removes both entries.
    plan.RegisterView(&first);
    plan.DrawOnViews(nullptr);
    EXPECT_EQ(first.draws, 2);
    plan.UnregisterView(&first);
    ASSERT_EQ(plan.GetViews().size(), 1u);
    plan.DrawOverlayOnViews(nullptr);
    EXPECT_EQ(second.overlays, 1);
    EXPECT_EQ(first.overlays, 0);
    plan.SetModifiedFlag(true); // no document: nothing happens
}

TEST(DomerEnv, CodesAndRecord)
{
    CDomerEnv dormer;
    EXPECT_EQ(dormer.GetCode(0), 141060);
    EXPECT_EQ(dormer.GetCode2(1), 210241);
    // Index 2 reads as 0, and SetCode returns 1 for it instead of the 5 passed in.
    EXPECT_EQ(dormer.GetCode(2), 0);
    EXPECT_EQ(dormer.SetCode(2, 5), 1);
    EXPECT_EQ(dormer.SetCode2(1, 9), 9);
    dormer.Type = 3;
    dormer.RoofThick = 150.0;
    const std::string bytes = StoreRecord(dormer);
    // The first 13 bytes carry the class name; the numbers after it bring the record to 89 bytes.
    EXPECT_EQ(bytes.size(), 13u + 4 + 7 * 8 + 4 * 4);
    CDomerEnv loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.Type, 3);
    EXPECT_EQ(loaded.GetCode2(1), 9);
    EXPECT_EQ(loaded.RoofThick, 150.0);
    // With one letter of the stored name changed, the load must fail, and the error carries the
    // expected class name rather than the one found.
    EXPECT_EQ(LoadFailure(loaded, Text("CDomerEnX") + bytes.substr(13)).m_strFileName, "CDomerEnv");
}
