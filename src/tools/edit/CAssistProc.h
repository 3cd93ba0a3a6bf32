#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <memory>

class CAssist;
class CAssistFlock;
class CPlan;
class CStoryData;

// The base of the tools that draw auxiliary lines: lines across the whole
// site that the snapping catches. The line follows the cursor; every click
// makes one, in one undo step "補助線の作成" that also makes the story's line
// group when it has none. The tool stays until another command is chosen.
class CAssistProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAssistProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    void OnEnd(IToolView*, unsigned, unsigned, const CVector2F&) override {}

    // A new line between the tool's ends, of the current kind in the plan's colour for it.
    virtual std::unique_ptr<CAssist> CreateAssist(CPlan& plan);
    // Adds the line between the tool's ends to the view's story.
    virtual bool Commit(IToolView* view);
    virtual std::unique_ptr<CAssistFlock> CreateGroup(CStoryData* story);
    // The line's ends for the point.
    virtual void ComputeEnds(const CVector2F& /*point*/, const CVector2F& /*siteSize*/) {}

    const CVector2F& GetFirstEnd() const { return m_first; }
    const CVector2F& GetSecondEnd() const { return m_second; }

protected:
    CVector2F m_first;
    CVector2F m_second;
};
