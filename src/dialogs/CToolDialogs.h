#pragma once

#include "IToolDialogs.h"

// The dialogs the tools open, as the program installs them (SetToolDialogs).
class CToolDialogs : public IToolDialogs {
public:
    int RunRoomNameDialog(int category, int sizeButton, int inputMode, std::string& name) override;
    bool RunStoveCountDialog(int& burnerIndex) override;
    bool RunStairOmitDialog(int total, int& lastStep) override;
    std::unique_ptr<CProgressSink> OpenProgress(const std::string& text) override;
    // Hands the dialog the view's transform, the tool and the view, in that order, and runs it.
    int RunPropertyDialog(CPropertyDlg& dialog, IToolView* view, CActProc* proc) override;
    void OnElementApplied(CPropertyDlg& dialog, IToolView* view, CArchiBase* element) override;
    bool ChooseImageFile(const std::string& extension, const std::string& fileName, const std::string& folder,
                         std::string& path) override;
    bool RunImageSetupPage(ImageSettings& settings) override;
    bool RunGridSettingDialog(CEnvData& settings, CPlan& plan) override;
    bool RunRotateDialog(int& sign, int& degrees) override;
    bool ChoosePictureFile(std::string& path) override;
    bool RunWallThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual, int wallCount,
                            int& mode) override;
    bool ChooseInitialFile(bool forSaving, const std::string& proposedName, const std::string& folder,
                           std::string& path) override;
    int RunFileConfirmDialog() override;
    bool RunFileRenameDialog(const std::string& givenName, const std::string& caption,
                             std::string& newName) override;
    int RunInitApplyDialog() override;
    // On OK the parts palette shows the new wall thickness and line settings.
    bool RunInitialSettingsSheet(CEnvData& settings, CEnvData& fileBuffer, IToolView* view) override;
    // On OK the parts palette shows the settings again.
    bool RunSettingsPage(SettingsPage page, const std::string& caption, CEnvData& settings,
                         IToolView* view) override;
    void ShowDrawingDefaults() override;
    bool RunFlooringDialog(CHatchPattern& pattern) override;
    bool RunRoomRenameDialog(const std::string& current, std::string& name) override;
};
