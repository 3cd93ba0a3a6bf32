#pragma once

#include "CAppHelp.h"
#include "CArchiBaseEx.h"
#include "CClipBuffer.h"
#include "CEnvData.h"
#include "CHatchPattern.h"
#include "CPropertyLink.h"
#include "CRegistryProfile.h"
#include "IEnvHost.h"
#include "StairPolyDefaults.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCellLib;
class CDesignConditionList;
class CLibrarySet;
class CPlan;
class IPrintDialog;
class CProgressSink;
class CRegistryStore;

// The application object without its windows: the two settings holders, the
// working values the palette, the tools and the dialogs share, the copy
// buffers that live as long as the program, and the folders. One instance is
// current at a time (GetPlotApp); the program creates it at start-up, tests
// create their own over a temporary registry file and folders.
class CPlotApp : public IEnvHost {
public:
    struct Folders {
        std::string workPath;      // user data folder, trailing separator
        std::string programFolder; // folder of celldata.cdt etc., trailing separator
    };

    // store null: the user's registry.
    CPlotApp(Folders folders, CRegistryStore* store = nullptr);
    CPlotApp(const CPlotApp&) = delete;
    CPlotApp& operator=(const CPlotApp&) = delete;
    ~CPlotApp() override;

    // The current holder, and the second one the initial-settings sheet uses
    // as its file buffer.
    CEnvData& GetEnvData() { return *m_pEnvData; }
    CEnvData& GetEnvBuffer() { return *m_pEnvBuffer; }
    CRoomDataList& GetRoomInfo() { return m_pEnvData->RoomTypes; }

    // IEnvHost
    const CRegistryProfile& GetProfile() const override { return m_profile; }
    CRegistryStore* GetRegistryStore() const override { return m_pStore; }
    std::string GetWorkPath() const override { return m_folders.workPath; }
    std::string GetProgramFolder() const override { return m_folders.programFolder; }
    void SetScreenColor(COLORREF colour) override { m_canvasColour = colour; }
    void SetWallThicknessDefaults(int right, int left) override;
    void SetShapeWidthDefaults(int right, int left) override;
    void SetStairDefaults(const StairPolyDefaults& stair) override { m_stair = stair; }
    void SetFlooringPattern(const CHatchPattern& pattern) override { m_flooring = pattern; }
    // The monochrome display value: kept by the application and, while the
    // main window shows an active view, in that view's plan.
    void SetViewOption(int option) override;
    // The active view's value; 0 while the main window has no active view;
    // the kept value when there is no main window.
    int GetViewOption() const override;
    std::vector<uint8_t>& PrinterDevNames() override { return m_devNames; }
    std::vector<uint8_t>& PrinterDevMode() override { return m_devMode; }
    std::optional<std::vector<uint8_t>> OpenPrinterDevMode(const std::string& device) override;
    bool ChooseLibraryFolder(std::string& folder) override;

    // The windowed program installs the folder dialog; without one no folder is chosen.
    void SetLibraryFolderChooser(std::function<bool(std::string&)> chooser)
    {
        m_chooseFolder = std::move(chooser);
    }
    void
    SetPrinterDevModeSource(std::function<std::optional<std::vector<uint8_t>>(const std::string&)> source)
    {
        m_openDevMode = std::move(source);
    }

    // The manual and the help requests.
    CAppHelp& Help() { return m_help; }

    // The plan of the main window's active view (null when there is none);
    // installed while the main window exists.
    using ActivePlanSource = std::function<CPlan*()>;
    void SetActivePlanSource(ActivePlanSource source) { m_activePlan = std::move(source); }

    // --- the application's printer ---
    static constexpr const char* kPrintDialogError =
        "現在設定されているプリンタ及びWindowsに設定されているプリンタ上で\nエラーが発生しました。";
    // Fills both blocks with the system's default printer; false when there is none.
    using DefaultPrinterSource = std::function<bool(std::vector<uint8_t>& devNames, std::vector<uint8_t>& devMode)>;
    void SetDefaultPrinterSource(DefaultPrinterSource source) { m_defaultPrinter = std::move(source); }
    // Runs a print dialog on the application's printer, which the printer the
    // dialog ends with replaces. A stored printer that is gone or does not
    // match its device mode gives way to the default printer without a
    // message. IDOK, IDCANCEL, or the failing result after the error message.
    int DoPrintDialog(IPrintDialog& dialog);
    // Printer setup: the dialog, then the printer stored in "Printer", also
    // when the dialog was cancelled.
    void OnFilePrintSetup(IPrintDialog& setupDialog);

