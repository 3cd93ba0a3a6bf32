/*
 * Checks how a stair outline and a width become a list of parts: flights, corner winders and
 * winders cut from the first or last flight. Most tests set outline and width through MakeStair,
 * rebuild, and compare the kind, points, angle and step count of the parts. The others follow
 * these parts through mirroring, rotating, cloning, erasing, the property dialog and the record.
 * Parts exist only after a rebuild or a load, and a rebuild replaces them, so the tests gather
 * them anew after each one.
 */
#include "ElementTestSupport.h"
#include "RecordTestSupport.h"
#include "StairTestSupport.h"

#include "ArchiveEncoding.h"
#include "IStairSetupDlg.h"

#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Runs up the outer side from (0,0), along the top to (2730,3640), then back along the inner side
// to (910,0). The stair starts at the closing edge between the last point and the first, and both
// arms are 910 wide.
const std::vector<CVector2F> kLOutline = {{0, 0},       {0, 3640},   {2730, 3640},
                                          {2730, 2730}, {910, 2730}, {910, 0}};

// Sets outline and width only. The stair has no parts until the caller runs RebuildParts or
// BuildSteps.
std::unique_ptr<CStairPolyEx> MakeStair(const std::vector<CVector2F>& outline, double width)
{
    auto stair = std::make_unique<CStairPolyEx>();
    SetStairOutline(*stair, outline);
    stair->m_dWidth = width;
    return stair;
}

// A stair settings dialog that keeps what it is given.
class FakeStairSetupDlg : public IStairSetupDlg {
public:
    void SetMode(int value) override { mode = value; }
    void SetUpText(const std::string& text) override { up = text; }
    std::string GetUpText() const override { return up; }
    void SetDownText(const std::string& text) override { down = text; }
    std::string GetDownText() const override { return down; }
    void SetFont(CFontData value) override { font = value; }
    CFontData GetFont() const override { return font; }

    int mode = 0;
    std::string up;
    std::string down;
    CFontData font;
};

// The property dialog test only declares this object and never hands it to the stair, so it has to
// be in scope before CreatePropertyDlg runs.
class StairServices : public TestModelServices {
public:
    std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() override
    {
        return std::make_unique<FakeStairSetupDlg>();
    }
};

} // namespace

TEST(CStairPolyEx, DefaultsAreThoseOfANewStair)
{
    CStairPolyEx stair;
    EXPECT_EQ(stair.GetType(), 31);
    // A stair without a width yields no parts, so a new stair needs one before its first rebuild.
    EXPECT_EQ(stair.m_dWidth, 0.0);
    EXPECT_EQ(stair.m_strUpText, "UP");
    EXPECT_EQ(stair.m_strDownText, "DN");
    EXPECT_EQ(stair.m_nFillColor, 0xFFFFFF);
    EXPECT_EQ(stair.m_nArrowEnd, 1);
    EXPECT_EQ(stair.m_nOmittedStep, -1);
    EXPECT_EQ(CStairRect().GetType(), 32);
}

TEST(CStairPolyEx, LOutlineGivesFlightCornerWinderAndFlight)
{
    auto stair = MakeStair(kLOutline, 910.0);
    EXPECT_TRUE(stair->RebuildParts());
    std::vector<CStairRect*> parts = PartsOf(*stair);
    ASSERT_EQ(parts.size(), 3u);
    // The first arm is 3640 long. Its last 910 belong to the corner, which leaves a flight of
    // 2730.
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}));
    EXPECT_NEAR(parts[0]->m_dAngle, kPi / 2, 1e-12);
    EXPECT_EQ(parts[0]->m_nKind, CStairRect::kFlight);
    // A winder's first point is the corner its treads fan out from, here the inner corner of the
    // turn at (910,2730).
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[1]), {{910, 2730}, {0, 2730}, {0, 3640}, {910, 3640}}));
    // The corner keeps the direction of the flight leading into it. Only the flight after it turns
    // to 0.
    EXPECT_NEAR(parts[1]->m_dAngle, kPi / 2, 1e-12);
    EXPECT_EQ(parts[1]->m_nKind, CStairRect::kCornerWinder);
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[2]), {{910, 3640}, {2730, 3640}, {2730, 2730}, {910, 2730}}));
    EXPECT_NEAR(parts[2]->m_dAngle, 0.0, 1e-12);
    EXPECT_EQ(parts[2]->m_nKind, CStairRect::kFlight);
    // A flight gets three steps for each 910 of run: 2730 gives 9 and 1820 gives 6. The corner
    // winder adds 3.
    EXPECT_EQ(stair->CountSteps(), 9 + 3 + 6);
    for (CStairRect* part : parts)
        EXPECT_EQ(part->GetParent(), stair.get());
}

