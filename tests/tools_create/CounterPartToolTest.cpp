/*
 * Runs the stove and sink tools against a counter in a test plan and checks what ends up in the
 * house. SpanBox presses the palette part, starts the command, picks the counter and spans a box,
 * which brings the tool to step 3; one more click then places the part. Placing replaces the
 * counter by a copy that holds the part, so the tests fetch the result through PlacedCounter and
 * not through the pointer AddCounter returned. Step 0 means that no counter has been accepted yet,
 * and step 2 that the box still lacks its second corner.
 */
#include "CCellBurner.h"
#include "CCellCompo.h"
#include "CFixFreeProc.h"
#include "CFixStoveProc.h"
#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "MessageBox.h"
#include "ToolMessages.h"
#include "ToolTestBed.h"

#include <cmath>

namespace {

constexpr int kCounter = 40009;   // 流し台
constexpr int kGasStove = 0x9D47; // コンロ
constexpr int kElectric = 65504;  // 電気コンロ
constexpr int kSink = 0x9C51;     // シンク
constexpr int kStoveCommand = 33184;
constexpr int kSinkCommand = 33185;

// A counter 1800 x 650 centred on (900, 325): it spans (0, 0) to (1800, 650).
class CounterPartToolTest : public ToolTestBed {
protected:
    // Puts the counter straight into the house without an undo step, so that an Undo in a test
    // concerns the tool's work and not this set-up.
    CFixtureEx* AddCounter(int code = kCounter, CVector2F centre = {900, 325})
    {
        auto counter = std::make_unique<CFixtureEx>();
        counter->m_nPartCode = code;
        counter->m_dWidth = 1800;
        counter->m_dDepth = 650;
        counter->SetSinglePoint(&centre);
        counter->BuildShape();
        CArchiBase* added = m_plan.GetHouse().AddChild(std::move(counter));
        added->SetStory(Story(1));
        return static_cast<CFixtureEx*>(added);
    }

    // Null when the current tool is not a counter part tool, or when there is none.
    CCounterPartProc* Tool() { return dynamic_cast<CCounterPartProc*>(m_manager->GetCurrentProc()); }

    // Starts the tool, picks the counter and spans the box a-b.
    void SpanBox(int command, int part, CVector2F a, CVector2F b, CVector2F counterAt = {900, 325})
    {
        // Pressed before the command starts, because the tool depends on the palette part from its
        // start: the stove tool asks for the burners before any click.
        m_palette.PressFixture(part);
        Start(command);
        Click(counterAt.x, counterAt.y);
        Click(a.x, a.y);
        Click(b.x, b.y);
    }

    // The one alive counter and the part of the code range on it.
    // Takes every fixture away, to start a case afresh.
    void EraseFixtures()
    {
        for (CFixtureEx* fixture : AliveFixtures())
            fixture->SetErased(true);
    }

    // Null unless exactly one fixture is alive, so a leftover counter shows up as a failure. A
    // stove or sink held by the counter does not count towards the one.
    CFixtureEx* PlacedCounter()
    {
        std::vector<CFixtureEx*> fixtures = AliveFixtures();
        return fixtures.size() == 1 ? fixtures.front() : nullptr;
    }
};

} // namespace

