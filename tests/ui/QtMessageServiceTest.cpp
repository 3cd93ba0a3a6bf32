/*
 * Checks how message boxes are built from MB_ style flags and how the pressed button comes back as
 * an ID value. Some tests inspect the box that BuildBox returns without running it; the others
 * call Show, which runs the box and returns its answer. A test that calls Show registers its
 * WhenModal handler first, because the handler has to press a button while Show is still waiting.
 * Handlers also record the box's parent, which shows which window the service chose as owner.
 */
#include "CQtMessageService.h"
#include "CSplashWnd.h"
#include "MessageBox.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Sorted, so that the comparison does not depend on the order in which the box holds its buttons.
// The texts keep their "&" mnemonic marks.
QStringList Labels(const QMessageBox& box)
{
    QStringList labels;
    for (const QAbstractButton* button : box.buttons())
        labels.append(button->text());
    labels.sort();
    return labels;
}

} // namespace

TEST(QtMessageService, BoxesCarryTheStylesButtonsIconAndDefault)
{
    struct Case {
        unsigned style;
        QStringList labels;
        QMessageBox::Icon icon;
        int defaultAnswer;
        int escapeAnswer; // 0: Escape does nothing
    };
    // The default follows MB_DEFBUTTONn: MB_YESNO with MB_DEFBUTTON2 gives IDNO, and without such
    // a flag it is the first button. Escape answers IDCANCEL where there is a cancel button and
    // IDOK where OK stands alone; Yes/No has neither, so Escape has no button.
    const Case cases[] = {
        {MB_OK, {"OK"}, QMessageBox::NoIcon, IDOK, IDOK},
        {MB_OK | MB_ICONSTOP, {"OK"}, QMessageBox::Critical, IDOK, IDOK},
        {MB_OKCANCEL | MB_ICONINFORMATION, {"OK", "キャンセル"}, QMessageBox::Information, IDOK, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
         {"いいえ(&N)", "はい(&Y)"},
         QMessageBox::Question,
         IDNO,
         0},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3,
         {"いいえ(&N)", "キャンセル", "はい(&Y)"},
         QMessageBox::Warning,
         IDCANCEL,
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto box = CQtMessageService::BuildBox("本文", "Kalvento3", c.style, nullptr);
        QStringList expected = c.labels;
        // Needed because QString sorts by code unit: は comes before キ, so the three-button row is
        // not written in sorted order.
        expected.sort();
        EXPECT_EQ(Labels(*box), expected);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->text(), "本文");
        EXPECT_EQ(box->windowTitle(), "Kalvento3");
        EXPECT_EQ(CQtMessageService::AnswerOf(box->defaultButton()), c.defaultAnswer);
        if (c.escapeAnswer == 0)
            EXPECT_EQ(box->escapeButton(), nullptr);
        else
            EXPECT_EQ(CQtMessageService::AnswerOf(box->escapeButton()), c.escapeAnswer);
    }
}

TEST(QtMessageService, ShowReturnsTheAnswerOfTheButtonPressed)
{
    CQtMessageService service;
    // Presses the box's "No" once it is up.
    ModalDialogs::WhenModal<QMessageBox>("message box", [](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (CQtMessageService::AnswerOf(button) == IDNO)
                button->click();
    });
    // No is neither the default button nor the Escape button here, so IDNO can only come from the
    // click.
    EXPECT_EQ(service.Show("保存しますか?", "Kalvento3", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
}

// The splash is the active window at start-up and closes itself on a timer:
// a box shown then must not go with it (and be deleted twice).
TEST(QtMessageService, ABoxShownOverTheSplashStaysWhenTheSplashCloses)
{
    QWidget mainWindow;
    mainWindow.show();
    CSplashWnd::ShowSplashScreen(&mainWindow);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    QApplication::setActiveWindow(splash);
    // Without an active splash the box would not be at risk and the test would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), splash);

    // A zero timer fires only once an event loop runs, here the one inside Show, so the splash
    // closes while the box is up.
    QTimer::singleShot(0, [] { CSplashWnd::HideSplashScreen(); });
    QWidget* owner = nullptr;
    bool boxWasThere = false;
    ModalDialogs::WhenModal<QMessageBox>(
        "message box after the splash closed",
        [&](QMessageBox& box) {
            boxWasThere = true;
            owner = box.parentWidget();
            box.buttons().front()->click();
        },
        100);
    CQtMessageService service;
    EXPECT_EQ(service.Show("連携処理用に必要な情報ファイルが見つかりません。", "Kalvento3", MB_OK), IDOK);
    // Tells a handler that never ran from a box that had no parent.
    EXPECT_TRUE(boxWasThere);
    EXPECT_EQ(owner, &mainWindow);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

// A parent that went away leaves the box to the active window.
TEST(QtMessageService, AParentThatIsGoneIsNotUsed)
{
    auto parent = std::make_unique<QWidget>();
    CQtMessageService service(parent.get());
    parent.reset();
    // Null after the reset; the handler overwrites it with the box's real parent.
    QWidget* owner = parent.get();
    ModalDialogs::WhenModal<QMessageBox>("message box", [&owner](QMessageBox& box) {
        owner = box.parentWidget();
        box.buttons().front()->click();
    });
    EXPECT_EQ(service.Show("本文", "Kalvento3", MB_OK), IDOK);
    EXPECT_EQ(owner, QApplication::activeWindow());
}

// Japanese breaks anywhere: a line that fits the screen is shown whole, so
// that no last words stand alone on a line of their own.
TEST(QtMessageService, ALineThatFitsTheScreenIsShownWhole)
{
    const struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"画像が大きすぎます（5000×4000、2000万画素。読み込めるのは1800万画素まで）。", 1},
        {"水平／垂直ではありません。\n壁移動処理を中断します。", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = CQtMessageService::BuildBox(c.text, "Kalvento3", MB_OK | MB_ICONEXCLAMATION, nullptr);
        // Shown without a modal loop; processing events lets the layout settle before sizes are
        // read.
        box->show();
        QApplication::processEvents();
        // The object name that QMessageBox gives its text label.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << "the text as it stands";
        const int lineHeight = QFontMetrics(label->font()).lineSpacing();
        // One line must stay under two line spacings and two lines under three, which leaves less
        // than a line for margins.
        EXPECT_LT(label->height(), (c.lines + 1) * lineHeight) << "at most " << c.lines << " line(s)";
        EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
        box->close();
    }
}
