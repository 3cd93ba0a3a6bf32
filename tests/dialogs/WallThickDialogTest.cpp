/*
 * Drives the wall thickness dialog and the progress window through their real Qt widgets and reads
 * back what a user would see. The dialog is either set up directly, with its values given before
 * InitDialog, or run modally through CToolDialogs while a callback registered beforehand plays the
 * user. The central rule is that the entry shows one whole thickness while callers deal in an
 * inner and an outer half. The progress test checks painting while no event loop runs.
 */
#include "CProgressDlg.h"
#include "CToolDialogs.h"
#include "CWallThickDlg.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QLineEdit& Entry(CWallThickDlg& dialog)
{
    return *dialog.Item<QLineEdit>(CWallThickDlg::kThicknessEditId);
}

bool OkEnabled(CWallThickDlg& dialog)
{
    return dialog.Item<QPushButton>(IDOK)->isEnabled();
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counting happens before the widget handles the event; returning false afterwards lets
        // the paint go on to the widget as usual.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

} // namespace

TEST(WallThickDialog, ShowsTheWholeThicknessAndHandsBackItsHalves)
{
    CWallThickDlg dialog;
    dialog.SetThickness(50, 50);
    dialog.SetWallCount(3);
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("壁厚変更"));
    EXPECT_EQ(dialog.GetTemplateNumber(), 600);
    EXPECT_EQ(Entry(dialog).text(), QStringLiteral("100"));
    EXPECT_EQ(dialog.Item<QLabel>(CWallThickDlg::kWallCountId)->text(), QStringLiteral("選択壁数：3"));
    EXPECT_EQ(dialog.Item<QLabel>(CWallThickDlg::kInstructionId)->text(),
              QStringLiteral("壁全体（左右合わせた）厚みを設定して下さい。"));
    EXPECT_TRUE(OkEnabled(dialog));

    struct Case {
        const char* typed;
        bool ok;
        int half; // -1: the halves stay as they were last
    };
    // The cases share one dialog, so their order matters: the empty text follows "0" and must
    // leave the halves at 0, the result of that earlier entry.
    const Case cases[] = {
        {"125", true, 62}, {"0", false, 0}, {"", false, -1},
        {"1", false, 0},   {"2", true, 1},  {"10000", true, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int inner = -7, outer = -7;
        dialog.GetThickness(inner, outer);
        const int before = inner;
        Entry(dialog).setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(OkEnabled(dialog), c.ok);
        // The return value is the sum of the halves, not the typed number: 125 halves to 62 and
        // 62, so 124 comes back.
        EXPECT_EQ(dialog.GetThickness(inner, outer), 2 * (c.half < 0 ? before : c.half));
        EXPECT_EQ(inner, c.half < 0 ? before : c.half);
        EXPECT_EQ(outer, inner);
    }
}

TEST(WallThickDialog, ArrowsStepByTenWithinTheRange)
{
    CWallThickDlg dialog;
    dialog.SetThickness(50, 50);
    dialog.InitDialog();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the new text can be read on the next line.
    QApplication::sendEvent(&Entry(dialog), &up);
    EXPECT_EQ(Entry(dialog).text(), QStringLiteral("110"));
    int inner = 0, outer = 0;
    dialog.GetThickness(inner, outer);
    EXPECT_EQ(inner, 55);
    // A full step from 9995 would give 10005; the entry stops at the upper limit of 10000 instead.
    Entry(dialog).setText("9995");
    QApplication::sendEvent(&Entry(dialog), &up);
    EXPECT_EQ(Entry(dialog).text(), QStringLiteral("10000"));
}

TEST(WallThickDialog, WallsOfDifferentThicknessesStartEmptyAndUntouchedValuesComeBackAsGiven)
{
    CToolDialogs dialogs;
    // Registered before the run, because the dialog has to be answered while RunWallThickDialog is
    // still waiting for it.
    WhenModal<CWallThickDlg>([](CWallThickDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("外壁厚変更"));
        EXPECT_TRUE(Entry(dialog).text().isEmpty());
        EXPECT_FALSE(OkEnabled(dialog));
        dialog.reject();
    });
    int inner = 30, outer = 70, mode = 5;
    EXPECT_FALSE(dialogs.RunWallThickDialog("外壁厚変更", inner, outer, false, 2, mode));
    EXPECT_EQ(inner, 30);
    EXPECT_EQ(outer, 70);

    // OK is pressed without typing. The entry shows 30 + 70 = 100, yet the halves must not be
    // evened out to 50 and 50.
    WhenModal<CWallThickDlg>([](CWallThickDlg& dialog) {
        EXPECT_EQ(Entry(dialog).text(), QStringLiteral("100"));
        dialog.Item<QPushButton>(IDOK)->click();
    });
    EXPECT_TRUE(dialogs.RunWallThickDialog("壁厚変更", inner, outer, true, 1, mode));
    EXPECT_EQ(inner, 30) << "the first wall's own halves, unequal as they are";
    EXPECT_EQ(outer, 70);
    EXPECT_EQ(mode, 0);
}

TEST(ProgressWindow, APositionIsPaintedAtOnceWithoutAnEventLoop)
{
    CToolDialogs dialogs;
    std::unique_ptr<CProgressSink> progress = dialogs.OpenProgress("外壁厚変更中です。");
    ASSERT_NE(progress, nullptr);
    QProgressBar* bar = nullptr;
    // OpenProgress hands back just the sink, so the bar is looked up through the visible top-level
    // window, by an object name that is its id in decimal.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<CProgressDlg*>(widget); window && window->isVisible())
            bar = window->findChild<QProgressBar*>(QString::number(CProgressDlg::kSecondBarId));
    ASSERT_NE(bar, nullptr);
    PaintCounter counter;
    // Installed after the window has opened, so paints from showing it are not counted and the one
    // counted must follow from SetPos2.
    bar->installEventFilter(&counter);
    progress->SetPos2(40);
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(bar->value(), 40);
    bar->removeEventFilter(&counter);
}
