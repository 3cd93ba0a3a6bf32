#include "CChildFrame.h"

#include "CMainFrame.h"
#include "FrameResources.h"
#include "IFrameView.h"

#include <QCloseEvent>
#include <QShowEvent>

CChildFrame::CChildFrame(CMainFrame& mainFrame, QWidget* view, IFrameView* frameView, CPlotDoc* document)
    : m_mainFrame(mainFrame), m_frameView(frameView), m_document(document)
{
    setWidget(view);
    // Without an icon of its own a drawing window shows the toolkit's logo.
    setWindowIcon(mainFrame.windowIcon());
}

CChildFrame::~CChildFrame()
{
    // The view goes first: it reports its end through the frame's side of it.
    delete widget();
}

void CChildFrame::AdoptFrameView(std::unique_ptr<IFrameView> frameView)
{
    m_frameView = frameView.get();
    m_ownedFrameView = std::move(frameView);
}

void CChildFrame::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    if (m_shownOnce || !m_mainFrame.IsRestrictedMode())
        return;
    // A drawing opened for another program fills the frame, first at standard
    // size and then fitted as a whole.
    m_shownOnce = true;
    showMaximized();
    m_mainFrame.PostCommand(FrameResources::Id::ViewStandardSize);
    m_mainFrame.PostCommand(FrameResources::Id::ViewWhole);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!m_closed && !m_mainFrame.CanCloseChildFrame(*this)) {
        event->ignore();
        return;
    }
    m_closed = true;
    QMdiSubWindow::closeEvent(event);
    m_mainFrame.OnChildFrameClosed(*this);
}
