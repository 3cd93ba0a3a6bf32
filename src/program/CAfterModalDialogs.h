#pragma once

#include <QTimer>

#include <functional>
#include <vector>

// Work that must not come up over a dialog the user is answering, such as a
// drawing handed over by a second start: it runs at once when no modal dialog
// is open, else after the last one has closed and the code that ran it has
// taken its answer, in the order it came.
class CAfterModalDialogs {
public:
    CAfterModalDialogs();

    void Run(std::function<void()> work);

private:
    void runWhenFree();

    std::vector<std::function<void()>> m_waiting;
    QTimer m_retry;
};
