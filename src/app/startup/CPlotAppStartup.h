#pragma once

#include "CAppCommandLineInfo.h"

#include <functional>
#include <memory>
#include <string>

class CAppServices;
class CEnvData;
class CPlotApp;
class IStartupShell;

// The program's start-up and shut-down over an application object: user data
// folder, stored settings, initial settings, libraries, the services the model
// calls up to, then the main window, the first drawing and a batch run.
class CPlotAppStartup {
public:
    // Reads a holder's initial-settings file into it; false when the file
    // cannot be read as one.
    using InitialFileReader = std::function<bool(CEnvData&)>;
    // Makes the services the model calls up to; the program's layer above the
    // dialogs gives one that also creates the dialogs.
    using ServicesFactory = std::function<std::unique_ptr<CAppServices>(CPlotApp&)>;

    CPlotAppStartup(CPlotApp& app, CAppCommandLineInfo commandLine);
    ~CPlotAppStartup();
    CPlotAppStartup(const CPlotAppStartup&) = delete;
    CPlotAppStartup& operator=(const CPlotAppStartup&) = delete;

    // Runs every step in order; false when start-up failed and the program
    // should end.
    bool InitInstance(IStartupShell& shell);
    // Writes the settings back unless start-up failed before they were loaded.
    void ExitInstance();

    // The settings reading and the libraries without any window: the first
    // part of InitInstance.
    bool LoadSettingsAndLibraries();
    // Reads "celldata.cdt" of the program folder; false when it is missing.
    bool LoadCellLibrary();

    void SetInitialFileReader(InitialFileReader reader) { m_readInitialFile = std::move(reader); }
    void SetServicesFactory(ServicesFactory factory) { m_makeServices = std::move(factory); }
    // The start-up reader: every group of the holder's initial-settings file.
    static bool ReadWholeInitialFile(CEnvData& holder);

    const CAppCommandLineInfo& CommandLine() const { return m_commandLine; }
    // True when start-up ended without a window to show (embedded or
    // automation starts, which this system does not serve).
    bool IsHidden() const { return m_hidden; }
    // True when start-up ended after printing the drawing of the command line.
    bool HasPrinted() const { return m_printed; }

    static constexpr const char* kRefusedSettingsKept =
        "これらのファイルの設定は初期値で起動します。ファイルはそのまま残し、書き換えません。";
    static constexpr const char* kInitialFileUnreadable =
        "環境設定ファイルを読み込むことができませんでした。初期値で起動します。";

private:
    void prepareUserDataFolder();
    void clearStoredSettings();
    bool loadHolders();
    void readInitialSettings();
    // Tells the user once of the settings files that could not be read.
    void reportRefusedSettingsFiles();
    bool readBuiltInInitialSettings();
    void loadPartsLibrary();
    bool openNamedDrawing(IStartupShell& shell);
    bool processShellCommand(IStartupShell& shell);
    // Linked mode after the window is shown: the hand-over command, the link
    // read with its messages, and the property's drawing when it exists.
    void startLink(IStartupShell& shell);
    void startBatch(IStartupShell& shell);

    CPlotApp& m_app;
    CAppCommandLineInfo m_commandLine;
    InitialFileReader m_readInitialFile;
    ServicesFactory m_makeServices;
    std::unique_ptr<CAppServices> m_services;
    bool m_hidden = false;
    bool m_printed = false;
};
