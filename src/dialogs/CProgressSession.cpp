#include "CProgressSession.h"

#include "CPlotApp.h"
#include "CProgressDlg.h"

#include <QCoreApplication>

CProgressSession::CProgressSession(const std::string& text, CPlotApp* app)
    : m_pApp(app ? app : GetPlotApp()), m_pDialog(std::make_unique<CProgressDlg>())
{
    if (m_pApp)
        m_pApp->SetProgress(m_pDialog.get());
    m_pDialog->Create(nullptr);
    m_pDialog->SetText(text);
    m_pDialog->show();
    // The operation runs without a message loop; let the window appear first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CProgressSession::~CProgressSession()
{
    if (m_pApp && m_pApp->GetProgress() == m_pDialog.get())
        m_pApp->SetProgress(nullptr);
}

void CProgressSession::SetPos(int percent)
{
    const int before = m_pDialog->GetPos();
    m_pDialog->SetPos(percent);
    // No message loop runs meanwhile: paint the bar now, and nothing else.
    if (m_pDialog->GetPos() != before)
        m_pDialog->repaint();
}

void CProgressSession::SetPos2(int percent)
{
    m_pDialog->SetPos2(percent);
}

void CProgressSession::SetItemsDone(int done, int count)
{
    m_pDialog->SetItemsDone(done, count);
}
