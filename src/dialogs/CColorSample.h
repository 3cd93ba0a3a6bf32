#pragma once

#include "CFontData.h"

#include <QFrame>

class CViewTransform;

// Shows a text font as it would look at the view's zoom: its face name in
// its colours, on the canvas colour when it has a box, outlined when its
// letters are white.
class CColorSample : public QFrame {
    Q_OBJECT

public:
    explicit CColorSample(QWidget* parent = nullptr);

    void SetFont(const CFontData& font);
    const CFontData& GetFont() const { return m_font; }
    // Not owned; null draws at a fixed size.
    void SetViewTransform(const CViewTransform* transform) { m_pTransform = transform; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CFontData m_font;
    const CViewTransform* m_pTransform = nullptr;
};
