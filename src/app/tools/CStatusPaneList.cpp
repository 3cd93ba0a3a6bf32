/*
 * Copies, builds and reads a tool's pane layout, in which a pane's position is the index callers
 * use to reach it.
 */
#include "CStatusPaneList.h"

CStatusPaneList::CStatusPaneList(const CStatusPaneList& other)
{
    // Add allocates a new pane each time, so a text later set in the copy leaves the source list
    // unchanged.
    for (const auto& pane : other.m_panes)
        Add(*pane);
}

std::unique_ptr<CStatusPaneList> CStatusPaneList::CreateStandard()
{
    static constexpr CStatusPane::Spec kStandard[] = {
        {0, CStatusPane::kStyleNormal, 140}, {0, CStatusPane::kStyleStretch, 140},
        {0, CStatusPane::kStyleNormal, 70},  {0, CStatusPane::kStyleNormal, 70},
        {0, CStatusPane::kStyleNormal, 110}, {0, CStatusPane::kStyleNormal, 110},
    };
    auto list = std::make_unique<CStatusPaneList>();
    for (const auto& spec : kStandard)
        list->Add(CStatusPane(spec));
    return list;
}

CStatusPane* CStatusPaneList::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_panes[static_cast<size_t>(index)].get();
}

std::vector<unsigned> CStatusPaneList::GetIDs() const
{
    std::vector<unsigned> ids;
    // Repeated ids are kept: the standard layout yields six zeros, one per pane.
    for (const auto& pane : m_panes)
        ids.push_back(pane->GetID());
    return ids;
}