// The inner side now comes first in the outline, so the corner has to be found on the other side.
// The winder still starts at the inner corner, (-910,2730), and the last flight runs towards -x.
TEST(CStairPolyEx, TurnWithTheInnerSideOnAMirrorsTheLOutline)
{
    // The L outline mirrored about x = 0 and entered clockwise again.
    auto stair = MakeStair({{-910, 0}, {-910, 2730}, {-2730, 2730}, {-2730, 3640}, {0, 3640}, {0, 0}}, 910.0);
    ASSERT_TRUE(stair->BuildSteps());
    std::vector<CStairRect*> parts = PartsOf(*stair);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), {{-910, 0}, {-910, 2730}, {0, 2730}, {0, 0}}));
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[1]), {{-910, 2730}, {0, 2730}, {0, 3640}, {-910, 3640}}));
    EXPECT_EQ(parts[1]->m_nKind, CStairRect::kCornerWinder);
    EXPECT_NEAR(parts[2]->m_dAngle, kPi, 1e-12);
    EXPECT_EQ(stair->CountSteps(), 18);
}

// Vertices are paired from both ends of the list, the first with the last. With five points the
// middle one, (455,3000), has no partner, so the flight stops at the edge between (0,2730) and
// (910,2730).
TEST(CStairPolyEx, StraightOutlines)
{
    struct Case {
        const char* name;
        std::vector<CVector2F> outline;
        std::vector<CVector2F> flight;
    };
    const Case cases[] = {
        {"rectangle", {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}, {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}},
        // The first pair of rungs has equal sides and ends the building.
        {"middle vertices",
         {{0, 0}, {0, 1820}, {0, 3640}, {910, 3640}, {910, 1820}, {910, 0}},
         {{0, 0}, {0, 1820}, {910, 1820}, {910, 0}}},
        {"five points",
         {{0, 0}, {0, 2730}, {455, 3000}, {910, 2730}, {910, 0}},
         {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}},
    };
    for (const Case& c : cases) {
        auto stair = MakeStair(c.outline, 910.0);
        EXPECT_TRUE(stair->RebuildParts()) << c.name;
        std::vector<CStairRect*> parts = PartsOf(*stair);
        ASSERT_EQ(parts.size(), 1u) << c.name;
        EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), c.flight)) << c.name;
    }
}

// A start or end winder takes one width off the flight rather than lengthening the stair: 3640
// less 910 leaves 2730, hence 9 steps beside the winder's 3. Its first point lies on the side
// named by the setting, at x = 0 for A and x = 910 for B.
TEST(CStairPolyEx, StartAndEndWindersAreCutFromTheFlight)
{
    auto stair = MakeStair({{0, 0}, {0, 3640}, {910, 3640}, {910, 0}}, 910.0);
    stair->m_nStartWinder = CStairPolyEx::kWinderOnA;
    ASSERT_TRUE(stair->RebuildParts());
    std::vector<CStairRect*> parts = PartsOf(*stair);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->m_nKind, CStairRect::kStartWinder);
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), {{0, 910}, {0, 0}, {910, 0}, {910, 910}}));
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[1]), {{0, 910}, {0, 3640}, {910, 3640}, {910, 910}}));
    EXPECT_EQ(stair->CountSteps(), 3 + 9);

    stair->m_nStartWinder = CStairPolyEx::kNoWinder;
    stair->m_nEndWinder = CStairPolyEx::kWinderOnB;
    ASSERT_TRUE(stair->RebuildParts());
    // Gathered again, since the rebuild has made new parts.
    parts = PartsOf(*stair);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->m_nKind, CStairRect::kEndWinder);
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[1]), {{910, 2730}, {0, 2730}, {0, 3640}, {910, 3640}}));
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), {{0, 0}, {0, 2730}, {910, 2730}, {910, 0}}));
}

