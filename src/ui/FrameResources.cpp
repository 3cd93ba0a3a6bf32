/*
 * Builds the menus, the tool-bar list and the key list as plain data, without creating any widget.
 * Small helpers make commands, separators and popups; the popup functions group them, and
 * FrameMenu and DocumentMenu join the groups into a whole menu. For a restricted run both build
 * the full tree first and then take commands out of it. Each call returns a fresh tree, and the
 * only shared state is the manual flag, which has to be set before the menus are built. Command
 * ids are what ties menus, tool bar and keys together.
 */
#include "FrameResources.h"

#include <algorithm>

namespace FrameResources {

namespace {

// Set once start-up found the manual and a viewer for it.
bool g_manualOffered = false;

// The whole-plan image export; a restricted drawing menu puts its save command after it.
constexpr int kImageExport = 32876;
// Both file menus show this text on a single item with the id FileMru1; the recent-drawing ids
// after it get no items here.
constexpr const char* kRecentFileText = "最近使ったファイル";

// A default MenuItem is the separator: id 0, no text, no children. RemoveCommands leaves it alone
// as long as 0 is not among the ids passed.
MenuItem Separator()
{
    return {};
}

// The empty children mark it as a command, which is what RemoveCommands tests. The id must not be
// 0, or the item would read as a separator.
MenuItem Item(int id, const char* text)
{
    return {id, text, {}};
}

// Popups share id 0 with separators and are told apart by their children, so the list must not be
// empty. It is taken by value and moved in, which saves another copy of the nested items.
MenuItem Popup(const char* text, std::vector<MenuItem> children)
{
    return {0, text, std::move(children)};
}

// Used by the frame menu and the drawing menu alike, so a bar added here shows up in both.
MenuItem ToolBarsPopup()
{
    return Popup("ツールバー(&T)",
                 {Item(Id::ViewPaletteBar, "作成ﾂｰﾙﾊﾞｰ"), Item(Id::ViewMainToolBar, "メインﾂｰﾙﾊﾞｰ")});
}

// Reads the flag at the time of the call: a menu built before OfferManual(true) has just the about
// box and must be built again to gain the manual.
MenuItem HelpPopup()
{
    if (g_manualOffered)
        return Popup("ヘルプ(&H)",
                     {Item(Id::Manual, "ｵﾝﾗｲﾝﾏﾆｭｱﾙ"), Separator(), Item(Id::AppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)...")});
    return Popup("ヘルプ(&H)", {Item(Id::AppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)...")});
}

// The literal 32876 is the same number as kImageExport, by which DocumentMenu recognises this
// popup. Changing one without the other would leave the restricted menu without its save item.
MenuItem DocumentFilePopup()
{
    return Popup("ファイル(&F)", {
                                     Item(Id::FileNew, "新規作成(&N)"),
                                     Item(Id::FileOpen, "開く(&O)..."),
                                     Item(Id::FileClose, "閉じる(&C)"),
                                     Item(Id::FileSave, "上書き保存(&S)"),
                                     Item(Id::FileSaveAs, "名前を付けて保存(&A)..."),
                                     Separator(),
                                     Item(32876, "画像形式で保存(&I)..."),
                                     Item(32877, "画像形式で範囲保存(&H)"),
                                     Separator(),
                                     Item(33155, "印刷(&P)..."),
                                     Item(33186, "範囲印刷(&A)..."),
                                     Item(33156, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)..."),
                                     Item(Id::FilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."),
                                     Separator(),
                                     Item(Id::FileMru1, kRecentFileText),
                                     Separator(),
                                     Item(Id::AppExit, "アプリケーションの終了(&X)"),
                                 });
}

// The ids of undo, redo, delete, copy and paste are plain numbers repeated in Accelerators()
// (57643, 57644, 32809, 57634, 57637). An id changed here alone would leave its key sending the
// old command. The nested popups form a second level, which RemoveCommands reaches and
// HoldsCommand does not.
MenuItem EditPopup()
{
    return Popup(
        "編集(&E)",
        {
            Item(57643, "元に戻す(&U)"),
            Item(57644, "やり直し(&R)"),
            Separator(),
            Item(32809, "削除(&D)"),
            Item(32832, "移動(&M)"),
            Item(57634, "コピー(&C)"),
            Item(57637, "貼り付け(&P)"),
            Separator(),
            Popup("反転移動(&F)", {Item(33157, "反転移動水平(&H)"), Item(33158, "反転移動垂直(&V)")}),
            Popup("反転コピー(&I)", {Item(33153, "反転コピー水平(&H)"), Item(33154, "反転コピー垂直(&V)")}),
            Separator(),
            Item(33000, "全体移動(&Z)"),
            Item(33183, "全体回転(&R)"),
            Separator(),
            Popup("部材の絞込(&S)", {Item(33111, "部屋(&R)"), Item(33112, "壁(&W)"), Item(33113, "柱(&P)"),
                                     Item(33114, "建具(&D)"), Item(33115, "備品(&F)")}),
            Item(32810, "部材の設定(&E)..."),
        });
}

// The text after a tab is the key shown beside the label. The key itself is listed in
// Accelerators() under the same id (32788, 32789, ViewStandardSize, 33104), so a changed key has
// to be changed in both places.
MenuItem DocumentViewPopup()
{
    return Popup("表示(&D)", {
                                 ToolBarsPopup(),
                                 Item(Id::ViewStatusBar, "ステータス バー(&S)"),
                                 Separator(),
                                 Item(32788, "拡大(&I)\tPageUp"),
                                 Item(32789, "縮小(&O)\tPageDown"),
                                 Item(Id::ViewStandardSize, "標準サイズ表示(&A)\tHome"),
                                 Item(Id::ViewWhole, "物件全体表示(&W)"),
                                 Item(33104, "再描画(&R)\tEnd"),
                                 Separator(),
                                 Item(33195, "ｸﾞﾘｯﾄﾞ表示順位(&G)"),
                                 Item(33196, "ｽﾅｯﾌﾟ(&N)"),
                             });
}

// None of these ids is in the tool-bar or accelerator lists, so within these resources this menu
// is the one way to the commands.
MenuItem CreatePopup()
{
    return Popup("作成(&C)", {
                                 Item(32774, "部屋作成(&R)"),
                                 Item(32868, "部屋作成(多角形入力)(&P)"),
                                 Item(32864, "矩形入力モード"),
                                 Item(32865, "多角形入力モード"),
                                 Item(33166, "部屋フローリング付きON/OFF"),
                                 Item(33165, "ﾌﾛｰﾘﾝｸﾞ設定..."),
                                 Item(33103, "部屋名移動"),
                                 Item(33161, "部屋名変更"),
                                 Separator(),
                                 Item(32775, "壁(&W)"),
                                 Item(33182, "白抜き壁"),
                                 Item(33147, "壁のくりぬき"),
                                 Item(33167, "壁厚変更"),
                                 Item(33192, "外壁厚変更"),
                                 Item(33145, "壁移動"),
                                 Separator(),
                                 Item(32777, "建具(&D)"),
                                 Item(33106, "建具移動"),
                                 Item(32778, "備品(&F)"),
                                 Item(33105, "備品移動"),
                                 Item(33184, "コンロの配置"),
                                 Item(33185, "シンクの配置"),
                                 Item(33181, "流し台配置"),
                                 Separator(),
                                 Item(33162, "階段(&S)"),
                                 Item(33164, "階段省略"),
                                 Item(33160, "方位計(&C)"),
                             });
}

// The nested popup repeats labels of the outer one under other ids: the straight line is 33123
// outside and 33169 inside. The id, not the text, tells the two commands apart.
MenuItem DraftPopup()
{
    return Popup("作図(&W)",
                 {
                     Item(33122, "文字(&T)"),
                     Item(33123, "直線(&L)"),
                     Item(33124, "連続線(&P)"),
                     Item(33148, "四角形(&R)"),
                     Item(33149, "円(&C)"),
                     Item(33150, "円弧(&A)"),
                     Item(33175, "３点円弧(&3)"),
                     Separator(),
                     Popup("幅付き(&W)", {Item(33169, "直線"), Item(33170, "連続線"), Item(33171, "四角形"),
                                          Item(33172, "円"), Item(33173, "円弧"), Item(33174, "３点円弧")}),
                     Separator(),
                     Item(33151, "作図設定(&S)..."),
                 });
}

// 32922 is also a button in both forms of MainToolBar, so its id has to stay the same in all three
// lists.
MenuItem AssistPopup()
{
    return Popup("補助線(&A)", {
                                   Item(32817, "水平補助線(&H)"),
                                   Item(32819, "垂直補助線(&V)"),
                                   Item(32860, "斜め補助線(&S)"),
                                   Separator(),
                                   Item(32922, "補助線表示(&I)"),
                                   Item(32921, "補助線削除(&D)"),
                               });
}

// Of these commands just 32881 has a tool-bar button as well.
MenuItem PicturePopup()
{
    return Popup("下絵(&B)", {
                                 Item(32880, "下絵の読み込み(&B)..."),
                                 Item(33188, "破棄"),
                                 Separator(),
                                 Item(32883, "移動(&M)"),
                                 Item(33108, "微調整(&C)"),
                                 Item(32885, "拡大/縮小(&T)"),
                                 Item(33152, "３点補正（位置補正）(&S)"),
                                 Separator(),
                                 Item(32881, "下絵の表示(&W)"),
                             });
}

// 33194 has the same wording as 33151 in DraftPopup but is a command of its own; do not merge them
// by label. 33193 and 33191 are tool-bar buttons too.
MenuItem SettingsPopup()
{
    return Popup("設定(&O)", {
                                 Item(33194, "作図設定(&N)"),
                                 Item(33193, "カラー表示(&L)"),
                                 Item(32806, "グリッド設定(&G)..."),
                                 Separator(),
                                 Item(33180, "部屋設定(&R)..."),
                                 Item(33176, "壁設定(&W)..."),
                                 Item(33177, "住宅設備設定(&H)..."),
                                 Item(33178, "文字設定(&T)..."),
                                 Item(33179, "画像設定(&I)..."),
                                 Item(32879, "方角設定(&D)..."),
                                 Separator(),
                                 Item(33191, "初期値の適用(&A)"),
                                 Item(33190, "初期値の外部保存(&B)"),
                                 Item(33189, "初期値の外部呼出(&C)"),
                             });
}

// Only DocumentMenu includes this popup; the menu shown while no drawing is open has no window
// commands.
MenuItem WindowPopup()
{
    return Popup("ウィンドウ(&W)", {
                                       Item(Id::WindowNew, "新しいウィンドウを開く(&N)"),
                                       Item(Id::WindowCascade, "重ねて表示(&C)"),
                                       Item(Id::WindowTile, "並べて表示(&T)"),
                                       Item(Id::WindowArrange, "アイコンの整列(&A)"),
                                   });
}

// Works down the tree: matching commands go at this level first, then the children of the
// remaining items are treated the same way. The test for empty children keeps a popup from being
// removed by its id, and ids that match nothing have no effect.
void RemoveCommands(std::vector<MenuItem>& items, const std::vector<int>& ids)
{
    std::erase_if(items, [&ids](const MenuItem& item) {
        return item.children.empty() && std::find(ids.begin(), ids.end(), item.id) != ids.end();
    });
    for (MenuItem& item : items)
        RemoveCommands(item.children, ids);
}

// Looks at one level only, without entering nested popups, so DocumentMenu hands it the children
// of each top-level popup in turn.
bool HoldsCommand(const std::vector<MenuItem>& items, int id)
{
    return std::any_of(items.begin(), items.end(), [id](const MenuItem& item) { return item.id == id; });
}

} // namespace

void OfferManual(bool offered)
{
    g_manualOffered = offered;
}

std::vector<MenuItem> FrameMenu(bool restricted)
{
    std::vector<MenuItem> menu{
        Popup("ファイル(&F)", {Item(Id::FileNew, "新規作成(&N)"), Item(Id::FileOpen, "開く(&O)..."),
                               Separator(), Item(Id::FilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."), Separator(),
                               Item(Id::FileMru1, kRecentFileText), Separator(),
                               Item(Id::AppExit, "アプリケーションの終了(&X)")}),
        Popup("表示(&D)", {ToolBarsPopup(), Item(Id::ViewStatusBar, "ステータス バー(&S)")}),
        HelpPopup(),
    };
    // The walk covers the whole menu, so an item with one of these ids added to another popup
    // would disappear in a restricted run as well.
    if (restricted)
        RemoveCommands(menu, {Id::FileNew, Id::FileOpen});
    return menu;
}

std::vector<MenuItem> DocumentMenu(bool restricted)
{
    std::vector<MenuItem> menu{DocumentFilePopup(), EditPopup(),   DocumentViewPopup(), CreatePopup(),
                               DraftPopup(),        AssistPopup(), PicturePopup(),      SettingsPopup(),
                               WindowPopup(),       HelpPopup()};
    if (!restricted)
        return menu;
    // Removal has to come before the insertion below: the added item reuses the id FileSave and
    // would otherwise be taken out with the rest.
    RemoveCommands(menu, {Id::FileNew, Id::FileOpen, Id::FileSaveAs, Id::FileSave, Id::FileSendMail});
    for (MenuItem& popup : menu)
        if (HoldsCommand(popup.children, kImageExport)) {
            popup.children.insert(popup.children.begin() + 1, Item(Id::FileSave, "登録(&S)"));
            // The search ends at the first popup holding the export, so the save item is added
            // once.
            break;
        }
    return menu;
}

// The restricted list is the full one without the buttons 57600, 57601, 57604 and 57603 and one
// separator. Both are written out in full, so a new button for both modes has to be added twice,
// and its place chosen in each.
std::vector<int> MainToolBar(bool restricted)
{
    if (restricted)
        return {32805, 0, 32877, 0, 57643, 57644, 0,     32789, 32788, 33001,
                33002, 0, 33193, 0, 32881, 32922, 33191, 0,     33195, 33196};
    return {32805, 0,     57600, 57601, 57604, 57603, 0,     32877, 0,     57643, 57644, 0,    32789,
            32788, 33001, 33002, 0,     33193, 0,     32881, 32922, 33191, 0,     33195, 33196};
}

// The list is the same in both modes. 57643 stands in it twice, for Ctrl+Z and Alt+Backspace, so a
// lookup table keyed by id alone would lose one of the two keys.
std::vector<Accelerator> Accelerators()
{
    return {
        {Id::FileNew, "Ctrl+N"},  {Id::FileOpen, "Ctrl+O"}, {Id::FileSave, "Ctrl+S"},
        {33155, "Ctrl+P"},        {33186, "Ctrl+A"},        {57643, "Ctrl+Z"},
        {57643, "Alt+Backspace"}, {57644, "Ctrl+R"},        {32809, "Del"},
        {32788, "PgUp"},          {32789, "PgDown"},        {Id::ViewStandardSize, "Home"},
        {33104, "End"},           {57634, "Ctrl+C"},        {57637, "Ctrl+V"},
    };
}

} // namespace FrameResources
