/*
 * Keeps at most one current splash and closes it by timer, by input or by a call. The constructor
 * sets s_current, while HideSplashScreen and the destructor clear it. As long as it is set, the
 * window's application event filter hands events to PreTranslateAppMessage. The window is made
 * with new and deleted on closing, so no caller frees it.
 */
#include "CSplashWnd.h"

#include "CBitmapResources.h"
#include "SplashPicture.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

void CSplashWnd::ShowSplashScreen(QWidget* parent)
{
    if (!s_enabled || s_current)
        return;
    QImage picture = loadPicture(s_bitmapId);
    if (picture.isNull())
        return;
    auto* splash = new CSplashWnd(parent, std::move(picture));
    splash->show();
    // Paints at once, without waiting for the event loop.
    splash->repaint();
}

void CSplashWnd::HideSplashScreen()
{
    if (!s_current)
        return;
    CSplashWnd* splash = s_current;
    // Cleared before closing, so that events arriving meanwhile pass the filter and a second call
    // returns at once.
    s_current = nullptr;
    // Read before close, after which the splash must not be used.
    QWidget* owner = splash->m_owner;
    splash->close();
    if (owner)
        owner->repaint();
}

bool CSplashWnd::PreTranslateAppMessage(const QEvent& event)
{
    if (!s_current)
        return false;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplashScreen();
        return true;
    default:
        return false;
    }
}

CSplashWnd::CSplashWnd(QWidget* parent, QImage picture)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(std::move(picture)),
      m_owner(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    // Centred on the owner when it is visible, else on the screen.
    const QRect area = parent && parent->isVisible() ? parent->frameGeometry()
                                                     : (screen() ? screen()->availableGeometry() : QRect());
    // Subtracting the window's own centre turns the wanted centre into a top-left corner: centre
    // (500, 400) and a picture of 201 by 101 give (400, 350).
    if (area.isValid())
        move(area.center() - rect().center());
    s_current = this;
    qApp->installEventFilter(this);
    // With this as its context the timer dies with the splash and cannot close a later one.
    QTimer::singleShot(kShowMilliseconds, this, [] { HideSplashScreen(); });
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
    // Deletion follows the closing with a delay, so a newer splash may be current by now and must
    // stay registered.
    if (s_current == this)
        s_current = nullptr;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    // A closed splash filters until it is deleted; the test keeps it from acting for a newer one.
    if (s_current == this && PreTranslateAppMessage(*event))
        return true;
    return QWidget::eventFilter(watched, event);
}

QImage CSplashWnd::loadPicture(int number)
{
    if (number == kDefaultBitmapId)
        return SplashPicture::Draw();
    return CBitmapResources::Load(number);
}
