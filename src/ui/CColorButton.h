#pragma once

#include <QAbstractButton>

#include <cstdint>

// A colour swatch in a 3D button frame. The colour is a 0x00BBGGRR value.
class CColorButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr);

    // Stores the colour and repaints the whole button, also when it is unchanged.
    void SetColor(std::uint32_t colour);
    std::uint32_t GetColor() const { return m_colour; }

    // A swatch large enough to see its colour, so that a layout never squeezes it away.
    QSize sizeHint() const override { return {48, 24}; }
    QSize minimumSizeHint() const override { return {24, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t m_colour = 0;
};
