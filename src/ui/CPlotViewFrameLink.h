#pragma once

#include "CPlotDocViewLink.h"
#include "IFrameView.h"

class CPlotDoc;
class CPlotView;

// The drawing view as the main frame sees it: commands go to the view (which
// hands tool commands to its document) and then to the document's own file
// commands. It outlives the view it is attached to.
class CPlotViewFrameLink : public IFrameView {
public:
    explicit CPlotViewFrameLink(CPlotDoc& document) : m_document(document), m_viewDocument(document) {}

    // The document as the view takes it.
    IViewDocument& ViewDocument() { return m_viewDocument; }
    void AttachView(CPlotView& view) { m_view = &view; }

    IPaletteView* GetPaletteView() override;
    bool OnFrameCommand(int commandId) override;
    bool OnUpdateFrameCommand(IToolCommandUi& command) override;
    StoryDisplayRecord GetStoryRecord() const override;
    void SetStoryRecord(const StoryDisplayRecord& record) override;
    void FocusView() override;
    bool AreAssistLinesShown() override;

private:
    CPlotDoc& m_document;
    CPlotDocViewLink m_viewDocument;
    CPlotView* m_view = nullptr; // the child frame's widget
};
