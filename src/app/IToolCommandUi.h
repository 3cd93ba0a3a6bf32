#pragma once

#include <string>

// The enable and check state of one menu or tool-bar command while the
// framework updates it.
class IToolCommandUi {
public:
    virtual ~IToolCommandUi() = default;
    virtual unsigned GetId() const = 0;
    virtual void Enable(bool on) = 0;
    virtual void SetCheck(bool on) = 0;
    // Replaces the menu item's text ("\t" introduces the shortcut shown at its right).
    virtual void SetText(const std::string&) {}
};