TEST(CStairPolyEx, DegenerateOutlinesGiveNoParts)
{
    struct Case {
        const char* name;
        std::vector<CVector2F> outline;
        double width;
    };
    // In the slanted case the side after the turn rises from 3640 to 4000, so it does not meet the
    // first one at a right angle. In the third case that side is 500 long and cannot hold a width
    // of 910. NaN compares false with every number, so a check such as width <= 0 would not stop
    // it.
    const Case cases[] = {
        {"three points", {{0, 0}, {0, 910}, {910, 0}}, 910.0},
        {"slanted turn", {{0, 0}, {0, 3640}, {2730, 4000}, {2730, 3100}, {910, 2730}, {910, 0}}, 910.0},
        {"outer side after the turn shorter than the width",
         {{0, 0}, {0, 3640}, {500, 3640}, {500, 2730}, {910, 2730}, {910, 0}},
         910.0},
        {"no width", kLOutline, 0.0},
        {"width not a number", kLOutline, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        auto stair = MakeStair(c.outline, c.width);
        EXPECT_FALSE(stair->RebuildParts()) << c.name;
        EXPECT_EQ(stair->GetChildList()->GetCount(), 0) << c.name;
        EXPECT_EQ(stair->CountSteps(), 0) << c.name;
        // Nothing is expected of the drawing here except that a stair without parts can be built.
        stair->BuildShape();
    }
}

// A false return does not mean that the stair is empty: the winder is refused, but the plain
// flight stays in the list.
TEST(CStairPolyEx, WinderOnASlantedStairIsRefusedAndTheFlightKept)
{
    // Both sides have the same run, so the flight itself is sound.
    auto stair = MakeStair({{0, 0}, {-1000, 1000}, {-500, 1500}, {500, 500}}, 910.0);
    stair->m_nStartWinder = CStairPolyEx::kWinderOnA;
    EXPECT_FALSE(stair->RebuildParts());
    ASSERT_EQ(stair->GetChildList()->GetCount(), 1);
    // Each side is 1414.2 long, and 1414.2 / 303.33 = 4.66 rounds to 5 steps.
    EXPECT_EQ(stair->CountSteps(), 5);
}

// A mirror image exchanges the sides A and B but not the start and the end, so a start winder on A
// becomes a start winder on B. Either direction of mirroring does this, and the second one
// therefore restores the first settings.
TEST(CStairPolyEx, MirroringSwapsTheWindersAndRebuilds)
{
    auto stair = MakeStair({{0, 0}, {0, 3640}, {910, 3640}, {910, 0}}, 910.0);
    stair->m_nStartWinder = CStairPolyEx::kWinderOnA;
    stair->m_nEndWinder = CStairPolyEx::kWinderOnB;
    stair->RebuildParts();
    CStairRect* before = PartsOf(*stair)[0];
    stair->MirrorVertical({0, 0});
    EXPECT_EQ(stair->m_nStartWinder, CStairPolyEx::kWinderOnB);
    EXPECT_EQ(stair->m_nEndWinder, CStairPolyEx::kWinderOnA);
    std::vector<CStairRect*> parts = PartsOf(*stair);
    // Two winders of 910 leave a flight of 1820 between them.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_NE(parts[0], before);
    EXPECT_EQ(parts[0]->m_nKind, CStairRect::kStartWinder);
    stair->MirrorHorizontal({0, 1820});
    EXPECT_EQ(stair->m_nStartWinder, CStairPolyEx::kWinderOnA);
    EXPECT_EQ(PartsOf(*stair).size(), 3u);
}

// Unlike mirroring, a rotation leaves the winder sides valid, so the part objects are kept and
// only their points and angles change. A quarter turn takes (0,2730) to (-2730,0) and the angle
// from pi/2 to pi.
TEST(CStairPolyEx, RotatingKeepsThePartsAndTurnsThem)
{
    auto stair = MakeStair(kLOutline, 910.0);
    stair->RebuildParts();
    std::vector<CStairRect*> before = PartsOf(*stair);
    stair->Rotate({0, 0}, kPi / 2);
    std::vector<CStairRect*> after = PartsOf(*stair);
    EXPECT_EQ(after, before);
    EXPECT_NEAR(after[0]->m_dAngle, kPi, 1e-12);
    EXPECT_TRUE(SameStairPoints(PointsOf(*after[0]), {{0, 0}, {-2730, 0}, {-2730, 910}, {0, 910}}, 1e-6));
}

TEST(CStairPolyEx, CloneCopiesValuesAndEveryPart)
{
    auto stair = MakeStair(kLOutline, 910.0);
    stair->m_strUpText = "上り";
    stair->m_Font.FaceName = "ＭＳ ゴシック";
    stair->m_nOmittedStep = 4;
    stair->RebuildParts();
    // Erases the corner winder, to show that the clone receives erased parts together with their
    // state.
    PartsOf(*stair)[1]->SetErasedRaw(true);
    std::unique_ptr<CArchiBase> copy = stair->Clone();
    auto* clone = dynamic_cast<CStairPolyEx*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_strUpText, "上り");
    EXPECT_EQ(clone->m_Font.FaceName, "ＭＳ ゴシック");
    EXPECT_EQ(clone->m_nOmittedStep, 4);
    std::vector<CStairRect*> parts = PartsOf(*clone);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[1]->IsErased());
    EXPECT_EQ(parts[0]->GetParent(), clone);
    // Erased parts do not count: 9 and 6 remain without the 3 of the corner.
    EXPECT_EQ(clone->CountSteps(), 9 + 6);
    // The copy constructor alone leaves the parts behind.
    EXPECT_EQ(CStairPolyEx(*stair).GetChildList()->GetCount(), 0);
}

