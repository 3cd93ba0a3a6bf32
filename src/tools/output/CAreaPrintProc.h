#pragma once

#include "AreaRubberBand.h"
#include "CActProc.h"

// Print, print preview and area print. Print and preview run the print
// dialog at once; area print first takes a rectangle with two clicks and
// prints it fitted to the paper.
class CAreaPrintProc : public CActProc {
    KV_DECLARE_DYNCREATE(CAreaPrintProc)

public:
    static constexpr int kPrintCommand = 33155;
    static constexpr int kPreviewCommand = 33156;
    static constexpr int kAreaPrintCommand = 33186;
    // The view's print without a dialog, and its print preview.
    static constexpr int kPrintDirect = 57608;
    static constexpr int kPrintPreview = 57609;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
    void MakeFeedback() override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    // Advances the step while the corners are being taken.
    virtual int AdvanceCorner();

private:
    int onStart(IToolView* view);
    int onLeftButton(IToolView* view, const CVector2F& point);

    AreaRubberBand m_area;
};
