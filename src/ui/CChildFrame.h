#pragma once

#include <QMdiSubWindow>

#include <memory>

class CMainFrame;
class CPlotDoc;
class IFrameView;

// The child window around one drawing view. It owns the view's widget; the
// drawing view behind it is reached through IFrameView, its drawing is held by
// the main frame.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // view: the widget of the drawing view, taken over; frameView: the same view
    // as the frame sees it (not owned, lives as long as the widget); document:
    // the drawing shown, null for a view without one.
    CChildFrame(CMainFrame& mainFrame, QWidget* view, IFrameView* frameView, CPlotDoc* document);

    ~CChildFrame() override;

    IFrameView* GetFrameView() const { return m_frameView; }
    // Keeps the frame's side of the view alive as long as the view.
    void AdoptFrameView(std::unique_ptr<IFrameView> frameView);
    CPlotDoc* GetDocument() const { return m_document; }
    bool IsClosed() const { return m_closed; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CMainFrame& m_mainFrame;
    IFrameView* m_frameView;
    std::unique_ptr<IFrameView> m_ownedFrameView;
    CPlotDoc* m_document;
    bool m_shownOnce = false;
    bool m_closed = false;
};
