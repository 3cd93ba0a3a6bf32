#pragma once

#include <QEvent>

#include <cstdint>

// A private window message (WM_PLOT_*) delivered as a Qt event. Sent with
// QCoreApplication::sendEvent, the receiver leaves its answer in the event.
class CPlotMessageEvent : public QEvent {
public:
    CPlotMessageEvent(unsigned message, std::intptr_t wParam, std::intptr_t lParam);

    static QEvent::Type EventType();

    unsigned Message() const { return m_message; }
    std::intptr_t WParam() const { return m_wParam; }
    std::intptr_t LParam() const { return m_lParam; }
    std::intptr_t Result() const { return m_result; }
    void SetResult(std::intptr_t result) { m_result = result; }

private:
    unsigned m_message;
    std::intptr_t m_wParam;
    std::intptr_t m_lParam;
    std::intptr_t m_result = 0;
};
