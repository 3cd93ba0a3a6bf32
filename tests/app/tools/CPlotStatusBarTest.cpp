/*
 * Checks how the status bar switches between its default panes and the panes of the current tool.
 * SetPaneList supplies the tool's layout, ShowDefaultLayout(false) brings it up, and a menu prompt
 * puts the default panes back until the idle message arrives. Texts written to tool panes in the
 * meantime have to survive that switch.
 */
#include "CPlotStatusBar.h"

#include <gtest/gtest.h>

namespace {

class RefusingStatusBar : public CPlotStatusBar {
public:
    bool refuse = false;

protected:
    // Lets a test make the bar turn down a new set of panes at will.
    bool AcceptIndicators(const std::vector<unsigned>&) override { return !refuse; }
};

std::vector<unsigned> shownIds(const CPlotStatusBar& bar)
{
    std::vector<unsigned> ids;
    for (const auto& pane : bar.GetShownPanes())
        ids.push_back(pane.GetID());
    return ids;
}

TEST(StatusBar, StartsWithTheDefaultLayout)
{
    CPlotStatusBar bar;
    EXPECT_EQ(bar.GetDefaultShown(), -1);
    EXPECT_EQ(shownIds(bar), (std::vector<unsigned>{0, 59142, 59137, 59138, 59139}));
}

TEST(StatusBar, ToolTextsWrittenDuringAMenuPromptShowWhenTheToolLayoutReturns)
{
    CPlotStatusBar bar;
    bar.SetPaneList(CStatusPaneList::CreateStandard().get());
    bar.ShowDefaultLayout(false);
    bar.SetToolPaneText(1, "first");
    bar.OnSetMessageString(32775); // a menu prompt
    // The flag starts at -1 and reads 1 while the prompt has the default layout up.
    EXPECT_EQ(bar.GetDefaultShown(), 1);
    bar.SetToolPaneText(4, "総面積: 9.94 ㎡");
    // The standard list has six panes, so index 9 names none and the text is dropped.
    bar.SetToolPaneText(9, "ignored");
    EXPECT_EQ(bar.GetShownPanes().size(), 5u) << "the prompt's layout stays as it is";
    bar.OnSetMessageString(CPlotStatusBar::kIdleMessage);
    ASSERT_EQ(bar.GetShownPanes().size(), 6u);
    EXPECT_EQ(bar.GetShownPanes()[1].GetText(), "first");
    EXPECT_EQ(bar.GetShownPanes()[4].GetText(), "総面積: 9.94 ㎡");
}

TEST(StatusBar, RefusedIndicatorsKeepThePreviousPanesAndWidthZeroKeepsTheWidth)
{
    RefusingStatusBar bar;
    CStatusPaneList list;
    list.Add(CStatusPane({0, CStatusPane::kStyleNormal, 120}));
    list.Add(CStatusPane({7, CStatusPane::kStyleNormal, 0}));
    // Set after construction, so the default panes are already in place to fall back on.
    bar.refuse = true;
    bar.SetPaneList(&list);
    bar.ShowDefaultLayout(false);
    EXPECT_EQ(shownIds(bar), (std::vector<unsigned>{0, 59142, 59137, 59138, 59139}));
    bar.refuse = false;
    // The list is not passed again: the refused attempt left it set, and showing the tool layout
    // once more applies it.
    bar.ShowDefaultLayout(false);
    ASSERT_EQ(shownIds(bar), (std::vector<unsigned>{0, 7}));
    EXPECT_EQ(bar.GetShownPanes()[0].GetWidth(), 120);
    EXPECT_EQ(bar.GetShownPanes()[1].GetWidth(), 0); // the default pane's width it replaced
}

} // namespace
