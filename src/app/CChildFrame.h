#pragma once

#include <QMdiSubWindow>

class CMainFrame;
class IFrameView;

// The child window around one drawing view. It owns the view's widget; the
// drawing view behind it is reached through IFrameView.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // view: the widget of the drawing view, taken over; frameView: the same view
    // as the frame sees it (not owned, lives as long as the widget).
    CChildFrame(CMainFrame& mainFrame, QWidget* view, IFrameView* frameView);

    IFrameView* GetFrameView() const { return m_frameView; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CMainFrame& m_mainFrame;
    IFrameView* m_frameView;
    bool m_shownOnce = false;
};