TEST_F(CounterPartToolTest, AThreeBurnerGasStoveInA600By500Box)
{
    CFixtureEx* counter = AddCounter();
    // An index and not a count: 2 gives the three burners checked below.
    m_dialogs.burnerIndex = 2;
    SpanBox(kStoveCommand, kGasStove, {300, 100}, {900, 600});
    EXPECT_EQ(m_dialogs.stoveDialogCalls, 1);
    ASSERT_EQ(Tool()->GetStep(), 3);
    EXPECT_EQ(m_document.Pane(1), "配置する備品の位置を指定してください。(スペースキーで回転)");
    auto& stoveTool = dynamic_cast<CFixStoveProc&>(*Tool());
    EXPECT_DOUBLE_EQ(stoveTool.GetBurnerRadius(), 75.0);
    EXPECT_DOUBLE_EQ(stoveTool.GetBurnerPitch(), 50.0);
    // The stove's point comes from this click and not from the box, whose middle is (600, 350);
    // the box gives only the size, 600 by 500.
    Click(1200, 325);

    EXPECT_FALSE(counter->IsAlive()) << "the counter gives way to its copy";
    CFixtureEx* copy = PlacedCounter();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nPartCode, kCounter);
    EXPECT_EQ(copy->GetLegacyFlags(), CFixtureEx::kHoldsStove);
    CFixtureEx* stove = copy->FindStove();
    ASSERT_NE(stove, nullptr);
    // The gas codes run on from 65521 with the burner index: 65521 + 2.
    EXPECT_EQ(stove->m_nPartCode, 65523);
    EXPECT_EQ(stove->GetName(), "コンロ");
    EXPECT_DOUBLE_EQ(stove->m_dWidth, 600.0);
    EXPECT_DOUBLE_EQ(stove->m_dDepth, 500.0);
    EXPECT_EQ(*stove->GetFirstPoint(), CVector2F(1200, 325));
    EXPECT_EQ(stove->GetStory(), Story(1));

    // The burner rings, in millimetres from the stove's point before it turns.
    std::vector<CVector2F> centres;
    CCellCompo& drawing = *stove->GetDisplayGroup();
    for (int i = 0; i < drawing.GetChildCount(); ++i) {
        auto* ring = dynamic_cast<CCellBurner*>(drawing.GetChild(i));
        if (!ring)
            continue;
        EXPECT_NEAR(ring->GetSize().x, 150.0, 1e-9);
        EXPECT_NEAR(ring->GetSize().y, 150.0, 1e-9);
        centres.push_back(ring->GetOrigin());
    }
    // Neighbouring centres lie 200 apart, which is two radii of 75 plus the pitch of 50: the pitch
    // is the gap between rings, not the distance of their centres.
    EXPECT_EQ(centres, (std::vector<CVector2F>{{-100, -100}, {100, -100}, {0, 100}}));

    std::string caption;
    ASSERT_TRUE(m_plan.GetHistory().GetUndoName(caption));
    EXPECT_EQ(caption, "備品の作成");
    EXPECT_EQ(m_view.commands.back(), 32805);
    EXPECT_EQ(m_view.overlays % 2, 0);

    // A single undo reverses the whole exchange: the old counter returns, and the copy goes
    // together with its stove. The old counter never held the stove itself.
    ASSERT_TRUE(m_plan.GetHistory().Undo());
    EXPECT_TRUE(counter->IsAlive());
    EXPECT_FALSE(copy->IsAlive());
    EXPECT_FALSE(stove->IsAlive());
    EXPECT_EQ(counter->FindStove(), nullptr);
}

TEST_F(CounterPartToolTest, TheBurnerCountAndThePalettePartChooseTheStoveCode)
{
    struct Case {
        int part;
        int index;
        int code;
    } cases[] = {{kGasStove, 0, 65521}, {kGasStove, 3, 65524}, {kElectric, 0, 65505}, {kElectric, 3, 65508}};
    for (const Case& c : cases) {
        // Without this the counter of the case before would still be alive and PlacedCounter would
        // return null.
        EraseFixtures();
        AddCounter();
        m_dialogs.burnerIndex = c.index;
        SpanBox(kStoveCommand, c.part, {300, 100}, {900, 600});
        Click(900, 325);
        ASSERT_NE(PlacedCounter(), nullptr);
        ASSERT_NE(PlacedCounter()->FindStove(), nullptr);
        EXPECT_EQ(PlacedCounter()->FindStove()->m_nPartCode, c.code) << c.part << " " << c.index;
    }
}

