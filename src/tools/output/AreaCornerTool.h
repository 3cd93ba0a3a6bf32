#pragma once

#include "AreaRubberBand.h"

#include <string>

class IToolView;

// What the two area tools share on top of the tool they extend: the rectangle
// taken with two clicks, its rubber band, the right-button menu and the
// prompts of the two corner steps (later steps are the base tool's, counted
// from 0 again).
template <class Base> class AreaCornerTool : public Base {
public:
    std::string GetPrompt(int step) override
    {
        switch (step) {
        case 0:
            return "矩形の一つ目の頂点を指定してください。";
        case 1:
            return "矩形の二つ目の頂点を指定してください。";
        default:
            return Base::GetPrompt(step - 2);
        }
    }
    void MakeFeedback() override { m_area.Shape(*this); }
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override
    {
        return AreaRubberBand::ShowMenu(view, clientPoint);
    }
    // Advances the step while the corners are being taken.
    virtual int AdvanceCorner() { return AreaRubberBand::AdvanceCorner(*this); }

protected:
    AreaRubberBand m_area;
};
