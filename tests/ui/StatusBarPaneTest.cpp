#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CPlotStatusBarWidget.h"
#include "CRegistryStore.h"
#include "CStatusPaneList.h"
#include "StringTable.h"
#include "TempDir.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The selection tool's caption, plain and with each narrowing of the
// 部材の絞込 menu, and figures longer than their panes' widths.
std::vector<std::vector<std::string>> PaneTextCases()
{
    std::vector<std::vector<std::string>> cases{{"選択ﾓｰﾄﾞ", "部材を選択して下さい。", "X:0", "Y:0", "", ""}};
    for (unsigned id = 33111; id <= 33115; ++id) {
        std::string narrowing;
        EXPECT_TRUE(LoadStringPair(id, &narrowing, nullptr)) << id;
        cases.push_back({"選択ﾓｰﾄﾞ [" + narrowing + "]", "部材を選択して下さい。", "X:-123456.5",
                         "Y:-123456.5", "面積 1234567.89㎡", "延床 1234567.89㎡"});
    }
    return cases;
}

std::unique_ptr<CStatusPaneList> PanesWith(const std::vector<std::string>& texts)
{
    auto panes = CStatusPaneList::CreateStandard();
    for (size_t i = 0; i < texts.size(); ++i)
        panes->GetAt(static_cast<int>(i))->SetText(texts[i]);
    return panes;
}

// Whether the label shows its whole text: its inside is as wide as the text
// in the label's own font, and the label lies inside the bar.
::testing::AssertionResult ShowsWhole(const QLabel& label, const QWidget& bar)
{
    const int textWidth = label.fontMetrics().horizontalAdvance(label.text());
    if (label.contentsRect().width() < textWidth)
        return ::testing::AssertionFailure()
               << label.text().toStdString() << ": " << label.contentsRect().width() << " px for "
               << textWidth << " px of text";
    if (!bar.rect().contains(label.geometry()))
        return ::testing::AssertionFailure() << label.text().toStdString() << " lies partly outside the bar";
    return ::testing::AssertionSuccess();
}

QList<QLabel*> PaneLabels(const QStatusBar& bar)
{
    return bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

// The main window as the program first opens it, at its default size.
class MainFrameStatusBarTest : public testing::Test {
protected:
    MainFrameStatusBarTest()
    {
        frame.show();
        QApplication::processEvents();
    }

    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{temp.path().string() + "/", temp.path().string() + "/"}, &store};
    CMainFrame frame{app};
};

} // namespace

// At the window's default size every fixed pane, the selection tool's caption
// with its narrowing among them, shows its whole text in the bar's font; on
// a window as wide as a small screen the stretching prompt does too.
TEST_F(MainFrameStatusBarTest, EachToolPaneShowsItsWholeText)
{
    constexpr qsizetype kPromptPane = 1;
    for (const QSize size : {QSize(), QSize(1024, 768)}) {
        if (size.isValid())
            frame.resize(size);
        for (const std::vector<std::string>& texts : PaneTextCases()) {
            SCOPED_TRACE(texts.front() + " at " + std::to_string(frame.width()) + " px");
            frame.SetToolPanes(PanesWith(texts).get());
            QApplication::processEvents();
            ASSERT_EQ(frame.ShownPaneTexts().size(), static_cast<qsizetype>(texts.size()));
            const QStatusBar& bar = *frame.statusBar();
            const QList<QLabel*> labels = PaneLabels(bar);
            for (qsizetype i = 0; i < labels.size(); ++i) {
                if (i != kPromptPane || size.isValid()) {
                    EXPECT_TRUE(ShowsWhole(*labels[i], bar));
                }
            }
        }
    }
    frame.grab().save(QStringLiteral(KV_TEST_OUTPUT_DIR "/status-bar-narrowing.png"));
}

// A pane's width from the layout is the least it takes: a short text keeps it.
TEST(StatusBarPane, AShortTextKeepsThePaneWidth)
{
    CPlotStatusBarWidget bar;
    bar.resize(1000, 24);
    std::vector<CStatusPane> panes{CStatusPane({0, CStatusPane::kStyleNormal, 140})};
    panes.front().SetText("選択ﾓｰﾄﾞ");
    bar.ShowPanes(panes, {});
    bar.show();
    QApplication::processEvents();
    EXPECT_EQ(PaneLabels(bar).front()->width(), 140);
}
