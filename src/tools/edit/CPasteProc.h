#pragma once

#include "CMoveProc.h"

// Drags a ghost of the copied elements over the plan (the space bar turns it
// by 90 degrees) and places fresh copies where the user clicks, with their
// lower-left corner at the click, in one undo step "貼り付け". The copies may
// come from another open drawing. While the tool runs the selection holds the
// application's copy group, which belongs to no house; the tool empties the
// selection again however it ends.
class CPasteProc : public CMoveProc {
    KV_DECLARE_DYNCREATE(CPasteProc)

public:
    ~CPasteProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    void OnEnd(IToolView* view, unsigned message, unsigned flags, const CVector2F& devicePoint) override;
    void Commit(IToolView* view) override { PasteClipboard(view); }
    // Places the clipboard's copies at the cursor; one undo step "貼り付け".
    void PasteClipboard(IToolView* view);

private:
    // Puts the copy group on the view's story into the selection and
    // rebuilds the clipboard from it; false when nothing was ever copied.
    bool takeCopyGroup(IToolView* view);
    // Empties the selection and takes the copy group off the story again.
    void releaseCopyGroup();
    int onKey(IToolView* view, unsigned key);
};
