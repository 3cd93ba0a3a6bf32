#pragma once

#include "CActProc.h"

// Turns everything the plan holds, on every story and the site, about the
// middle of the current story's drawing, by the angle chosen in "回転", in
// one undo step "全体回転". Auxiliary lines stay where they are. With nothing
// drawn on the story the plan turns about the origin.
class CAllRotateProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAllRotateProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    // Turns by sign × degrees, counter-clockwise positive.
    void Commit(IToolView* view, int sign, int degrees);
};
