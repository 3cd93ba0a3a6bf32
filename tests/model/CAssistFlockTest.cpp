/*
 * Checks the guide lines of a plan: fitting a line to the site, snapping a point to lines and
 * their crossings, drawing by the guide settings, and moving, cloning and saving the group. A
 * CAssist is one line, kept as an outline of two points, with a kind that picks its colour and
 * display mode from CGuideData. A CAssistFlock owns the lines as its children and passes moves,
 * fits and drawing on to them. SnapTolerance is static and shared between flocks, so each snapping
 * test sets it before it asks.
 */
#include "CAssistFlock.h"
#include "AnnotationTestSupport.h"
#include "CAssist.h"
#include "CCellPrim.h"
#include "CGuideData.h"
#include "CRecordingDC.h"
#include "CViewTransform.h"
#include "ElementTestSupport.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CAssist* AddGuide(CAssistFlock& flock, CVector2F a, CVector2F b, int kind = 0)
{
    auto guide = std::make_unique<CAssist>();
    SetOutline(*guide, {a, b});
    guide->SetKind(kind);
    // Taken before the move, since guide is empty afterwards; the pointer is good while the flock
    // lives.
    auto* raw = guide.get();
    flock.AddChild(std::move(guide));
    return raw;
}

} // namespace

TEST(CAssist, FitsToTheSiteAndTakesTheKindsColour)
{
    CAssist guide;
    SetOutline(guide, {CVector2F(5000, 3000), CVector2F(6000, 3000)});
    guide.SetKind(2);
    CGuideData guides;
    guides.Color[2] = 0x00FF00;
    const CVector2F site(20000, 15000);
    // The line is extended along its own direction to the edges of the site, from x = 5000 to 6000
    // out to 0 to 20000, and its height stays.
    guide.FitToFrame(&site, &guides);
    EXPECT_TRUE(SamePoints(OutlineOf(guide), {{0, 3000}, {20000, 3000}}));
    EXPECT_EQ(guide.GetColor(), 0x00FF00u);
    EXPECT_EQ(guide.GetPoints(), nullptr);

    CCellCompo* group = guide.BuildShape();
    ASSERT_EQ(group->GetChildCount(), 1);
    auto* line = dynamic_cast<CCellPrim*>(group->GetChild(0));
    EXPECT_EQ(line->Pen.lopnStyle, PS_DASHDOT);
    EXPECT_EQ(line->Pen.lopnColor, 0x00FF00u);
    // The group's origin is the middle of the fitted line: half of 20000.
    EXPECT_EQ(group->GetOrigin(), CVector2F(10000, 3000));
    EXPECT_EQ(group->GetSize().x, 20000.0);

    // A line that misses the site stays as it was.
    CAssist outside;
    SetOutline(outside, {CVector2F(-10, 30000), CVector2F(10, 30000)});
    // The settings may be null, in which case the line is fitted without them.
    outside.FitToFrame(&site, nullptr);
    EXPECT_TRUE(SamePoints(OutlineOf(outside), {{-10, 30000}, {10, 30000}}));
}

TEST(CAssistFlock, SnapsToTheNearestRealCrossing)
{
    CAssistFlock flock;
    AddGuide(flock, {1000, 0}, {1000, 10000});
    AddGuide(flock, {0, 5000}, {20000, 5000});
    CAssistFlock::SnapTolerance = 300.0;

    // 200 mm from the vertical guide, 350 mm from the crossing: the crossing wins.
    CVector2F point(1200.0, 5000 + std::sqrt(350.0 * 350.0 - 200.0 * 200.0));
    // The point is about 287 above the level guide, so both guides are within 300 though their
    // crossing, at 350, is not. Holding the crossing itself to the tolerance would lose this snap.
    EXPECT_TRUE(flock.SnapToGuides(point, true, true));
    EXPECT_TRUE(SamePoints({point}, {{1000, 5000}}, 1e-9));

    CVector2F far(1200, 8000);
    // The level guide is now 3000 away, so only the upright one is in reach and the point moves
    // straight across to it.
    EXPECT_TRUE(flock.SnapToGuides(far, true, true));
    EXPECT_TRUE(SamePoints({far}, {{1000, 8000}}, 1e-9));
    CVector2F untouched(1200, 8000);
    // The first flag allows crossings and the second allows single guides. With crossings alone
    // there is nothing near enough here.
    EXPECT_FALSE(flock.SnapToGuides(untouched, true, false));
    EXPECT_FALSE(flock.SnapToGuides(untouched, false, false));
    CVector2F away(5000, 8000);
    EXPECT_FALSE(flock.SnapToGuides(away, true, true));
    EXPECT_EQ(away, CVector2F(5000, 8000));
}

TEST(CAssistFlock, ParallelGuidesGiveNoCrossing)
{
    CAssistFlock flock;
    AddGuide(flock, {1000, 0}, {1000, 10000});
    AddGuide(flock, {1100, 0}, {1100, 10000});
    CAssistFlock::SnapTolerance = 300.0;
    CVector2F point(980, 4000);
    // Both guides are within 300, at 20 and 120, and the nearer one wins. Parallel lines must not
    // yield a made-up crossing.
    EXPECT_TRUE(flock.SnapToGuides(point, true, true));
    EXPECT_TRUE(SamePoints({point}, {{1000, 4000}}, 1e-9));
    CVector2F onlyCrossings(980, 4000);
    EXPECT_FALSE(flock.SnapToGuides(onlyCrossings, true, false));
}

