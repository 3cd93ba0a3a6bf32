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
    // Step back and the view commands.
    static ToolMenu Menu();

private:
    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
};
