#pragma once

#include <QAbstractButton>

#include <functional>

// A picture button of the parts palette. Its owner sets the pictures and the
// state; a pressed button shows a red frame, and a second one while continuous
// placement is on. A double click is reported as doubleClicked() after the
// clicked() of its first press.
class CBitmapButtonEx : public QAbstractButton {
    Q_OBJECT
public:
    enum State { kBlank = 0, kNormal = 1, kReleased = 2, kPressed = 3 };

    explicit CBitmapButtonEx(QWidget* parent = nullptr);

    // Stores the size of the pictures and their numbers (0: none); always 1.
    int SetBitmaps(int width, int height, int normal, int pressed, int disabled);
    // The owner repaints the button after changing its state.
    void SetState(int state) { m_state = state; }
    int GetState() const { return m_state; }
    int GetNormalBitmap() const { return m_normalBitmap; }
    int GetPressedBitmap() const { return m_pressedBitmap; }
    // Where the button reads whether continuous placement is on.
    void SetContinuousPlacementSource(std::function<bool()> source) { m_isContinuous = std::move(source); }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int ChooseBitmap() const;
    void DrawBitmap(QPainter& painter, const QRect& target) const;
    void DrawPressedFrames(QPainter& painter, const QRect& target) const;

    int m_state = kBlank;
    int m_bitmapWidth = 0;
    int m_bitmapHeight = 0;
    int m_normalBitmap = 0;
    int m_pressedBitmap = 0;
    int m_disabledBitmap = 0;
    std::function<bool()> m_isContinuous;
};
