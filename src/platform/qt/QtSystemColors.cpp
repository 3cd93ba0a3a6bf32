/*
 * Answers system colour queries from the application's Qt palette, mapping the index to a palette
 * role and packing its colour into a COLORREF.
 */
#include "QtSystemColors.h"

#include "DeviceConstants.h"
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole roleFor(int index)
{
    switch (index) {
    case COLOR_WINDOW:
        return QPalette::Base;
    case COLOR_WINDOWTEXT:
        return QPalette::Text;
    case COLOR_BTNFACE:
        return QPalette::Button;
    case COLOR_BTNSHADOW:
        return QPalette::Dark;
    case COLOR_BTNHIGHLIGHT:
        return QPalette::Light;
    default:
        // An index without a case of its own gets the button text colour.
        return QPalette::ButtonText;
    }
}

} // namespace

void InstallQtSystemColors()
{
    // The palette is fetched inside the function, not captured, so each call sees the current one.
    InstallSystemColors([](int index) -> COLORREF {
        QColor colour = QGuiApplication::palette().color(roleFor(index));
        return RGB(colour.red(), colour.green(), colour.blue());
    });
}