TEST(CAssistFlock, SnapsFromAReferenceKeepingOneCoordinate)
{
    CAssistFlock::SnapTolerance = 300.0;
    CAssistFlock diagonal;
    AddGuide(diagonal, {0, 0}, {5000, 5000});
    CVector2F point(1100, 1050);
    // The x of the reference is kept: at x = 1000 the guide gives (1000, 1000), about 112 from the
    // point and so within 300.
    EXPECT_TRUE(diagonal.SnapToGuidesFrom(point, CVector2F(1000, 0), false, true));
    EXPECT_TRUE(SamePoints({point}, {{1000, 1000}}, 1e-9));

    CAssistFlock upright;
    AddGuide(upright, {1000, 0}, {1000, 10000});
    CVector2F near(1100, 2050);
    // Here the y of the reference is kept, since an upright guide fixes only x.
    EXPECT_TRUE(upright.SnapToGuidesFrom(near, CVector2F(0, 2000), false, true));
    EXPECT_TRUE(SamePoints({near}, {{1000, 2000}}, 1e-9));
    CVector2F tooFar(1100, 2500);
    // The guide is just 100 away, but the place to snap to, (1000, 2000), is about 510 away, and
    // that is the distance that counts.
    EXPECT_FALSE(upright.SnapToGuidesFrom(tooFar, CVector2F(0, 2000), false, true));
}

TEST(CAssistFlock, DrawsByTheGuideSettings)
{
    CStoryData shown;
    CStoryData other;
    CAssistFlock flock;
    CAssist* guide = AddGuide(flock, {0, 100}, {1000, 100}, 3);
    guide->SetStory(&other);
    guide->BuildShape();
    CViewTransform view;
    view.Scale = 0.1;
    view.Story = &shown;
    CGuideData guides;
    struct Case {
        int mode;
        CStoryData* story;
        bool drawn;
    };
    // Mode 1 draws the guide on whichever story is shown, mode 0 only on its own, and mode 2 not
    // even there.
    for (const Case& c :
         {Case{1, &other, true}, Case{0, &other, false}, Case{0, &shown, true}, Case{2, &shown, false}}) {
        guides.Display[3] = c.mode;
        guide->SetStory(c.story);
        CRecordingDC dc;
        flock.DrawWithGuide(&dc, guides, &view, CVector2F(0, 0));
        EXPECT_EQ(!dc.Calls().empty(), c.drawn) << c.mode;
    }
    CRecordingDC all;
    // Draw takes no guide settings, so the mode 2 left by the last case does not hide the guide.
    flock.Draw(&all, &view, CVector2F(0, 0));
    EXPECT_FALSE(all.Calls().empty());
    guide->SetErased(true);
    CRecordingDC none;
    flock.Draw(&none, &view, CVector2F(0, 0));
    EXPECT_TRUE(none.Calls().empty());
}

TEST(CAssistFlock, GroupAnswersAndMoves)
{
    CAssistFlock flock;
    CAssist* guide = AddGuide(flock, {0, 100}, {1000, 100});
    CVector2F nearest;
    // The flock does not pass these questions on to its guides: the line is thousands away, yet
    // the answer is 0.0.
    EXPECT_EQ(flock.NearestPoint(CVector2F(5000, 5000), nearest), 0.0);
    EXPECT_FALSE(flock.CrossesElement(guide));
    EXPECT_EQ(flock.GetPoints(), nullptr);

    flock.Move(CVector2F(10, 20));
    EXPECT_TRUE(SamePoints(OutlineOf(*guide), {{10, 120}, {1010, 120}}));
    const CVector2F site(2000, 1000);
    // The shift comes first, taking y from 120 to 130, and the line is then fitted to the width of
    // the site.
    flock.MoveAndFit(CVector2F(0, 10), &site);
    EXPECT_TRUE(SamePoints(OutlineOf(*guide), {{0, 130}, {2000, 130}}));

    CGuideData guides;
    guides.Color[0] = 0xABCDEF;
    const CVector2F bigger(4000, 1000);
    // Fits the lines to the new site and also renews their colours by kind, here kind 0.
    flock.ApplyPlanGuides(bigger, guides);
    EXPECT_TRUE(SamePoints(OutlineOf(*guide), {{0, 130}, {4000, 130}}));
    EXPECT_EQ(guide->GetColor(), 0xABCDEFu);

    auto clone = flock.Clone();
    auto* copy = dynamic_cast<CAssistFlock*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CountAliveChildren(), 1);
}

TEST(CAssistFlock, RecordsRoundTrip)
{
    CAssistFlock flock;
    AddGuide(flock, {0, 100}, {1000, 100}, 5)->SetColor(0x123456);
    AddGuide(flock, {300, 0}, {300, 800}, 1);
    const auto [first, again] = RoundTrip(flock);
    EXPECT_EQ(first, again);
    ClearClassTagSet();
    EXPECT_EQ(static_cast<size_t>(flock.GetArchiveSize()), first.size());

    CAssistFlock loaded;
    LoadRecord(loaded, first);
    auto position = loaded.GetHeadChildPosition();
    // The first child read back is the first one added, so the record keeps the order of the
    // guides.
    auto* guide = dynamic_cast<CAssist*>(loaded.GetNextChild(position));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetKind(), 5);
    EXPECT_EQ(guide->GetColor(), 0x123456u);
}
