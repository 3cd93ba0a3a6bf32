#pragma once

#include <string>

// One pane of a tool's status-bar layout: id, style bits, width in pixels (0
// keeps the pane's current width) and the text last written into it.
class CStatusPane {
public:
    // Style bits of a pane.
    static constexpr unsigned kStyleNormal = 0x0000;
    static constexpr unsigned kStyleStretch = 0x0800;

    struct Spec {
        unsigned id;
        unsigned style;
        int width;
    };

    explicit CStatusPane(const Spec& spec) : m_nID(spec.id), m_nStyle(spec.style), m_nWidth(spec.width) {}
    CStatusPane(const CStatusPane&) = default;
    CStatusPane& operator=(const CStatusPane&) = default;

    unsigned GetID() const { return m_nID; }
    unsigned GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    const std::string& GetText() const { return m_strText; }
    void SetText(const std::string& text) { m_strText = text; }

private:
    unsigned m_nID;
    unsigned m_nStyle;
    int m_nWidth;
    std::string m_strText;
};
