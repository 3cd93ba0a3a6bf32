/*
 * Carries a numbered message and two pointer-sized arguments through Qt's event system, under one
 * event type registered at first use.
 */
#include "CPlotMessageEvent.h"

CPlotMessageEvent::CPlotMessageEvent(unsigned message, std::intptr_t wParam, std::intptr_t lParam)
    : QEvent(EventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type CPlotMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
