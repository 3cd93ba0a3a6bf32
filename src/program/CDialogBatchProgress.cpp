/*
 * Passes a batch's progress to a dialog session and lets Qt repaint after each change.
 */
#include "CDialogBatchProgress.h"

#include "CProgressDlg.h"

#include <QCoreApplication>

namespace {
void repaint()
{
    // User input stays queued, so no click or key acts in mid-conversion.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

CDialogBatchProgress::CDialogBatchProgress(const std::string& firstText) : m_session(firstText) {}

void CDialogBatchProgress::SetText(const std::string& text)
{
    m_session.Dialog().SetText(text);
    repaint();
}

void CDialogBatchProgress::SetPos(int percent)
{
    m_session.SetPos(percent);
    repaint();
}
