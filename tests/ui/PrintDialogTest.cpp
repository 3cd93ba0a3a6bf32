/*
 * Checks the print dialog without showing it: a test sets the public fields, calls InitDialog to
 * carry them into the controls, works the controls, and reads the fields back, after accept where
 * the OK button matters. The paper size comes from fitting the print area into the page less 10 mm
 * each way, here 200 by 287 mm. One side is the limit and can be typed, and the other follows from
 * the proportions of the area and is read-only.
 */
#include "CDlgPrint.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// A dialog over a PDF printer whose printable page is 210 × 297 mm.
struct PrintDialogBench {
    PrintDialogBench()
    {
        // PDF output keeps the tests free of the printers installed on the machine, and the page
        // size is given outright instead of being taken from a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        dialog.SetPageSize(210.0, 297.0);
    }
    // Gives null when the control with this id is of another class.
    QLineEdit* field(int id) const { return qobject_cast<QLineEdit*>(dialog.Control(id)); }
    QCheckBox* check(int id) const { return qobject_cast<QCheckBox*>(dialog.Control(id)); }

    QPrinter printer{QPrinter::HighResolution};
    CDlgPrint dialog{printer};
};

} // namespace

TEST(PrintDialogTest, ScalesOutsideTheListCountAsOneTwoHundredth)
{
    PrintDialogBench bench;
    const struct {
        int set;
        int answered;
    } cases[] = {{50, 50}, {100, 100}, {300, 200}, {500, 500}, {1000, 1000}, {0, 200}};
    // One dialog serves all the rows, so the 200 for 300 is a fixed fallback and not the 100 set
    // just before.
    for (const auto& c : cases) {
        bench.dialog.SetScale(c.set);
        EXPECT_EQ(bench.dialog.GetScale(), c.answered) << c.set;
    }
}

TEST(PrintDialogTest, TheWidthLimitsAWideAreaAndTypingKeepsItsProportions)
{
    PrintDialogBench bench;
    bench.dialog.areaWidth = 10000;
    bench.dialog.areaHeight = 5000;
    bench.dialog.InitDialog();
    // The width is the limit: 200 mm for 10000 units leaves 200 * 5000 / 10000 = 100 mm of height.
    // Typing 180 below gives 90 in the same way.
    EXPECT_EQ(bench.field(CDlgPrint::kPaperWidth)->text(), "200");
    EXPECT_EQ(bench.field(CDlgPrint::kPaperHeight)->text(), "100");
    EXPECT_TRUE(bench.field(CDlgPrint::kPaperHeight)->isReadOnly());
    EXPECT_FALSE(bench.field(CDlgPrint::kPaperWidth)->isReadOnly());
    bench.field(CDlgPrint::kPaperWidth)->setText("180");
    // setText does not send textEdited, which Qt keeps for the user's typing, so the signal that
    // recalculates the height is sent by hand.
    emit bench.field(CDlgPrint::kPaperWidth)->textEdited("180");
    EXPECT_EQ(bench.field(CDlgPrint::kPaperHeight)->text(), "90");
}

TEST(PrintDialogTest, ATallAreaIsLimitedByTheHeight)
{
    PrintDialogBench bench;
    bench.dialog.areaWidth = 2000;
    bench.dialog.areaHeight = 8000;
    bench.dialog.InitDialog();
    EXPECT_EQ(bench.field(CDlgPrint::kPaperHeight)->text(), "287");
    // 287 * 2000 / 8000 = 71.75, and the fraction is cut off, not rounded.
    EXPECT_EQ(bench.field(CDlgPrint::kPaperWidth)->text(), "71");
    EXPECT_TRUE(bench.field(CDlgPrint::kPaperWidth)->isReadOnly());
}

TEST(PrintDialogTest, MonochromeAndScaleChecksEnableTheirDependents)
{
    PrintDialogBench bench;
    bench.dialog.backgroundColour = 1;
    bench.dialog.monochrome = 1;
    bench.dialog.areaWidth = 1000;
    bench.dialog.areaHeight = 1000;
    bench.dialog.InitDialog();
    QCheckBox* background = bench.check(CDlgPrint::kBackgroundColour);
    EXPECT_FALSE(background->isEnabled());
    EXPECT_TRUE(background->isChecked()) << "disabled, but it keeps its tick";
    EXPECT_TRUE(bench.field(CDlgPrint::kPaperWidth)->isEnabled());
    EXPECT_FALSE(bench.dialog.Control(CDlgPrint::kFirstScale)->isEnabled());

    // The scale check and the given area exclude each other: one click swaps both fields and the
    // enabled controls at once, without waiting for OK, and the next click swaps them back.
    bench.check(CDlgPrint::kAtScale)->click();
    EXPECT_EQ(bench.dialog.atScale, 1);
    EXPECT_EQ(bench.dialog.areaGiven, 0);
    EXPECT_FALSE(bench.field(CDlgPrint::kPaperWidth)->isEnabled());
    EXPECT_FALSE(bench.field(CDlgPrint::kPaperHeight)->isEnabled());
    EXPECT_TRUE(bench.dialog.Control(CDlgPrint::kFirstScale)->isEnabled());
    bench.check(CDlgPrint::kAtScale)->click();
    EXPECT_EQ(bench.dialog.areaGiven, 1);
    EXPECT_TRUE(bench.field(CDlgPrint::kPaperWidth)->isEnabled());
}

