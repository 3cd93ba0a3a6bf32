#pragma once

#include "CDraftProc.h"

#include <vector>

// A drafting tool entered with a fixed number of clicks. The start moves on
// to step 1 at once; step n takes point n; from step 2 on the rubber band
// follows the cursor; the last click commits, after which the select tool
// takes over. A step back goes back one step and ends the tool from step 1.
// Key-down events are ignored.
class CDraftPointsProc : public CDraftProc {
    KV_DECLARE_DYNAMIC(CDraftPointsProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

    const CVector2F& Point(int index) const { return m_points[static_cast<size_t>(index)]; }

protected:
    // Start and end point, unless the tool says otherwise.
    std::vector<unsigned> StepPrompts() const override { return {10007, 10008}; }
    // How many clicks make the figure.
    virtual int PointCount() const { return 2; }
    // Whether the point just entered for the step completes it; a refused click
    // leaves the tool in its step with the rubber band as it is. A second point
    // on the first one's spot is refused.
    virtual bool AcceptsPoint(int step) { return step != 2 || DiffersFrom(1, 0); }
    // Makes the figure of the entered points as one undo step.
    virtual void Commit(IToolView* view) = 0;
    // Whether the point of the step differs from the earlier point by 0.1 or
    // more on either axis: a second click on the same spot enters nothing.
    bool DiffersFrom(int index, int earlier) const;

private:
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
    void setPointOfStep(const CVector2F& point);

    std::vector<CVector2F> m_points;
};
