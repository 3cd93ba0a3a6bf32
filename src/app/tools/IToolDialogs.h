#pragma once

#include "CProgressSink.h"

#include <memory>
#include <string>

class CActProc;
class CArchiBase;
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
};

// The installed dialogs; null when none is installed.
IToolDialogs* GetToolDialogs();
// Installs the dialogs (not owned); null removes them.
void SetToolDialogs(IToolDialogs* dialogs);
