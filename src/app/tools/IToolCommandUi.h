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
    // The item text, for the commands whose text changes (undo, redo).
    virtual void SetText(const std::string&) {}
};
