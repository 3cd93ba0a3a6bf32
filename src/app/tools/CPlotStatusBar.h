#pragma once

#include "CStatusPaneList.h"

#include <memory>
#include <string>
#include <vector>

// The main frame's status bar without its widget: it switches between the
// default layout (message pane and keyboard indicators, shown while a menu
// prompt is up) and the current tool's layout, and keeps the texts written into
// the tool panes so that they come back when the tool layout returns. The main
// window shows GetShownPanes() and may refuse indicators through AcceptIndicators.
class CPlotStatusBar {
public:
    static constexpr unsigned kIdleMessage = 57345;

    CPlotStatusBar();
    virtual ~CPlotStatusBar() = default;

    // Replaces the kept tool panes by copies of the list's (texts included).
    void SetPaneList(const CStatusPaneList* list);
    // Shows the kept tool panes with their widths and texts.
    void ApplyToolPanes();
    void ShowDefaultLayout(bool show);
    // Ignored while the default layout is shown or for an index out of range.
    void SetToolPaneText(int index, const std::string& text);
    CStatusPane* GetPaneRecord(int index) const { return m_pPaneList->GetAt(index); }
    // A menu or tool-bar prompt comes up (or, for the idle message, goes away).
    void OnSetMessageString(unsigned messageId);

    // 1 default layout, 0 tool layout, -1 before the first choice.
    int GetDefaultShown() const { return m_nDefaultShown; }
    const std::vector<CStatusPane>& GetShownPanes() const { return m_shown; }

protected:
    // Whether the widget takes these pane ids as its indicators.
    virtual bool AcceptIndicators(const std::vector<unsigned>& ids);

private:
    void showDefaultPanes();

    int m_nDefaultShown = -1;
    std::unique_ptr<CStatusPaneList> m_pPaneList;
    std::vector<CStatusPane> m_shown;
};