TEST(PrintDialogTest, ThePreviewVariantAndAMissingPictureSupport)
{
    PrintDialogBench bench;
    bench.dialog.preview = 1;
    bench.dialog.printSupport = 0;
    bench.dialog.InitDialog();
    EXPECT_EQ(bench.dialog.windowTitle(), "印刷プレビュー設定");
    // A preview prints no copies, so the count is locked; without picture support the picture
    // check is hidden, not just disabled.
    EXPECT_FALSE(bench.dialog.Control(CDlgPrint::kCopies)->isEnabled());
    EXPECT_TRUE(bench.check(CDlgPrint::kPicture)->isHidden());
}

TEST(PrintDialogTest, OkReadsTheOptionsAndKeepsPaperSizesThatAreNoNumbers)
{
    PrintDialogBench bench;
    bench.dialog.preview = 1; // no output file is asked for
    bench.dialog.atScale = 1;
    bench.dialog.SetScale(100);
    bench.dialog.areaWidth = 10000;
    bench.dialog.areaHeight = 5000;
    bench.dialog.InitDialog();
    bench.check(CDlgPrint::kGrid)->setChecked(true);
    // The scale buttons have consecutive ids in the order of the list 50, 100, 200, 500, 1000, so
    // the fourth stands for 500.
    qobject_cast<QRadioButton*>(bench.dialog.Control(CDlgPrint::kFirstScale + 3))->setChecked(true);
    bench.field(CDlgPrint::kPaperWidth)->setText("abc");
    bench.field(CDlgPrint::kPaperHeight)->setText("");
    bench.dialog.accept();
    EXPECT_EQ(bench.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(bench.dialog.grid, 1);
    EXPECT_EQ(bench.dialog.GetScale(), 500);
    // Unreadable sides fall back to the full usable page, 200 by 287, and not to the 200 by 100
    // that the area's proportions would give.
    EXPECT_EQ(bench.dialog.paperWidth, 200) << "not a 0 mm page";
    EXPECT_EQ(bench.dialog.paperHeight, 287);
}

// The real print size the dialog gave back, offered again as the known paper
// size, is shown unchanged however often: the side worked out from the other
// is not taken as a shorter limit. Areas limited by the width and by the height.
TEST(PrintDialogTest, TheSizeItGaveBackComesBackUnchanged)
{
    // For 9200 by 4650 the height is 200 * 4650 / 9200 = 101.08, cut to 101. Were 101 then taken
    // as a limit, the width would become 101 * 9200 / 4650 = 199.8, cut to 199, and the size could
    // shrink further with each run. The second area does the same with its height as the limit.
    const struct {
        int areaWidth;
        int areaHeight;
    } areas[] = {{9200, 4650}, {4550, 9190}, {7280, 7280}, {10000, 5000}};
    for (const auto& area : areas) {
        int width = 0;
        int height = 0;
        // Run 0 finds the size without a known paper; the later runs offer it back. Each run has a
        // new dialog, so nothing but width and height is carried over.
        for (int run = 0; run < 7; ++run) {
            PrintDialogBench bench;
            bench.dialog.preview = 1;
            bench.dialog.areaWidth = area.areaWidth;
            bench.dialog.areaHeight = area.areaHeight;
            if (run > 0) {
                bench.dialog.paperWidth = width;
                bench.dialog.paperHeight = height;
                bench.dialog.knownPaper = 1;
            }
            bench.dialog.InitDialog();
            bench.dialog.accept();
            if (run > 0) {
                EXPECT_EQ(bench.dialog.paperWidth, width)
                    << area.areaWidth << "x" << area.areaHeight << " run " << run;
                EXPECT_EQ(bench.dialog.paperHeight, height) << area.areaWidth << "x" << area.areaHeight;
            }
            width = bench.dialog.paperWidth;
            height = bench.dialog.paperHeight;
        }
    }
}
