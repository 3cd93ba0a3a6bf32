#pragma once

#include "IViewDocument.h"

class CPlotDoc;

// The drawing document as its views see it. DOCUMENT: the document offers every
// operation of the view's interface but does not derive from it yet; once it
// does, the views take the document itself and this goes.
class CPlotDocViewAdapter : public IViewDocument {
public:
    explicit CPlotDocViewAdapter(CPlotDoc& document) : m_document(document) {}

    CPlan* GetPlan() const override;
    CActProcManager* GetToolManager() const override;
    CPoint GetPlanExtent() const override;
    bool SelectTool(IToolView* view, int commandId) override;
    bool SelectRoomTool(IToolView* view, int commandId) override;
    void SelectTatamiPreset(IToolView* view, int commandId) override;
    CStoryData* SetCurrentStory(IToolView* view, const std::string& storyName) override;
    void OnUpdateUndo(IToolCommandUi& command) override;
    void OnUpdateRedo(IToolCommandUi& command) override;
    bool IsLinkValid() const override;
    void AddView(IToolView* view) override;
    void RemoveView(IToolView* view) override;

private:
    CPlotDoc& m_document;
};
