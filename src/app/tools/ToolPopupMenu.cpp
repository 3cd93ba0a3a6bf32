/*
 * Builds the popup entries that tools share and joins them, with separators between, into one
 * complete menu.
 */
#include "ToolPopupMenu.h"

namespace ToolMenuItems {

ToolMenuItem StepBack()
{
    return {kStepBack, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ", {}};
}

ToolMenuItem Select()
{
    return {kSelect, "選択", {}};
}

ToolMenuItem ViewSubMenu(const std::string& standardSize, const std::string& wholeDrawing)
{
    // The parent entry carries id 0 and its children carry the commands; the caller supplies only
    // the last two captions.
    return {0,
            "表示",
            {{32788, "拡大", {}},
             {32789, "縮小", {}},
             ToolMenuSeparator(),
             {33001, standardSize, {}},
             {33002, wholeDrawing, {}}}};
}

ToolMenu StepBackSelectView(const std::string& standardSize, const std::string& wholeDrawing)
{
    return {StepBack(), ToolMenuSeparator(), Select(), ToolMenuSeparator(),
            ViewSubMenu(standardSize, wholeDrawing)};
}

} // namespace ToolMenuItems
