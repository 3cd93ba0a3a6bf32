#pragma once

// Event codes that reach a tool through CActProcManager::Dispatch, and the
// private window messages the view, frame and application exchange. The values
// are shared with the event records the view builds from Qt events.
namespace ToolEvent {
constexpr unsigned Start = 0x111;   // the tool starts
constexpr unsigned Repaint = 0x0F;  // the view has just repainted
constexpr unsigned KeyDown = 0x100; // flags carry the virtual-key code
constexpr unsigned MouseMove = 0x200;
constexpr unsigned LeftDown = 0x201;
constexpr unsigned LeftUp = 0x202;
constexpr unsigned LeftDoubleClick = 0x203;
constexpr unsigned RightDown = 0x204; // converted, never snapped
} // namespace ToolEvent

// Flag bits of an event record (the mouse flags of the window system).
namespace ToolFlag {
constexpr unsigned LeftButton = 0x0001;
constexpr unsigned RightButton = 0x0002;
constexpr unsigned Shift = 0x0004;
constexpr unsigned Control = 0x0008;
// Switches snapping off for one event.
constexpr unsigned NoSnap = 0x10000;
} // namespace ToolFlag

// Private messages and tool events; the names are the program's own.
enum PlotMessage : unsigned {
    WM_PLOT_RESUME = 0x1403,
    WM_PLOT_STEPBACK = 0x1404,
    WM_PLOT_FINISHINPUT = 0x1405,
    WM_PLOT_OLEACTIVATE = 0x1407,
    WM_PLOT_OLEDEACTIVATEUI = 0x1408,
    WM_PLOT_VIEWINIT = 0x1409,
    WM_PLOT_SETSTORY = 0x140A,
    WM_PLOT_GETSTORY = 0x140C,
    WM_PLOT_ITEMCHOSEN = 0x140D,
    WM_PLOT_SETROOMTYPE = 0x140E,
    WM_PLOT_SELECTITEM = 0x140F,
    WM_PLOT_DOCCHANGED = 0x1412,
    WM_PLOT_STEPSTORY = 0x141A,
    WM_PLOT_BATCHIMAGE = 0x141B,
    WM_PLOT_POINTINPUT = 0x1432,
    WM_PLOT_FIXTUREPICKED = 0x1433,
    WM_PLOT_FITTINGPICKED = 0x1434,
    WM_PLOT_BROADCAST = 0x1436,
    WM_PLOT_ROTATE90 = 0x1440,
    WM_PLOT_BATCHTOZCG = 0x1441,
    WM_PLOT_BATCHTOZCH = 0x1442,
};

// Whether a private message is one of the codes delivered to tools through the
// manager (never posted to a window), as opposed to a window message.
constexpr bool IsToolEventCode(unsigned message)
{
    switch (message) {
    case WM_PLOT_RESUME:
    case WM_PLOT_STEPBACK:
    case WM_PLOT_FINISHINPUT:
    case WM_PLOT_SETROOMTYPE:
    case WM_PLOT_SELECTITEM:
    case WM_PLOT_POINTINPUT:
    case WM_PLOT_FIXTUREPICKED:
    case WM_PLOT_FITTINGPICKED:
    case WM_PLOT_ROTATE90:
        return true;
    default:
        return false;
    }
}
