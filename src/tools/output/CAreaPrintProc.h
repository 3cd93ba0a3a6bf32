#pragma once

#include "AreaCornerTool.h"
#include "CActProc.h"

// Print, print preview and area print. Print and preview run the print
// dialog at once; area print first takes a rectangle with two clicks and
// prints it fitted to the paper.
class CAreaPrintProc : public AreaCornerTool<CActProc> {
    KV_DECLARE_DYNCREATE(CAreaPrintProc)

public:
    static constexpr int kPrintCommand = 33155;
    static constexpr int kPreviewCommand = 33156;
    static constexpr int kAreaPrintCommand = 33186;
    // The view's print without a dialog, and its print preview.
    static constexpr int kPrintDirect = 57608;
    static constexpr int kPrintPreview = 57609;
    // A rectangle without width or height is refused; the tool waits for another second corner.
    static constexpr const char* kFlatAreaMessage =
        "印刷範囲に幅または高さがありません。二つ目の頂点を指定し直してください。";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    // Only area print asks for points; print and preview ask for nothing
    // while their dialog is open.
    std::string GetPrompt(int step) override;

private:
    int onStart(IToolView* view);
    int onLeftButton(IToolView* view, const CVector2F& point);
};