TEST_F(CounterPartToolTest, CancellingTheBurnerCountEndsTheTool)
{
    AddCounter();
    // An empty index stands for the cancelled dialog. The tool then ends with the same command,
    // 32805, that it sends after a finished placement.
    m_dialogs.burnerIndex.reset();
    m_palette.PressFixture(kGasStove);
    Start(kStoveCommand);
    EXPECT_EQ(m_dialogs.stoveDialogCalls, 1);
    EXPECT_EQ(m_view.commands.back(), 32805);
}

TEST_F(CounterPartToolTest, SpaceTurnsThePartAQuarterAtATime)
{
    AddCounter();
    SpanBox(kStoveCommand, kGasStove, {300, 100}, {900, 600});
    std::vector<double> angles;
    for (int i = 0; i < 4; ++i) {
        Key(32);
        angles.push_back(Tool()->GetAngle());
    }
    // Angles are kept from -180 up to but not including 180: two quarter turns read -180, three
    // read -90, and the fourth is back at 0.
    EXPECT_EQ(angles, (std::vector<double>{90, -180, -90, 0}));
    EXPECT_TRUE(Tool()->IsFeedbackShown());
}

TEST_F(CounterPartToolTest, ASinkBoxHigherThanWideStandsTurned)
{
    AddCounter();
    // The box is 300 wide and 500 high. The longer side becomes the sink's width and the angle 90
    // makes up for it.
    SpanBox(kSinkCommand, kSink, {700, 100}, {1000, 600});
    ASSERT_NE(dynamic_cast<CFixFreeProc*>(Tool()), nullptr);
    ASSERT_EQ(Tool()->GetStep(), 3);
    EXPECT_DOUBLE_EQ(Tool()->GetAngle(), 90.0);
    Click(900, 325);

    ASSERT_NE(PlacedCounter(), nullptr);
    EXPECT_EQ(PlacedCounter()->GetLegacyFlags(), CFixtureEx::kHoldsSink);
    CFixtureEx* sink = PlacedCounter()->FindSink();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->m_nPartCode, kSink);
    // 2 mm less than the box side of 500, while the depth keeps the full 300.
    EXPECT_DOUBLE_EQ(sink->m_dWidth, 498.0);
    EXPECT_DOUBLE_EQ(sink->m_dDepth, 300.0);
    EXPECT_DOUBLE_EQ(sink->m_dAngle, 90.0);
    EXPECT_EQ(sink->GetName(), "シンク");
}

TEST_F(CounterPartToolTest, ThePartGoesWhereTheClickIsHeldInsideTheCounter)
{
    AddCounter();
    SpanBox(kSinkCommand, kSink, {700, 100}, {1300, 500});
    // Far outside the counter: each coordinate is held to its range, which gives the corner (1800,
    // 650). It is the part's point that is held, not its outline. The later click at (-300, 200)
    // has only its x corrected, to 0.
    Move(5000, 5000);
    EXPECT_EQ(Tool()->GetPlacement(), CVector2F(1800, 650)) << "the band stays on the counter";
    // A click without a move before it: the click's point, not the last move's.
    Dispatch(ToolEvent::LeftDown, 0, CVector2F(-300, 200));
    ASSERT_NE(PlacedCounter(), nullptr);
    ASSERT_NE(PlacedCounter()->FindSink(), nullptr);
    EXPECT_EQ(*PlacedCounter()->FindSink()->GetFirstPoint(), CVector2F(0, 200));
}

TEST_F(CounterPartToolTest, ABoxWithASideUnderTwoMillimetresIsIgnored)
{
    AddCounter();
    for (int command : {kStoveCommand, kSinkCommand}) {
        // 600 wide but only 1.5 high, so the second corner is refused and the tool stays at step
        // 2.
        SpanBox(command, command == kStoveCommand ? kGasStove : kSink, {300, 100}, {900.0, 101.5});
        EXPECT_EQ(Tool()->GetStep(), 2) << command;
        // The first corner was kept: this one click completes a box of 600 by 500.
        Click(900, 600);
        EXPECT_EQ(Tool()->GetStep(), 3) << command;
        // Drops the tool before it places anything, so the next command finds the counter still
        // bare.
        m_manager->ClearProcs();
    }
}

