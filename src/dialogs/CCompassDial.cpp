/*
 * Turns mouse positions into a bearing and draws it as a north arrow. A left press starts a drag,
 * and each position goes through SetAngleFromPoint to SetAngle, which repaints at once. If a buddy
 * edit is set, its text follows the dial. The bearing is measured from a stored centre, so that
 * centre must be refreshed when the size changes.
 */
#include "CCompassDial.h"

#include "CArchiCompass.h"
#include "CQtDC.h"
#include "ColorRefConversion.h"
#include "ControlDrawing.h"
#include "GeometryFunctions.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = kPi * 0.005555555555555556;
constexpr COLORREF kDialBackground = 0x400000;

} // namespace

CCompassDial::CCompassDial(QWidget* parent) : QWidget(parent)
{
    RecalcCenter();
}

void CCompassDial::RecalcCenter()
{
    const QRect client = rect();
    m_center = QPoint((client.left() + client.left() + client.width()) / 2,
                      (client.top() + client.top() + client.height()) / 2);
}

void CCompassDial::SetAngleDegrees(int degrees)
{
    SetAngle(degrees * kRadiansPerDegree);
}

void CCompassDial::SetAngle(double radians)
{
    m_dAngle = radians;
    repaint();
}

int CCompassDial::GetAngleDegrees() const
{
    int degrees = CArchiCompass::WholeDegrees(m_dAngle);
    // Adds a single turn: -90 becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

void CCompassDial::SetAngleFromPoint(int x, int y)
{
    // The arguments are x first and then y, with y flipped because device y grows downwards. This
    // makes up zero and clockwise positive: a point straight right gives π/2, one straight below
    // gives π, and one straight left gives -π/2 before normalising.
    double angle = std::atan2(static_cast<double>(x - m_center.x()), static_cast<double>(m_center.y() - y));
    SetAngle(NormalizeRadian(angle));
}

void CCompassDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kDialBackground));
    CQtDC dc(&painter);
    DrawNorthArrow(&dc, m_dAngle, CRect{0, 0, width(), height()});
}

void CCompassDial::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcCenter();
}

void CCompassDial::followPointer(const QPoint& point)
{
    SetAngleFromPoint(point.x(), point.y());
    // The buddy is looked up by its id as object name among the parent's children, so the dial
    // needs a parent to reach it.
    if (m_nBuddyId == 0 || !parentWidget())
        return;
    // The edit sets the dial back to the whole degrees it shows.
    if (auto* buddy = parentWidget()->findChild<QLineEdit*>(QString::number(m_nBuddyId)))
        buddy->setText(QString::number(GetAngleDegrees()));
}

void CCompassDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The widget keeps the pointer's events until the button goes up.
    m_bDragging = true;
    followPointer(event->position().toPoint());
}

void CCompassDial::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        followPointer(event->position().toPoint());
}

void CCompassDial::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() != Qt::LeftButton || !m_bDragging)
        return;
    m_bDragging = false;
}