// The stair passes both its story and its erased state on to its parts. They stay in the list when
// erased, and the step count drops to 0.
TEST(CStairPolyEx, ErasingAndStoriesReachEveryPart)
{
    TestHouse house;
    CStoryData* story = house.AddStory("1F", 1);
    auto stair = MakeStair(kLOutline, 910.0);
    stair->RebuildParts();
    stair->SetStory(story);
    EXPECT_TRUE(stair->SetErased(true));
    for (CStairRect* part : PartsOf(*stair)) {
        EXPECT_TRUE(part->IsErased());
        EXPECT_EQ(part->GetStory(), story);
    }
    EXPECT_EQ(stair->CountSteps(), 0);
}

TEST(CStairPolyEx, PropertyDialogRoundTripRebuildsTheParts)
{
    StairServices services;
    auto stair = MakeStair({{0, 0}, {0, 3640}, {910, 3640}, {910, 0}}, 910.0);
    stair->m_strDownText = "下り";
    stair->m_nOmittedStep = 5;
    stair->RebuildParts();
    // A null dialog is refused and reported by the return value.
    EXPECT_FALSE(stair->ApplyPropertyDlg(nullptr));

    std::unique_ptr<CPropertyDlg> dialog = stair->CreatePropertyDlg();
    auto* setup = dynamic_cast<FakeStairSetupDlg*>(dialog.get());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->GetTemplateId(), 595);
    EXPECT_EQ(setup->mode, 1);
    EXPECT_EQ(setup->m_dWidth, 910.0);
    EXPECT_EQ(setup->GetDownText(), "下り");
    setup->m_nStartWinder = CStairPolyEx::kWinderOnA;
    // The winder's reach along the flight follows the width setting and not the 910 between the
    // sides, so it now ends at y = 1820.
    setup->m_dWidth = 1820.0;
    setup->SetUpText("のぼり");
    EXPECT_TRUE(stair->ApplyPropertyDlg(dialog.get()));
    EXPECT_EQ(stair->m_strUpText, "のぼり");
    // The omitted step is not among the values the dialog carries, so applying it must leave the 5
    // alone.
    EXPECT_EQ(stair->m_nOmittedStep, 5);
    // Applying the dialog has already rebuilt the parts. No call to RebuildParts is needed here.
    std::vector<CStairRect*> parts = PartsOf(*stair);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(SameStairPoints(PointsOf(*parts[0]), {{0, 1820}, {0, 0}, {910, 0}, {910, 1820}}));
}

