#pragma once

#include "CVector2F.h"
#include "ToolPopupMenu.h"

#include <cstdint>
#include <string>

class CActProc;
class CCellCompo;
class CSketchBitmap;
class IToolView;

// What the background-picture tools share: the picture of the view's plan,
// the marks they leave on the drawing and the view, their keys and menu.
namespace SketchTool {

// Virtual-key codes the picture tools act on.
constexpr unsigned kBackspace = 0x08;
constexpr unsigned kEscape = 0x1B;
constexpr unsigned kLeft = 0x25;
constexpr unsigned kUp = 0x26;
constexpr unsigned kRight = 0x27;
constexpr unsigned kDown = 0x28;

// The plan's picture; null without a view or a plan.
CSketchBitmap* PictureOf(IToolView* view);
// Whether the plan's picture holds an image.
bool HasImage(IToolView* view);
// Marks the drawing changed, so that closing it asks to save.
void MarkModified(IToolView* view);
// Shows or hides the picture and tells the view, which draws by its own copy.
void SetShown(IToolView* view, bool shown);
// Both coordinates closer than 0.1 mm: the same point.
bool IsSamePoint(const CVector2F& a, const CVector2F& b);
// Step back and the view commands: the menu of the picking tools.
ToolMenu PictureMenu();
// Empties the tool's rubber band for cells in model millimetres.
CCellCompo& ClearedFeedback(CActProc& tool);
// Adds an XOR line or the outline of the box spanned by two corners.
void AddLine(CCellCompo& band, const CVector2F& a, const CVector2F& b);
void AddBox(CCellCompo& band, const CVector2F& a, const CVector2F& b);
// What the user is told of a picture refused for its pixels: its size and
// the most a picture may have, so that they know how far to scale it down.
std::string PictureTooLargeMessage(uint64_t width, uint64_t height);
// The same for the picture a calibration would make, and how to make it smaller.
std::string CalibratedPictureTooLargeMessage(uint64_t width, uint64_t height);

} // namespace SketchTool
