#pragma once

#include "CVector2F.h"
#include "ToolPopupMenu.h"

#include <memory>

class CActProc;
class IToolView;

// The rectangle the area tools take with two clicks: its two corners and the
// tool's rubber band stretched between them.
class AreaRubberBand {
public:
    // Virtual-key codes the area tools act on.
    static constexpr unsigned kBackspace = 0x08;
    static constexpr unsigned kEscape = 0x1B;
    static constexpr int kStepBackCommand = ToolMenuItems::kStepBack;

    AreaRubberBand();
    ~AreaRubberBand();
    AreaRubberBand(const AreaRubberBand&) = delete;
    AreaRubberBand& operator=(const AreaRubberBand&) = delete;

    CVector2F& First() { return *m_pFirst; }
    CVector2F& Second() { return *m_pSecond; }

    // Scales the tool's unit-square rubber band to the rectangle.
    void Shape(CActProc& tool) const;
    // Follows the cursor with the second corner.
    void Follow(CActProc& tool, IToolView* view, const CVector2F& point);
    // Erases the rubber band when it is on the screen.
    void Erase(CActProc& tool, IToolView* view);
    // Step back and the view commands, at the client point.
    static bool ShowMenu(IToolView* view, const CVector2F& clientPoint);
    // Advances the tool's step while the corners are being taken (steps 0 and 1).
    static int AdvanceCorner(CActProc& tool);
    // The events both area tools handle alike: repaint, keys (Escape ends the
    // tool with escapeResult), mouse moves, the right button and step back.
    // False for the events the tool handles itself.
    bool HandleCommonEvent(CActProc& tool, IToolView* view, unsigned message, unsigned flags,
                           const CVector2F& point, int escapeResult, int& result);

private:
    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
};
