#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <string>

class CArchiSet;
class CHouseEditor;

// The base of the tools that move one kind of element with rules of its own
// (room names, fixtures, fittings): a base and a target point, the keys and
// steps they share, and the move tools' popup menu. Backspace steps back,
// Escape ends the tool, a step back from step 1 ends it.
class CPointMoveProc : public CActProc {
    KV_DECLARE_DYNCREATE(CPointMoveProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    std::string GetPrompt(int step) override;
    int GetCursorId() override { return 265; }

    const CVector2F& GetBasePoint() const { return m_basePoint; }
    const CVector2F& GetTargetPoint() const { return m_targetPoint; }

protected:
    // The events the base leaves to the tool: start, mouse moves, clicks and
    // the space bar.
    virtual int ProcessInput(IToolView* /*view*/, unsigned /*message*/, unsigned /*flags*/,
                             const CVector2F& /*point*/)
    {
        return 0;
    }
    void ShowBand(IToolView* view);
    void HideBand(IToolView* view);
    CArchiSet* Selection() const;
    CHouseEditor* History(IToolView* view) const;

    CVector2F m_basePoint;
    CVector2F m_targetPoint;
};
