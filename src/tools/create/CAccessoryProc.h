#pragma once

#include "CActProc.h"

#include <span>

class CArchiBaseAccessory;

// The event handling that the tools placing a catalogue part share: the
// palette gives the part when the tool starts, a part picked elsewhere
// replaces it, Backspace steps back, Escape starts afresh, and the right
// button shows step back, select and the view commands.
class CAccessoryProc : public CActProc {
public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    // A fitting for a tool of the fittings page, else a fixture.
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;

protected:
    // Whether the part comes from the palette's fittings page (else its fixtures page).
    virtual bool UsesFittingsPage() const = 0;
    // The string-table ids of the prompts, one a step.
    virtual std::span<const unsigned> PromptIds() const = 0;
    // Before the palette is read; false ends the tool.
    virtual bool OnStarting() { return true; }
    // The prototype takes the pressed part of the palette; the tool ends
    // when none is pressed.
    virtual int OnStart();
    virtual int OnKey(IToolView* view, unsigned key);
    virtual int OnMouseMove(IToolView* view, const CVector2F& point) = 0;
    virtual int OnLeftButton(IToolView* view, const CVector2F& point) = 0;
    // Back one step with the band off until the next move; nothing at the first step.
    virtual int OnStepBack(IToolView* view);

    CArchiBaseAccessory* accessoryPrototype() const;

    // The part pressed on the palette when the tool started.
    int m_paletteCode = 0;
};
