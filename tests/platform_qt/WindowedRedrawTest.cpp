// A view that draws only the elements meeting its window paints the same
// pixels as one that draws the whole plan, wherever the window lies, whatever
// zoom the elements' extents were measured at, and after an element moves.
#include "CArchiBase.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CQtDC.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The view's extent, the image and the drawn window all take their size from these two, so a pixel
// of one is a pixel of the others.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Both the plan and its workbench are built once and shared by the tests here, so a test that
// moves or erases an element has to put it back before it ends.
class WindowedRedraw : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        workbench = std::make_unique<PlanWorkbench>();
        document = workbench->NewDocument();
        PlanGenerator(*document->GetPlan()).Generate(1);
    }
    static void TearDownTestSuite()
    {
        // The document came from the workbench, so it is released first, while the workbench still
        // exists.
        document.reset();
        workbench.reset();
    }

    static CPlan& Plan() { return *document->GetPlan(); }

    // The view of the model box spanned by two fractions of the plan's extent.
    static CViewTransform ViewOf(CVector2F low, CVector2F high, int story = 1, int mode = 0)
    {
        // The fractions are scaled by the generated plan's size: 0.25 to 0.75 on both axes gives
        // the middle half each way, and values below 0 or above 1 reach past the plan.
        const CVector2F extent = PlanGenerator::Extent(1);
        CViewTransform view;
        view.SetExtent(CVector2F(kWidth, kHeight));
        view.ZoomWindow(CVector2F(extent.x * low.x, extent.y * low.y),
                        CVector2F(extent.x * high.x, extent.y * high.y), 0);
        view.Story = Plan().GetHouse().GetStoryList()->FindByNumber(story);
        view.Mode = mode;
        return view;
    }

    // The view comes by value, so the window and grid relation set here stay in this copy and the
    // caller can render the same view both ways.
    static QImage Render(CViewTransform view, bool windowed)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const CPoint scroll = view.GetScrollPosition();
        // Moves the scroll position to the image's top left corner. With a scroll of (180, -90)
        // the image shows x from 180 to 820 and y from -90 to 310, the same box the drawn window
        // gets below.
        painter.translate(-scroll.x, -scroll.y);
        CQtDC dc(&painter);
        if (windowed)
            view.DrawnWindow = {scroll.x, scroll.y, scroll.x + kWidth, scroll.y + kHeight};
        view.GridRelation = Plan().GetScaleRelation();
        Plan().Draw(&dc, &view);
        return image;
    }

    static void ExpectSamePixels(const CViewTransform& view, const std::string& name)
    {
        const QImage whole = Render(view, false);
        EXPECT_TRUE(Render(view, true) == whole) << name;
    }

    // Gives the first living element of the type on story 1, or null if there is none. The house's
    // child list keeps ownership. The story pointer is tested before its number is read, since an
    // element may have none.
    static CArchiBase* FirstOnStoryOne(int type)
    {
        for (auto& child : *Plan().GetHouse().GetChildList())
            if (child->IsAlive() && child->GetType() == type && child->GetStory() &&
                child->GetStory()->m_nNumber == 1)
                return child.get();
        return nullptr;
    }

    static inline std::unique_ptr<PlanWorkbench> workbench;
    static inline std::unique_ptr<CPlotDoc> document;
};

TEST_F(WindowedRedraw, PaintsWhatTheWholePlanPaintsInEveryWindow)
{
    struct Case {
        std::string name;
        CVector2F low, high;
        int story = 1;
        int mode = 0;
        CPoint scroll{0, 0};
    };
    // Zoomed in first: later views reuse extents measured at larger scales, and
    // the last ones zoom out far enough to measure again.
    const Case cases[] = {
        {"a door's width", {0.42, 0.45}, {0.47, 0.48}},
        {"middle quarter", {0.25, 0.25}, {0.75, 0.75}},
        {"low corner past the plan", {-0.1, -0.1}, {0.3, 0.3}},
        {"high edge past the plan", {0.7, 0.6}, {1.1, 1.0}},
        {"scrolled", {0.25, 0.25}, {0.75, 0.75}, 1, 0, {180, -90}},
        {"second story", {0.2, 0.3}, {0.6, 0.7}, 2},
        {"structure mode", {0.2, 0.3}, {0.6, 0.7}, 1, 1},
        {"beside the plan", {1.2, 1.2}, {1.5, 1.5}},
        {"whole plan", {0.0, 0.0}, {1.0, 1.0}},
        {"zoomed out", {-1.0, -1.0}, {2.0, 2.0}},
    };
    for (const Case& c : cases) {
        CViewTransform view = ViewOf(c.low, c.high, c.story, c.mode);
        view.SetScrollPosition(c.scroll);
        ExpectSamePixels(view, c.name);
    }
}

TEST_F(WindowedRedraw, AMovedElementIsDrawnWhereItNowLies)
{
    CArchiBase* fitting = FirstOnStoryOne(kTypeFitting);
    ASSERT_NE(fitting, nullptr);
    CVector2F minimum, maximum;
    fitting->GetExtents(minimum, maximum);
    // One plan height and 2000 more along y carries the fitting clear of the generated plan, so
    // nothing else should lie in the window around it.
    const CVector2F shift(0.0, PlanGenerator::Extent(1).y + 2000.0);
    // ViewOf multiplies by this extent, so the model coordinates are divided by it first; the
    // window ends up 500 units wider than the fitting on each side.
    const CVector2F extent = PlanGenerator::Extent(1);
    // A window around where the fitting will lie, beyond the plan: it draws nothing yet.
    CViewTransform view =
        ViewOf(CVector2F((minimum.x - 500.0) / extent.x, (minimum.y + shift.y - 500.0) / extent.y),
               CVector2F((maximum.x + 500.0) / extent.x, (maximum.y + shift.y + 500.0) / extent.y));
    const QImage before = Render(view, true);
    fitting->Move(shift);
    fitting->BuildShape();
    const QImage after = Render(view, true);
    // Without this the next check could pass on two equally empty images.
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(after == Render(view, false));
    // Moving back checks that the window lets go of the element again, and restores the shared
    // plan.
    fitting->Move(shift * -1.0);
    fitting->BuildShape();
    EXPECT_TRUE(Render(view, true) == before);
}

// Erasing and reviving change no cell: the window still follows them.
TEST_F(WindowedRedraw, AnErasedElementLeavesTheWindowAndARevivedOneComesBack)
{
    CArchiBase* room = FirstOnStoryOne(kTypeRoom);
    ASSERT_NE(room, nullptr);
    CVector2F minimum, maximum;
    room->GetExtents(minimum, maximum);
    const CVector2F extent = PlanGenerator::Extent(1);
    const CViewTransform view = ViewOf(CVector2F(minimum.x / extent.x, minimum.y / extent.y),
                                       CVector2F(maximum.x / extent.x, maximum.y / extent.y));
    const QImage alive = Render(view, false);
    room->SetErased(true);
    // This result is dropped on purpose: the image compared is that of a second windowed drawing
    // after the erasure.
    Render(view, true);
    const QImage erased = Render(view, true);
    EXPECT_FALSE(erased == alive);
    EXPECT_TRUE(erased == Render(view, false));
    // Reviving has to bring back the very pixels drawn before the erasure, and it leaves the plan
    // whole for other tests.
    room->SetErased(false);
    EXPECT_TRUE(Render(view, true) == alive);
}

} // namespace
