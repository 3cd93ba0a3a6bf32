#pragma once

#include "CDraftProc.h"

// The vertex-by-vertex input of the polyline and counter tools: the start
// moves on to step 1 at once, step 1 takes the first vertex, step 2 the next
// ones while a rubber point follows the cursor, until the figure is closed or
// finished by a double click or the finish command. Key-down events are ignored.
class CDraftVertexProc : public CDraftProc {
    KV_DECLARE_DYNAMIC(CDraftVertexProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // A line: the prototype of the polyline tools' command rows.
    std::unique_ptr<CArchiBase> CreatePrototype() override;

protected:
    std::vector<unsigned> StepPrompts() const override { return {10005, 10006}; }
    ToolMenu ContextMenu() const override { return DraftMenu(true); }

    // The start of the input, after the drafting settings were loaded.
    virtual void OnInputStart() {}
    // The rubber point takes the cursor (step 2); the band is redrawn after.
    virtual void FollowCursor(const CVector2F& point) = 0;
    // The first vertex (step 1) and each further one (step 2).
    virtual void StartVertices(const CVector2F& point) = 0;
    virtual int OnVertexClick(IToolView* view, const CVector2F& point) = 0;
    // The point stands for where the input was finished: the double click's,
    // or for the finish command the last vertex entered.
    virtual int OnFinishInput(IToolView* view, const CVector2F& point) = 0;
    virtual int OnStepBack(IToolView* view) = 0;
    // The last vertex fixed; the finish command carries only the view's corner.
    virtual CVector2F LastFixedVertex() const = 0;

private:
    int onLeftButton(IToolView* view, const CVector2F& point);
};
