#include "CPlotStatusBar.h"

namespace {

// The message pane and the kana, caps, num and scroll lock indicators.
constexpr CStatusPane::Spec kDefaultPanes[] = {
    {0, CStatusPane::kStyleStretch, 0},    {59142, CStatusPane::kStyleNormal, 0},
    {59137, CStatusPane::kStyleNormal, 0}, {59138, CStatusPane::kStyleNormal, 0},
    {59139, CStatusPane::kStyleNormal, 0},
};
constexpr const char* kDefaultTexts[] = {"", "ｶﾅ", "CAP", "NUM", "SCRL"};

} // namespace

CPlotStatusBar::CPlotStatusBar() : m_pPaneList(std::make_unique<CStatusPaneList>())
{
    showDefaultPanes();
}

void CPlotStatusBar::SetPaneList(const CStatusPaneList* list)
{
    if (!list)
        return;
    m_pPaneList = std::make_unique<CStatusPaneList>(*list);
}

void CPlotStatusBar::ApplyToolPanes()
{
    if (m_pPaneList->IsEmpty() || !AcceptIndicators(m_pPaneList->GetIDs()))
        return;
    std::vector<CStatusPane> shown;
    for (int i = 0; i < m_pPaneList->GetSize(); ++i) {
        const CStatusPane& record = *m_pPaneList->GetAt(i);
        int width = record.GetWidth();
        if (width == 0 && i < static_cast<int>(m_shown.size()))
            width = m_shown[static_cast<size_t>(i)].GetWidth();
        shown.emplace_back(CStatusPane::Spec{record.GetID(), record.GetStyle(), width});
        shown.back().SetText(record.GetText());
    }
    m_shown = std::move(shown);
}

void CPlotStatusBar::ShowDefaultLayout(bool show)
{
    m_nDefaultShown = show ? 1 : 0;
    if (show)
        showDefaultPanes();
    else
        ApplyToolPanes();
}

// A text written while a prompt is up is kept for the tool layout's return:
// a command chosen from a menu or tool bar runs under its own prompt, and
// what it writes (the area after a fit, say) must not come back blank.
void CPlotStatusBar::SetToolPaneText(int index, const std::string& text)
{
    if (index < 0 || index >= m_pPaneList->GetSize())
        return;
    m_pPaneList->GetAt(index)->SetText(text);
    if (m_nDefaultShown != 1 && index < static_cast<int>(m_shown.size()))
        m_shown[static_cast<size_t>(index)].SetText(text);
}

void CPlotStatusBar::OnSetMessageString(unsigned messageId)
{
    ShowDefaultLayout(messageId != kIdleMessage);
}

bool CPlotStatusBar::AcceptIndicators(const std::vector<unsigned>&)
{
    return true;
}

void CPlotStatusBar::showDefaultPanes()
{
    m_shown.clear();
    for (size_t i = 0; i < std::size(kDefaultPanes); ++i) {
        m_shown.emplace_back(kDefaultPanes[i]);
        m_shown.back().SetText(kDefaultTexts[i]);
    }
}
