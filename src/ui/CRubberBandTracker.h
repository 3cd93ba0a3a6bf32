#pragma once

#include "CPoint.h"
#include "CRect.h"

#include <QEventLoop>
#include <QObject>

#include <functional>

class QWidget;

// Lets the user drag a rectangle from a start point while the left button is
// held. It runs its own event loop in which every mouse and key event goes to
// the tracker alone, so the tool that asked for the band is not re-entered.
// The band is drawn by the caller, with an XOR drawing, so drawing it a
// second time erases it.
class CRubberBandTracker : public QObject {
public:
    using DrawBand = std::function<void(const CRect& band)>;

    // area: the widget whose client coordinates the band is in.
    CRubberBandTracker(QWidget& area, DrawBand draw);
    ~CRubberBandTracker() override;

    // False when the drag was cancelled (Escape, the application lost the
    // focus); else the band from the start to the release point, possibly
    // inverted. Nothing of the band is left on the screen either way.
    bool Track(CPoint start, CRect& band);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(const QPoint& client);
    void finish(bool accepted);
    void hideBand();

    QWidget& m_area;
    DrawBand m_draw;
    QEventLoop m_loop;
    CRect m_band;
    bool m_shown = false;
    bool m_accepted = false;
};
