#include "CAfterModalDialogs.h"

#include <QApplication>
#include <QThread>

#include <utility>

namespace {

// How often a waiting piece of work looks whether the dialogs have closed: a
// tenth of a second is quick to a user and costs nothing.
constexpr int kRetryMs = 100;

// No modal dialog is open and no dialog's event loop is still unwinding: the
// main event loop is the only one running.
bool isFree()
{
    return !QApplication::activeModalWidget() && QThread::currentThread()->loopLevel() <= 1;
}

} // namespace

CAfterModalDialogs::CAfterModalDialogs()
{
    m_retry.setInterval(kRetryMs);
    QObject::connect(&m_retry, &QTimer::timeout, [this] { runWhenFree(); });
}

void CAfterModalDialogs::Run(std::function<void()> work)
{
    m_waiting.push_back(std::move(work));
    runWhenFree();
}

void CAfterModalDialogs::runWhenFree()
{
    if (!isFree()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    // Work may itself open a dialog (a damaged drawing's message): what comes
    // meanwhile waits for that one.
    while (!m_waiting.empty() && isFree()) {
        std::function<void()> work = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        work();
    }
    if (!m_waiting.empty())
        m_retry.start();
}