TEST(CStairPolyEx, WithoutDialogServiceThereIsNoPropertyDialog)
{
    CStairPolyEx stair;
    // Callers have to expect null, which here is the normal answer and not an error.
    EXPECT_EQ(stair.CreatePropertyDlg(), nullptr);
}

TEST(CStairPolyEx, SavedAndLoadedStairIsEqual)
{
    TestModelServices services;
    auto stair = MakeStair(kLOutline, 910.0);
    // The values differ from the defaults where the defaults are known, such as 0 for the arrow
    // end instead of 1 and 7 for the omitted step instead of -1. A value that is written but not
    // read back then shows when the loaded stair is stored again.
    stair->m_nStartWinder = 1;
    stair->m_nEndWinder = 2;
    stair->m_nStartText = 1;
    stair->m_nEndText = 2;
    stair->m_strUpText = "上り";
    stair->m_dTextOffset = 150.0;
    stair->m_nArrowShown = 1;
    stair->m_nFill = 1;
    stair->m_nFillColor = 0x123456;
    stair->m_nArrowEnd = 0;
    stair->m_nOmittedStep = 7;
    stair->m_Font.Bold = 1;
    stair->m_Font.FaceName = "ＭＳ 明朝";
    stair->m_Font.TextColor = 0x0000FF;
    stair->m_Font.TextHeight = 350.0;
    stair->m_Font.Rotate = 90.0;
    stair->m_Font.RotateOn = 1;
    stair->SetName("階段");
    ASSERT_TRUE(stair->RebuildParts());

    // The set of class tags is state outside the stair. It is cleared before and after storing, so
    // that neither the bytes nor the load depend on earlier records.
    ClearClassTagSet();
    std::string bytes = StoreRecord(*stair);
    ClearClassTagSet();
    EXPECT_EQ(bytes.size(), static_cast<size_t>(stair->GetArchiveSize()));
    // The 16 bytes are a 4-byte length and the 12 letters of the class name.
    EXPECT_EQ(bytes.substr(0, 16), Text("CStairPolyEx"));

    CStairPolyEx loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.m_strUpText, "上り");
    EXPECT_EQ(loaded.m_Font.FaceName, "ＭＳ 明朝");
    EXPECT_EQ(loaded.m_nOmittedStep, 7);
    EXPECT_EQ(loaded.m_nFillColor, 0x123456);
    EXPECT_EQ(loaded.GetName(), "階段");
    std::vector<CStairRect*> original = PartsOf(*stair);
    std::vector<CStairRect*> parts = PartsOf(loaded);
    ASSERT_EQ(parts.size(), original.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(parts[i]->m_nKind, original[i]->m_nKind);
        // Compared exactly, because the angle comes back from the record as it was stored and is
        // not worked out again from the points.
        EXPECT_EQ(parts[i]->m_dAngle, original[i]->m_dAngle);
        EXPECT_TRUE(SameStairPoints(PointsOf(*parts[i]), PointsOf(*original[i])));
        // The loaded parts must belong to the stair that was loaded.
        EXPECT_EQ(parts[i]->GetParent(), &loaded);
    }
    EXPECT_EQ(StoreRecord(loaded), bytes);
    ClearClassTagSet();
}

TEST(CStairPolyEx, LoadingRejectsWrongTags)
{
    auto stair = MakeStair(kLOutline, 910.0);
    stair->RebuildParts();
    ClearClassTagSet();
    std::string bytes = StoreRecord(*stair);
    ClearClassTagSet();

    std::string badStart = bytes;
    // Offset 5 is the second letter of the class name, after the 4-byte length and the C.
    badStart[5] = 'x';
    CStairPolyEx first;
    EXPECT_EQ(LoadFailure(first, badStart).m_cause, 5);
    // Cleared after the failed load as well, so that the next one starts from the same state.
    ClearClassTagSet();

    // The end tag follows the font's angle switch.
    size_t end = bytes.find("END");
    ASSERT_NE(end, std::string::npos);
    std::string badEnd = bytes;
    badEnd[end] = 'X';
    CStairPolyEx second;
    EXPECT_EQ(LoadFailure(second, badEnd).m_cause, 5);
    ClearClassTagSet();
}
