/*
 * Blocks the caller in a nested event loop while an application-wide event filter moves the band.
 * Track installs the filter and grabs the mouse; the filter then calls moveTo for each new
 * position and finish to quit the loop. m_shown tells whether the band is on the screen, so that
 * each drawing is matched by one erasure of the same rectangle.
 */
#include "CRubberBandTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

CRubberBandTracker::CRubberBandTracker(QWidget& area, DrawBand draw) : m_area(area), m_draw(std::move(draw))
{
}

CRubberBandTracker::~CRubberBandTracker()
{
    hideBand();
}

bool CRubberBandTracker::Track(CPoint start, CRect& band)
{
    // The band starts without extent: a button released on the start point without a move accepts
    // it empty, and nothing is drawn.
    m_band = CRect{start.x, start.y, start.x, start.y};
    m_accepted = false;
    qApp->installEventFilter(this);
    m_area.grabMouse();
    m_loop.exec();
    m_area.releaseMouse();
    qApp->removeEventFilter(this);
    hideBand();
    // hideBand leaves the coordinates alone, so they can still be copied after the erasure.
    band = m_band;
    return m_accepted;
}

bool CRubberBandTracker::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The event may belong to any widget, so its position goes through global coordinates into
        // those of the area.
        moveTo(m_area.mapFromGlobal(mouse->globalPosition().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Releasing another button is swallowed but does not end the drag.
        if (mouse->button() == Qt::LeftButton) {
            moveTo(m_area.mapFromGlobal(mouse->globalPosition().toPoint()));
            finish(true);
        }
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            finish(false);
        return true;
    case QEvent::ApplicationDeactivate:
        finish(false);
        // Passed on, so that the application still handles its own deactivation.
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    // Paint and timer events, among others, go their usual way during the drag.
    default:
        return false;
    }
}

void CRubberBandTracker::moveTo(const QPoint& client)
{
    if (client.x() == m_band.right && client.y() == m_band.bottom)
        return;
    // The old band has to be erased before its corner changes; a second drawing with new
    // coordinates would leave the first one standing.
    hideBand();
    m_band.right = client.x();
    m_band.bottom = client.y();
    m_draw(m_band);
    m_shown = true;
}

void CRubberBandTracker::hideBand()
{
    if (!m_shown)
        return;
    m_draw(m_band);
    m_shown = false;
}

void CRubberBandTracker::finish(bool accepted)
{
    m_accepted = accepted;
    m_loop.quit();
}
