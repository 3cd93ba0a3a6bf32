#pragma once

#include "IToolCommandUi.h"

#include <optional>
#include <string>

class QAction;

// The command state of one menu or tool-bar action while the frame asks its
// handlers. The answers are collected and applied at once: a command that some
// handler serves is enabled unless it said otherwise, one that nobody serves is
// disabled, and a check mark shows only where a handler set it.
class CActionCommandUi : public IToolCommandUi {
public:
    CActionCommandUi(unsigned id, QAction& action) : m_id(id), m_action(action) {}

    unsigned GetId() const override { return m_id; }
    void Enable(bool on) override { m_enabled = on; }
    void SetCheck(bool on) override { m_checked = on; }
    void SetText(const std::string& text) override { m_text = text; }

    void Apply(bool handled);

private:
    unsigned m_id;
    QAction& m_action;
    std::optional<bool> m_enabled;
    bool m_checked = false;
    std::optional<std::string> m_text;
};
