#pragma once

#include <cstdint>
#include <string>

class CPlotView;

// What a drawing view asks of the main frame and the application. The frame
// installs its implementation on each view; a view without one (tests, batch
// runs) sends nothing upward.
class IPlotViewHost {
public:
    virtual ~IPlotViewHost() = default;

    // The frame keeps a count of the open views.
    virtual void OnViewCreated(CPlotView& view) = 0;
    virtual void OnViewDestroyed(CPlotView& view) = 0;
    // The view became the active one.
    virtual void SetCurrentView(CPlotView& view) = 0;
    // Refreshes the two area panes of the status bar.
    virtual void RefreshAreaPanes(CPlotView& view) = 0;
    // A private message to the main frame (story list, story record, chosen item).
    virtual std::intptr_t SendFrameMessage(unsigned message, std::intptr_t wParam, std::intptr_t lParam) = 0;
    // Set while the main frame prints.
    virtual bool IsPrinting() const = 0;
    virtual void SetPrinting(bool printing) = 0;
    // Makes a room type of the application's list current; false when it is not there.
    virtual bool SelectRoomType(const std::string& name) = 0;
    // Sends a tool event to the first view of every document whose current
    // tool is a room tool (the command given or the polygon room tool).
    virtual void ForwardToTools(unsigned event, int commandId) = 0;
    // The property list dialog on the selection; the chosen row, or -1 when cancelled.
    virtual int RunPropertyListDialog(CPlotView& view) = 0;
    // The framework's print or print preview of the view (its print dialog first).
    virtual void RunPrint(CPlotView& view, bool preview) = 0;
    // Runs a menu command after the current event, as the main menu would (a
    // command chosen in a tool's popup menu).
    virtual void PostMenuCommand(int commandId) = 0;
    // The application's view option (monochrome display of embedded items).
    virtual int GetViewOption() const = 0;
    // Turns the grid display priority of the active view through the frame's
    // display record.
    virtual void ToggleViewFlag() {}
};
