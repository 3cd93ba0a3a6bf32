#pragma once

#include <QPoint>
#include <QWidget>

// A dial the user turns with the mouse to the north direction; it shows the
// degrees in a buddy edit of its parent dialog.
class CCompassDial : public QWidget {
    Q_OBJECT

public:
    explicit CCompassDial(QWidget* parent = nullptr);

    // The centre becomes that of the client area.
    void RecalcCenter();
    void SetAngleDegrees(int degrees);
    // Whole degrees, a negative value taken one turn further.
    int GetAngleDegrees() const;
    // Radians clockwise from up.
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double radians);
    // The edit of the parent dialog that shows the degrees; 0 for none.
    void SetBuddyId(int controlId) { m_nBuddyId = controlId; }
    // The bearing of the device point from the centre, clockwise from up, in [0, 2π).
    void SetAngleFromPoint(int x, int y);

    QSize sizeHint() const override { return QSize(96, 96); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followPointer(const QPoint& point);

    bool m_bDragging = false;
    int m_nBuddyId = 0;
    double m_dAngle = 0.0;
    QPoint m_center;
};
