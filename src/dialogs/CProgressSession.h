#pragma once

#include "CProgressSink.h"

#include <memory>
#include <string>

class CPlotApp;
class CProgressDlg;

// One long operation's progress window: opening it shows the dialog with the
// operation's message and makes it the application's progress; closing it
// (the destructor) takes it back from the application and destroys it.
class CProgressSession : public CProgressSink {
public:
    // app null: the current application object, when there is one.
    explicit CProgressSession(const std::string& text, CPlotApp* app = nullptr);
    CProgressSession(const CProgressSession&) = delete;
    CProgressSession& operator=(const CProgressSession&) = delete;
    ~CProgressSession() override;

    void SetPos(int percent) override;
    void SetPos2(int percent) override;
    // After each of `count` items.
    void SetItemsDone(int done, int count);

    CProgressDlg& Dialog() { return *m_pDialog; }

private:
    CPlotApp* m_pApp;
    std::unique_ptr<CProgressDlg> m_pDialog;
};
