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

ToolMenuItem ViewSubMenu()
{
    return {0,
            "表示",
            {{32788, "拡大", {}},
             {32789, "縮小", {}},
             ToolMenuSeparator(),
             {33001, "標準サイズ表示(&A)", {}},
             {33002, "物件全体表示(&W)", {}}}};
}

ToolMenu StepBackSelectView()
{
    return {StepBack(), ToolMenuSeparator(), Select(), ToolMenuSeparator(), ViewSubMenu()};
}

} // namespace ToolMenuItems
