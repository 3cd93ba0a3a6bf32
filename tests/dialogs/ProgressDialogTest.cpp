/*
 * Checks the progress window with its two bars and text, and the session that makes it the
 * application's progress. Item counts are turned into whole percents and reach the main bar
 * through the virtual SetPos, which is where a recording subclass listens. Code deep in a job asks
 * the application for its progress, so the session object has to live as long as the job does.
 */
#include "CProgressDlg.h"
#include "CProgressSession.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"

#include <QProgressBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records every position the main bar is sent.
class RecordingProgressDlg : public CProgressDlg {
public:
    // Keeps the value as it was sent, before the base class handles it, and still moves the bar.
    void SetPos(int percent) override
    {
        sent.push_back(percent);
        CProgressDlg::SetPos(percent);
    }
    std::vector<int> sent;
};

} // namespace

TEST(ProgressDialog, BarsStartEmptyAndHoldPositionsInRange)
{
    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("進捗状況"));
    for (int id : {CProgressDlg::kMainBarId, CProgressDlg::kSecondBarId}) {
        // Each bar carries its control id, written in decimal, as its Qt object name.
        auto* bar = dialog.findChild<QProgressBar*>(QString::number(id));
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->value(), 0);
    }
    // Positions are held to 0 to 100: 150 ends at 100 and -5 at 0.
    dialog.SetPos(150);
    EXPECT_EQ(dialog.GetPos(), 100);
    dialog.SetPos(-5);
    EXPECT_EQ(dialog.GetPos(), 0);
    dialog.SetPos2(42);
    EXPECT_EQ(dialog.GetPos2(), 42);
    dialog.SetText("外壁厚変更中です。");
    EXPECT_EQ(dialog.GetText(), "外壁厚変更中です。");
}

TEST(ProgressDialog, ItemsMoveTheBarOnlyWhenThePercentChanges)
{
    struct Case {
        int count;
        std::vector<int> sent;
    };
    // The percent is cut, not rounded: 2 of 3 items give 66 and 3 of 7 give 42.
    const Case cases[] = {
        {1, {100}},
        {3, {33, 66, 100}},
        {7, {14, 28, 42, 57, 71, 85, 100}},
    };
    for (const Case& c : cases) {
        RecordingProgressDlg dialog;
        dialog.Create();
        for (int done = 1; done <= c.count; ++done)
            dialog.SetItemsDone(done, c.count);
        EXPECT_EQ(dialog.sent, c.sent) << c.count;
        dialog.SetItemsDone(0, 0); // no items: nothing to show, no division
        EXPECT_EQ(dialog.sent, c.sent);
    }
    // Many items move the bar once per whole percent.
    RecordingProgressDlg dialog;
    dialog.Create();
    // With 200 items each percent covers two of them. Item 1 is still at 0 percent and sends
    // nothing, items 2 and 3 share 1 percent, and item 200 sends 100, which makes 100 calls.
    for (int done = 1; done <= 200; ++done)
        dialog.SetItemsDone(done, 200);
    EXPECT_EQ(dialog.sent.size(), 100u);
}

TEST(ProgressDialog, SessionIsTheApplicationsProgressWhileOpen)
{
    TestPlotApp plot;
    CToolDialogs dialogs;
    {
        // The returned object is the session itself. The inner block exists to end it, after which
        // the application must have no progress again.
        std::unique_ptr<CProgressSink> progress = dialogs.OpenProgress("キャリブレーション処理中");
        ASSERT_NE(progress, nullptr);
        // The application hands out the same window, so what is set through it can be read from
        // the dialog.
        auto* dialog = dynamic_cast<CProgressDlg*>(plot.App().GetProgress());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetText(), "キャリブレーション処理中");
        // Deep code reports through the application.
        plot.App().GetProgress()->SetPos(40);
        plot.App().GetProgress()->SetPos2(70);
        EXPECT_EQ(dialog->GetPos(), 40);
        EXPECT_EQ(dialog->GetPos2(), 70);
    }
    EXPECT_EQ(plot.App().GetProgress(), nullptr);
}
