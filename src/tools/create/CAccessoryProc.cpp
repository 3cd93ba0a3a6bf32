/*
 * Routes each tool event to a virtual handler and keeps the prototype filled with the part to
 * place. Start resets the step, lets the derived tool decline, then reads the palette and loads
 * the part's defaults; a later part message overwrites them without changing the step. Derived
 * tools supply the mouse handling, the prompts and the palette page.
 */
#include "CAccessoryProc.h"

#include "AccessoryPlacement.h"
#include "CArchiBaseAccessory.h"
#include "CFittingEx.h"
#include "CFixtureEx.h"
#include "CreateToolSupport.h"
#include "PaletteSelection.h"
#include "StringTable.h"
#include "ToolMessages.h"

int CAccessoryProc::Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point)
{
    // The manager adds the tool's own flags to every event; keys and part
    // numbers are read without them.
    const unsigned value = flags & ~GetExtraFlags();
    const unsigned pickedPart = UsesFittingsPage() ? WM_PLOT_FITTINGPICKED : WM_PLOT_FIXTUREPICKED;
    // Tested outside the switch because the message depends on the tool's page at run time, and
    // case labels must be constants.
    if (message == pickedPart) {
        if (CArchiBaseAccessory* prototype = accessoryPrototype())
            AccessoryPlacement::TakePartDefaults(*prototype, static_cast<int>(value));
        return 0;
    }
    switch (message) {
    case ToolEvent::Start:
        return OnStart();
    case ToolEvent::Repaint:
        if (IsFeedbackShown())
            DrawFeedback(view);
        return 0;
    case ToolEvent::KeyDown:
        return OnKey(view, value);
    case ToolEvent::MouseMove:
        return OnMouseMove(view, point);
    case ToolEvent::LeftDown:
        return OnLeftButton(view, point);
    case ToolEvent::RightDown:
        ContextMenuAt(view, point);
        return 0;
    case WM_PLOT_STEPBACK:
        return OnStepBack(view);
    default:
        return 0;
    }
}

int CAccessoryProc::OnStart()
{
    ResetStep();
    SetFeedbackShown(false);
    if (!OnStarting()) {
        // Resets again, since OnStarting may have moved the step before it declined.
        ResetStep();
        return kEndToSelect;
    }
    m_paletteCode =
        UsesFittingsPage() ? GetPaletteSelectedFitting(nullptr) : GetPaletteSelectedFixture(nullptr);
    if (m_paletteCode == 0 || !accessoryPrototype())
        return kEndToSelect;
    // A code the catalogue does not know leaves the prototype as it was, and the tool still
    // starts.
    AccessoryPlacement::TakePartDefaults(*accessoryPrototype(), m_paletteCode);
    return 0;
}

// The class made here must suit the casts in the derived tools' prototype(), which otherwise give
// null.
std::unique_ptr<CArchiBase> CAccessoryProc::CreatePrototype()
{
    if (UsesFittingsPage())
        return std::make_unique<CFittingEx>();
    return std::make_unique<CFixtureEx>();
}

std::string CAccessoryProc::GetPrompt(int step)
{
    const std::span<const unsigned> ids = PromptIds();
    // The sign is checked before the cast, because -1 as size_t would become a huge index.
    return step >= 0 && step < static_cast<int>(ids.size())
               ? StringTable::Load(ids[static_cast<size_t>(step)])
               : std::string();
}

bool CAccessoryProc::OnContextMenu(IToolView* view, const CVector2F& clientPoint)
{
    return ShowStepBackSelectMenu(view, clientPoint);
}

int CAccessoryProc::OnKey(IToolView* view, unsigned key)
{
    SendStepKeyCommand(*this, view, key);
    return 0;
}

int CAccessoryProc::OnStepBack(IToolView* view)
{
    if (GetStep() == 0)
        return 0;
    // Erased before the step changes, while the band still matches what is on screen.
    EraseFeedback(view);
    PrevStep();
    return 0;
}

// Gives null both without a prototype and for one of another class, so callers need a single test.
CArchiBaseAccessory* CAccessoryProc::accessoryPrototype() const
{
    return dynamic_cast<CArchiBaseAccessory*>(GetPrototype());
}