TEST_F(CounterPartToolTest, CatalogueCountersTakeAStoveButNotASink)
{
    for (int code : {40000, 39961, 40001}) {
        SCOPED_TRACE(code);
        EraseFixtures();
        AddCounter(code);
        m_palette.PressFixture(kSink);
        Start(kSinkCommand);
        Click(900, 325);
        // The click lies on the counter, yet the tool does not take it. The same counter then
        // accepts a stove.
        EXPECT_EQ(Tool()->GetStep(), 0) << "no counter for a sink";

        SpanBox(kStoveCommand, kGasStove, {300, 100}, {900, 600});
        Click(900, 325);
        ASSERT_NE(PlacedCounter(), nullptr);
        EXPECT_NE(PlacedCounter()->FindStove(), nullptr);
    }
    EraseFixtures();
    AddCounter(0x9C05); // a worktop is no counter
    m_palette.PressFixture(kGasStove);
    Start(kStoveCommand);
    Click(900, 325);
    EXPECT_EQ(Tool()->GetStep(), 0);
}

TEST_F(CounterPartToolTest, ASecondStoveAsksAndReplacesTheFirst)
{
    AddCounter();
    SpanBox(kStoveCommand, kGasStove, {300, 100}, {900, 600});
    Click(600, 325);

    // Scripted before the click, because the question is raised and answered while the click is
    // handled.
    m_messages.ScriptAnswer(IDNO);
    m_palette.PressFixture(kGasStove);
    Start(kStoveCommand);
    Click(900, 325);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().back().text,
              "選択の流し台には、既にコンロが配置されています。\n再配置しますか？");
    EXPECT_EQ(m_messages.Boxes().back().style, unsigned(MB_YESNO | MB_ICONQUESTION));
    // A no leaves the tool running and waiting for a counter, which is why the next click needs no
    // new Start.
    EXPECT_EQ(Tool()->GetStep(), 0);

    m_messages.ScriptAnswer(IDYES);
    Click(900, 325);
    // With the counter accepted again, a new box of 500 by 400 is spanned and the stove placed at
    // (1300, 325).
    Click(1000, 100);
    Click(1500, 500);
    Click(1300, 325);
    CFixtureEx* counter = PlacedCounter();
    ASSERT_NE(counter, nullptr);
    // Counts the children one by one, since FindStove returns a single stove and would not reveal
    // a second one left behind.
    int stoves = 0;
    auto position = counter->GetHeadChildPosition();
    while (position)
        stoves += CFixtureEx::IsStoveCode(counter->GetNextChild(position)->m_nPartCode) ? 1 : 0;
    EXPECT_EQ(stoves, 1);
    EXPECT_EQ(*counter->FindStove()->GetFirstPoint(), CVector2F(1300, 325));
}

TEST_F(CounterPartToolTest, TheSinkQuestionAndTheSnapping)
{
    AddCounter();
    SpanBox(kSinkCommand, kSink, {700, 100}, {1300, 500});
    Click(900, 325);
    m_messages.ScriptAnswer(IDNO);
    m_palette.PressFixture(kSink);
    Start(kSinkCommand);
    EXPECT_EQ(Tool()->GetExtraFlags(), ToolFlag::NoSnap);
    Click(900, 325);
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes().back().text,
              "選択の流し台には、既にシンクが配置されています。\n再配置しますか？");
    // Changes the prototype under the running tool: the flags follow its current part code and are
    // not fixed when the tool starts.
    dynamic_cast<CFixtureEx&>(*Tool()->GetPrototype()).m_nPartCode = kCounter;
    EXPECT_EQ(Tool()->GetExtraFlags(), 0u) << "a sink standing for a counter snaps";
}
