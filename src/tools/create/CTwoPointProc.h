#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <memory>

// A creation tool entered with two clicks: step 0 takes the first point, step
// 1 follows the cursor with a rubber band and commits on the second click.
// Backspace steps back, Escape starts the tool afresh; after the commit the
// select tool takes over.
class CTwoPointProc : public CActProc {
public:
    CTwoPointProc();
    ~CTwoPointProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // Step back, select and the view commands.
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;

    const CVector2F& GetFirstPoint() const { return *m_pFirst; }
    const CVector2F& GetSecondPoint() const { return *m_pSecond; }

protected:
    // Whether the second point finishes the input; when not, the click is
    // ignored and the tool keeps waiting for another second point.
    virtual bool AcceptsSecondPoint() { return true; }
    // Makes the element between the two points, as one undo step.
    virtual void Commit(IToolView* view) = 0;

private:
    int onMouseMove(IToolView* view, const CVector2F& point);
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
    int onRightButton(IToolView* view, const CVector2F& point);

    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
};
