#pragma once

#include <string>

class CStatusPaneList;
class IToolView;

// What the tool manager needs of its document, the main frame and the
// application. The document implements it; tests install a fake.
class IToolDocument {
public:
    virtual ~IToolDocument() = default;

    // The document's first view, which receives the manager's own events; may be null.
    virtual IToolView* GetFirstView() = 0;
    // Hands a tool's pane layout to the main frame's status bar.
    virtual void SetToolPanes(const CStatusPaneList* panes) = 0;
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    // Clears the pressed part of the palette bar (a new mode tool started).
    virtual void ResetPalette() = 0;
    // The palette bar shows the room input style (0 rectangle, 1 polygon) on
    // its room buttons.
    virtual void ShowRoomInputStyle(int /*style*/) {}
    // The palette bar forgets its selection (the manager goes away).
    virtual void ClearPaletteSelection() = 0;
    // The application's continuous-placement flag.
    virtual bool IsContinuousPlacement() = 0;
    // The display switch of the current settings' flooring pattern.
    virtual int GetDefaultFlooring() = 0;
    // Whether the application's copy buffer holds entries.
    virtual bool HasClipboardEntries() = 0;
    // The application's view option (0 colour display of embedded items).
    virtual int GetViewOption() = 0;
    // Whether the active view's plan shows assist lines of kind 0 on every story.
    virtual bool AreAssistLinesShown() = 0;
};
