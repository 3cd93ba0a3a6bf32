/*
 * Answers colour queries from an installed source function or, while that is empty, from a small
 * built-in table.
 */
#include "SystemColors.h"

#include "DeviceConstants.h"

namespace {

std::function<COLORREF(int)>& installedSource()
{
    // Built on first use, so it is ready even when called during static initialisation.
    static std::function<COLORREF(int)> source;
    return source;
}

COLORREF classicColour(int index)
{
    switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
        return 0xFFFFFF;
    case COLOR_BTNFACE:
        return 0xC0C0C0;
    case COLOR_BTNSHADOW:
        return 0x808080;
    // An index not listed above gives black.
    default:
        return 0x000000;
    }
}

} // namespace

COLORREF GetSysColor(int index)
{
    const auto& source = installedSource();
    return source ? source(index) : classicColour(index);
}

void InstallSystemColors(std::function<COLORREF(int)> source)
{
    installedSource() = std::move(source);
}
