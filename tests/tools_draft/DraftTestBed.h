#pragma once

#include "ToolTestBed.h"

#include <string>
#include <vector>

class CDrawnFigure;

// The creation tools' bed with the drafting tools registered, and helpers to
// read what the tools drew.
class DraftTestBed : public ToolTestBed {
protected:
    void SetUp() override;

    void SetWidths(int right, int left);
    void ClickAll(const std::vector<CVector2F>& points);
    // The alive drawn figures of the type (27 lines, 30 arcs) in the house.
    std::vector<CDrawnFigure*> Figures(int type);
    std::vector<CVector2F> Outline(CArchiBase* element);
    // The element's children of the type.
    std::vector<CArchiBase*> ChildrenOf(CArchiBase* element, int type);
    std::string UndoCaption();
    int Step();
    // Whether the tool ended asking for the select tool.
    bool SelectFollows() const { return !m_view.commands.empty() && m_view.commands.back() == 32805; }
};
