#pragma once

#include "CProgressSink.h"

#include <memory>
#include <string>

class CActProc;
class CArchiBase;
class CEnvData;
class CHatchPattern;
class CPlan;
class CPropertyDlg;
class IToolView;
struct ImageSettings;

// The modal dialogs the tools open. The dialog layer sits above the tools, so
// it installs its implementation at start-up (SetToolDialogs); tests install a
// scripted one. With none installed, every dialog counts as cancelled.
class IToolDialogs {
public:
    virtual ~IToolDialogs() = default;
    // Asks for the exact room name of a room button that stands for a group of
    // room types. category: row 0-7 of the room-name table; sizeButton: the
    // palette's size button number; inputMode: 1 fixed size, 2 rectangle,
    // 3 polygon. Answers 0 when no dialog was needed (name emptied), 1 with the
    // chosen name, -1 when the user cancelled.
    virtual int RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name) = 0;
    // Asks how many burners a stove has ("コンロ数の設定"): true on OK with the
    // index of the chosen count (0 one burner ... 3 four burners).
    virtual bool RunStoveCountDialog(int& /*burnerIndex*/) { return false; }
    // Asks up to which step a stair of total steps is drawn ("階段省略"),
    // starting from lastStep (-1: the whole stair): true on OK with the step
    // chosen, from 1 to total.
    virtual bool RunStairOmitDialog(int /*total*/, int& /*lastStep*/) { return false; }
    // Opens the progress window of a long operation with its message; it is
    // the application's progress until the answer is destroyed. Null where
    // there are no windows.
    virtual std::unique_ptr<CProgressSink> OpenProgress(const std::string& /*text*/) { return nullptr; }
    // Runs an element's property dialog for the view and the tool (either may
    // be null): 1 OK, 2 cancelled, -1 when the dialog cannot be shown.
    virtual int RunPropertyDialog(CPropertyDlg& /*dialog*/, IToolView* /*view*/, CActProc* /*proc*/)
    {
        return 2;
    }
    // After the dialog's values were applied to the element and it went into
    // the model, while the undo step is still open.
    virtual void OnElementApplied(CPropertyDlg& /*dialog*/, IToolView* /*view*/, CArchiBase* /*element*/) {}
    // The save dialog of an image export: extension "JPG" or "BMP", the
    // proposed file name and the start folder. False when cancelled; else the
    // chosen full path.
    virtual bool ChooseImageFile(const std::string& /*extension*/, const std::string& /*fileName*/,
                                 const std::string& /*folder*/, std::string& /*path*/)
    {
        return false;
    }
    // The image settings page in export mode over a copy of the settings;
    // false when cancelled (the settings are then unchanged).
    virtual bool RunImageSetupPage(ImageSettings& /*settings*/) { return false; }
    // The grid settings dialog ("グリッド設定") over the plan, with the settings
    // whose defaults its recall and register buttons exchange. On OK it has
    // written the chosen grid, snap and colours into the plan; false when cancelled.
    virtual bool RunGridSettingDialog(CEnvData& /*settings*/, CPlan& /*plan*/) { return false; }
    // "回転" of the whole-plan rotation: true on OK with the sign (+1 左
    // counter-clockwise, −1 右 clockwise) and whole degrees 1 to 359.
    virtual bool RunRotateDialog(int& /*sign*/, int& /*degrees*/) { return false; }
    // The open dialog of a background picture (JPEG, BMP or TIFF), starting in
    // the user's desktop folder. False when cancelled; else the chosen path.
    virtual bool ChoosePictureFile(std::string& /*path*/) { return false; }
    // The wall thickness dialog under the caption ("壁厚変更" or "外壁厚変更"):
    // the user enters the whole thickness. inner and outer (the two halves)
    // come in as the current walls' and go back halved from the entry on OK;
    // allEqual false starts with an empty entry; wallCount is shown; mode is
    // the dialog's input mode. False when cancelled, leaving the values.
    virtual bool RunWallThickDialog(const std::string& /*caption*/, int& /*inner*/, int& /*outer*/,
                                    bool /*allEqual*/, int /*wallCount*/, int& /*mode*/)
    {
        return false;
    }
    // The save (forSaving) or open dialog of an initial-settings file
    // ("環境設定ファイル(*.ini)"), starting in the folder with the proposed
    // name. False when cancelled; else the chosen full path.
    virtual bool ChooseInitialFile(bool /*forSaving*/, const std::string& /*proposedName*/,
                                   const std::string& /*folder*/, std::string& /*path*/)
    {
        return false;
    }
    // "ファイルの確認" when a file of the name exists: 0 overwrite, 1 rename,
    // -1 cancelled.
    virtual int RunFileConfirmDialog() { return -1; }
    // "ファイル名の変更": a new name for the given one; a caption also allows
    // keeping the given name. False when cancelled.
    virtual bool RunFileRenameDialog(const std::string& /*givenName*/, const std::string& /*caption*/,
                                     std::string& /*newName*/)
    {
        return false;
    }
    // "初期値適用選択": 2 apply the current file, 1 apply the settings as they
    // are, 3 cancelled.
    virtual int RunInitApplyDialog() { return 3; }
    // "作図設定" over the current settings, with the second holder as its
    // file buffer and the view (may be null) for the text sample. True on OK:
    // the settings then hold the sheet's values and are written to their
    // current initial-settings file.
    virtual bool RunInitialSettingsSheet(CEnvData& /*settings*/, CEnvData& /*fileBuffer*/,
                                         IToolView* /*view*/)
    {
        return false;
    }
    // The pages of "作図設定" that the settings commands show on their own.
    enum class SettingsPage { Room, Wall, HouseFixing, Text, Image };
    // One page over the current settings, in a dialog of its own under the
    // caption, with the buttons that recall and register its defaults. True
    // on OK: the settings then hold the page's values and are written to
    // their current initial-settings file; Cancel changes nothing.
    virtual bool RunSettingsPage(SettingsPage /*page*/, const std::string& /*caption*/,
                                 CEnvData& /*settings*/, IToolView* /*view*/)
    {
        return false;
    }
    // The parts palette shows the drawing defaults of the current settings
    // again: the line settings and the wall thickness of new walls.
    virtual void ShowDrawingDefaults() {}
    // "ﾌﾛｰﾘﾝｸﾞ設定" over a copy of the settings' flooring: true on OK with the
    // pattern as the user left it.
    virtual bool RunFlooringDialog(CHatchPattern& /*pattern*/) { return false; }
    // "部屋名の設定" with every room name, starting at the room's own: true on
    // OK with the chosen name.
    virtual bool RunRoomRenameDialog(const std::string& /*current*/, std::string& /*name*/) { return false; }
};

// The installed dialogs; null when none is installed.
IToolDialogs* GetToolDialogs();
// Installs the dialogs (not owned); null removes them.
void SetToolDialogs(IToolDialogs* dialogs);
