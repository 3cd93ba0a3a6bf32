#pragma once

#include <string>
#include <vector>

// The frame's menus, tool bars and accelerators, as the program defines them.
namespace FrameResources {

// Command ids the frame itself names.
namespace Id {
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePrintSetup = 57606;
constexpr int FileMru1 = 57616; // the first of four recent drawings
constexpr int FileSendMail = 57610;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int WindowNew = 57648;
constexpr int WindowArrange = 57649;
constexpr int WindowCascade = 57650;
constexpr int WindowTile = 57651;
constexpr int ViewStatusBar = 59393;
constexpr int ViewPaletteBar = 33142;
constexpr int ViewMainToolBar = 33143;
constexpr int ViewStandardSize = 33001;
constexpr int ViewWhole = 33002;
constexpr int Manual = 33139;
} // namespace Id

// One menu item: a command (id > 0), a separator (id 0, no children) or a popup
// (children).
struct MenuItem {
    int id = 0;
    std::string text;
    std::vector<MenuItem> children;
};

// The menu while no drawing is open, and the one of an open drawing. Restricted
// (the program runs for another one): without new and open, and the drawing
// menu without the save commands and with "登録(&S)" after the image export.
// The help menus offer the manual, before the about box.
void OfferManual(bool offered);
std::vector<MenuItem> FrameMenu(bool restricted = false);
std::vector<MenuItem> DocumentMenu(bool restricted = false);

// The main tool bar's buttons in order; 0 is a separator. The restricted bar
// (embedded or named-drawing start) has no file buttons.
std::vector<int> MainToolBar(bool restricted);

// A command may have several keys: one entry for each.
struct Accelerator {
    int id;
    const char* keys; // in the portable text form of key sequences
};
std::vector<Accelerator> Accelerators();

} // namespace FrameResources
