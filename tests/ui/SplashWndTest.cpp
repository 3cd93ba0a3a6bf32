/*
 * Checks that the splash screen closes on the first mouse or key press meant for the main widget
 * and keeps that press from it. Events go straight to a widget that counts what reaches it, and
 * CSplashWnd::Current() tells whether a splash is up. The splash settings are static, so the
 * fixture restores them after each test.
 */
#include "CSplashWnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

class SplashWndTest : public testing::Test {
protected:
    // This body runs before m_main is destroyed, so the splash is hidden while the widget it was
    // shown for still exists.
    ~SplashWndTest() override
    {
        CSplashWnd::HideSplashScreen();
        QApplication::processEvents();
        CSplashWnd::EnableSplashScreen(true);
        CSplashWnd::SetBitmapId(CSplashWnd::kDefaultBitmapId);
    }
    PressCounter m_main;
};

TEST_F(SplashWndTest, FirstPressAnywhereClosesTheSplashAndGoesNoFurther)
{
    CSplashWnd::ShowSplashScreen(&m_main);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_FALSE(CSplashWnd::Current()->size().isEmpty());
    // Only one splash at a time.
    CSplashWnd* first = CSplashWnd::Current();
    CSplashWnd::ShowSplashScreen(&m_main);
    EXPECT_EQ(CSplashWnd::Current(), first);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&m_main, &press);
    // sendEvent is synchronous, so the splash must be gone without another turn of the event loop.
    EXPECT_EQ(m_main.presses, 0);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    // Once it is gone, presses reach the program again.
    QApplication::sendEvent(&m_main, &press);
    EXPECT_EQ(m_main.presses, 1);
}

TEST_F(SplashWndTest, KeyPressClosesTheSplash)
{
    CSplashWnd::ShowSplashScreen(&m_main);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&m_main, &key);
    EXPECT_EQ(m_main.presses, 0);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(SplashWndTest, NoSplashWhenDisabledOrWithoutItsPicture)
{
    CSplashWnd::EnableSplashScreen(false);
    CSplashWnd::ShowSplashScreen(&m_main);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::EnableSplashScreen(true);
    // Showing is enabled again first, so only the bitmap id can keep the splash away.
    CSplashWnd::SetBitmapId(9999);
    CSplashWnd::ShowSplashScreen(&m_main);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

} // namespace