    // Wall thickness of new walls (mm), from the palette's thickness field.
    int GetWallThicknessRight() const { return m_wallThickRight; }
    int GetWallThicknessLeft() const { return m_wallThickLeft; }
    // Drafting widths of the double-line shapes (mm); 0 or less reads as 50.
    int GetDrawWidthRight() const { return m_drawWidthRight; }
    int GetDrawWidthLeft() const { return m_drawWidthLeft; }
    const StairPolyDefaults& GetStairDefaults() const { return m_stair; }
    StairPolyDefaults& StairDefaults() { return m_stair; }
    // Copied into rooms made by the polygon room tool.
    const CHatchPattern& GetFlooringPattern() const { return m_flooring; }
    COLORREF GetCanvasColour() const { return m_canvasColour; }
    void SetCanvasColour(COLORREF colour) { m_canvasColour = colour; }

    // Set while a part picked on the palette waits for placement.
    bool IsContinuousPlacement() const { return m_continuousPlacement; }
    void SetContinuousPlacement(bool on) { m_continuousPlacement = on; }

    // The clones of the last copy command, and the part clipboard.
    CArchiBaseEx& GetCopyGroup() { return *m_pCopyGroup; }
    CClipBuffer& GetClipBuffer() { return m_clipBuffer; }

    // The open progress dialog; null when none. Long operations report through it.
    CProgressSink* GetProgress() const { return m_pProgress; }
    void SetProgress(CProgressSink* progress) { m_pProgress = progress; }

    // The parts library, the cell library and the design conditions, loaded at start-up.
    CLibrarySet& GetLibrarySet() { return *m_pLibrarySet; }
    CCellLib& GetCellLib() { return *m_pCellLib; }
    CDesignConditionList& GetDesignConditions() { return *m_pDesignConditions; }

    // Start-up state the document and the frame read.
    struct RunState {
        // Cleared when start-up failed before the settings were loaded, so
        // nothing half-loaded is written back.
        bool saveSettingsAtExit = true;
        // Cleared by the first opening of a drawing that is not the only one.
        bool firstOpen = true;
        // Embedded, automated or "NEW=": no File New or File Open.
        bool restrictedMode = false;
        bool batchRunning = false;
        // Whether the outside print support library is present; printing reads it.
        bool printHelperInstalled = false;
        // A "NEW=" drawing that did not exist yet: the next new document takes its name.
        bool pendingNewName = false;
        std::string pendingPath;
    };
    RunState& State() { return m_state; }
    const RunState& State() const { return m_state; }

    // The link with the property system; read at start-up in linked mode.
    CPropertyLink& Link() { return m_link; }
    const CPropertyLink& Link() const { return m_link; }
    // Where the link file is looked for: the program folder, then the user data folder.
    std::vector<std::string> LinkFileFolders() const { return {m_folders.programFolder, m_folders.workPath}; }

private:
    // The default printer when the application has none.
    void refreshPrinterSelection();
    void offerPrinter(IPrintDialog& dialog);

    Folders m_folders;
    CRegistryStore* m_pStore;
    CRegistryProfile m_profile;
    std::unique_ptr<CEnvData> m_pEnvData;
    std::unique_ptr<CEnvData> m_pEnvBuffer;
    int m_wallThickRight = 100;
    int m_wallThickLeft = 100;
    int m_drawWidthRight = 50;
    int m_drawWidthLeft = 50;
    StairPolyDefaults m_stair;
    CHatchPattern m_flooring;
    COLORREF m_canvasColour = 0xFFFFFF;
    int m_viewOption = 0;
    bool m_continuousPlacement = false;
    std::unique_ptr<CArchiBaseEx> m_pCopyGroup;
    CClipBuffer m_clipBuffer;
    CProgressSink* m_pProgress = nullptr;
    std::vector<uint8_t> m_devNames;
    std::vector<uint8_t> m_devMode;
    std::function<bool(std::string&)> m_chooseFolder;
    std::function<std::optional<std::vector<uint8_t>>(const std::string&)> m_openDevMode;
    DefaultPrinterSource m_defaultPrinter;
    ActivePlanSource m_activePlan;
    CAppHelp m_help;
    std::unique_ptr<CLibrarySet> m_pLibrarySet;
    std::unique_ptr<CCellLib> m_pCellLib;
    std::unique_ptr<CDesignConditionList> m_pDesignConditions;
    RunState m_state;
    CPropertyLink m_link;
};

// The current application object; null while none exists.
CPlotApp* GetPlotApp();
