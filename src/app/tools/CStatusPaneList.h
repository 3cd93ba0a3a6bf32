#pragma once

#include "CStatusPane.h"

#include <memory>
#include <vector>

// An owning list of status panes: one tool's status-bar layout.
class CStatusPaneList {
public:
    CStatusPaneList() = default;
    CStatusPaneList(const CStatusPaneList& other);
    CStatusPaneList& operator=(const CStatusPaneList&) = delete;

    // The six panes every tool shows unless it brings its own: caption, prompt,
    // X, Y, total area, selected area.
    static std::unique_ptr<CStatusPaneList> CreateStandard();

    void Add(const CStatusPane& pane) { m_panes.push_back(std::make_unique<CStatusPane>(pane)); }
    void RemoveAll() { m_panes.clear(); }
    int GetSize() const { return static_cast<int>(m_panes.size()); }
    bool IsEmpty() const { return m_panes.empty(); }
    // Null outside 0 .. size - 1.
    CStatusPane* GetAt(int index) const;
    // The pane ids, in order.
    std::vector<unsigned> GetIDs() const;

private:
    std::vector<std::unique_ptr<CStatusPane>> m_panes;
};
