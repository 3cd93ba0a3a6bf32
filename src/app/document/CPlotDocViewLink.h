/*
 * Adapts a CPlotDoc to the IViewDocument interface, so that views can work with a drawing without
 * depending on the document class itself. The link holds only a reference and forwards to it.
 */
#pragma once

#include "IViewDocument.h"

class CPlotDoc;

// A drawing document as its views see it.
class CPlotDocViewLink : public IViewDocument {
public:
    explicit CPlotDocViewLink(CPlotDoc& document) : m_document(document) {}

    CPlan* GetPlan() const override;
    CActProcManager* GetToolManager() const override;
    CPoint GetPlanExtent() const override;
    bool SelectTool(IToolView* view, int commandId) override;
    bool CanMoveWall() const override;
    bool SelectRoomTool(IToolView* view, int commandId) override;
    void SelectTatamiPreset(IToolView* view, int commandId) override;
    CStoryData* SetCurrentStory(IToolView* view, const std::string& storyName) override;
    void OnUpdateUndo(IToolCommandUi& command) override;
    void OnUpdateRedo(IToolCommandUi& command) override;
    bool IsLinkValid() const override;
    std::string GetFileTitle() const override;
    void AddView(IToolView* view) override;
    void RemoveView(IToolView* view) override;

    // Gives a non-const document even from a const link, because constness does not pass through
    // the reference member.
    CPlotDoc& Document() const { return m_document; }

private:
    // Not owned: the document must outlive the link.
    CPlotDoc& m_document;
};
