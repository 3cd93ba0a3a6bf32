#include "CPlotAppStartup.h"

#include "AtomicFile.h"
#include "CAppServices.h"
#include "CArchiveException.h"
#include "CCellLib.h"
#include "CDesignConditionList.h"
#include "CEnvData.h"
#include "CLibrarySet.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "CSketchBitmap.h"
#include "ClearAppRegistry.h"
#include "DefaultInitialFile.h"
#include "IStartupShell.h"
#include "InitialFile.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "SystemFunctions.h"
#include "ToolMessages.h"
#include "UserDataSetup.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

int batchMessage(CAppCommandLineInfo::Batch batch)
{
    switch (batch) {
    case CAppCommandLineInfo::Batch::Image:
        return WM_PLOT_BATCHIMAGE;
    case CAppCommandLineInfo::Batch::ToZch:
        return WM_PLOT_BATCHTOZCH;
    case CAppCommandLineInfo::Batch::ToZcg:
        return WM_PLOT_BATCHTOZCG;
    case CAppCommandLineInfo::Batch::None:
        break;
    }
    return 0;
}

} // namespace

CPlotAppStartup::CPlotAppStartup(CPlotApp& app, CAppCommandLineInfo commandLine)
    : m_app(app), m_commandLine(std::move(commandLine)), m_readInitialFile(ReadWholeInitialFile)
{
}

CPlotAppStartup::~CPlotAppStartup() = default;

bool CPlotAppStartup::InitInstance(IStartupShell& shell)
{
    using Line = CAppCommandLineInfo;
    if (!LoadSettingsAndLibraries())
        return false;

    const bool forOtherProgram = m_commandLine.m_bRunEmbedded || m_commandLine.m_bRunAutomated;
    // The frame chooses its tool bar by the restricted mode while it is made.
    m_app.State().restrictedMode = forOtherProgram || m_commandLine.IsSet(Line::NewName);
    const bool created = shell.CreateMainWindow(m_app.State().restrictedMode);
    m_app.State().restrictedMode = false;
    if (!created)
        return false;
    // A drawing named by "NEW=" comes with a template that registers no file type.
    if (!m_commandLine.IsSet(Line::NewName))
        shell.RegisterShellFileTypes();

    if (forOtherProgram) {
        // Such a start waits for its client to show the window.
        shell.RestrictMenus();
        m_app.State().restrictedMode = true;
        m_hidden = true;
        return true;
    }

    if (m_commandLine.IsSet(Line::Linked)) {
        // The first drawing already takes the linked title and save name.
        m_app.Link().SetLinkedMode(true);
        m_app.Link().Read(m_app.LinkFileFolders());
    }
    const bool opened = openNamedDrawing(shell);
    if (!opened && !processShellCommand(shell))
        return false;

    const Line::Batch batch = m_commandLine.GetBatch();
    if (batch == Line::Batch::None)
        shell.ShowMainWindow(m_app.GetEnvData().MainWindow[4] != 0);
    m_app.GetEnvData().PlotFolder = withoutTrailingSeparator(m_app.GetProgramFolder());
    if (m_app.Link().IsLinkedMode())
        startLink(shell);
    if (batch != Line::Batch::None)
        startBatch(shell);
    return true;
}

bool CPlotAppStartup::LoadSettingsAndLibraries()
{
    // Until both holders hold their settings nothing may be written back.
    m_app.State().saveSettingsAtExit = false;
    prepareUserDataFolder();
    m_app.State().printHelperInstalled = IsPrintHelperInstalled();
    if (m_commandLine.ClearsRegistry())
        clearStoredSettings();
    m_app.GetDesignConditions().Load(m_app.GetProfile());
    // A drawing's background picture that is no longer where it was recorded
    // is looked for in the program folder.
    CSketchBitmap::SetProgramFolder(m_app.GetProgramFolder());
    if (!loadHolders())
        return false;
    readInitialSettings();
    reportRefusedSettingsFiles();
    m_app.State().saveSettingsAtExit = true;

    loadPartsLibrary();
    LoadCellLibrary();
    if (!m_services)
        m_services = m_makeServices ? m_makeServices(m_app) : std::make_unique<CAppServices>(m_app);
    return true;
}

void CPlotAppStartup::ExitInstance()
{
    if (m_app.State().saveSettingsAtExit)
        m_app.GetEnvData().Save(m_app);
    // The link file is consumed, whatever it held.
    m_app.Link().DeleteLinkFile();
    m_services.reset();
}

bool CPlotAppStartup::LoadCellLibrary()
{
    const std::string path = m_app.GetProgramFolder() + CCellLib::kFileName;
    try {
        return m_app.GetCellLib().LoadFile(path);
    } catch (const CArchiveException&) {
        // The symbols read before the damage stay usable.
        std::cerr << "kalvento3: セルライブラリ " << path
                  << " が壊れています。壊れた所より後の記号は使えません。\n";
        return true;
    }
}

bool CPlotAppStartup::ReadWholeInitialFile(CEnvData& holder)
{
    return ReadInitialFile(holder, true);
}

void CPlotAppStartup::prepareUserDataFolder()
{
    const std::string workPath = m_app.GetWorkPath();
    const std::string programFolder = m_app.GetProgramFolder();
    if (workPath.empty() || programFolder.empty())
        return;
    if (!UserDataSetup::CopyMissingShippedData(programFolder, workPath))
        std::cerr << "kalvento3: 付属のデータの一部を " << workPath << " にコピーできませんでした。\n";
}

void CPlotAppStartup::clearStoredSettings()
{
    // One write of the registry file for the whole clearing, not one per value.
    CRegistryStore* store = m_app.GetRegistryStore();
    CRegistryStore::DeferSaves deferred(store ? *store : CRegistryStore::Instance());
    ClearAppRegistry(m_app.GetProfile().AppKey());
}

bool CPlotAppStartup::loadHolders()
{
    return m_app.GetEnvData().Load(m_app) && m_app.GetEnvBuffer().Load(m_app);
}

void CPlotAppStartup::readInitialSettings()
{
    if (m_readInitialFile(m_app.GetEnvData())) {
        m_readInitialFile(m_app.GetEnvBuffer());
        return;
    }
    const std::string problem = InitialFileProblem(m_app.GetEnvData().InitialFilePath);
    KvMessageBox(problem.empty() ? std::string(kInitialFileUnreadable)
                                 : std::string(kInitialFileUnreadable) + "\n" + problem,
                 MB_OK);
    readBuiltInInitialSettings();
}

void CPlotAppStartup::reportRefusedSettingsFiles()
{
    const std::vector<std::string> notes = AtomicFile::TakeRefusalNotes();
    if (notes.empty())
        return;
    std::string text;
    for (const std::string& note : notes)
        text += note + "\n";
    KvMessageBox(text + kRefusedSettingsKept, MB_OK | MB_ICONEXCLAMATION);
}

bool CPlotAppStartup::readBuiltInInitialSettings()
{
    // The built-in text goes through a file only this user can read, then is gone.
    const fs::path temporary = DefaultInitialFile::WriteToPrivateTempFile();
    if (temporary.empty())
        return false;
    CEnvData& current = m_app.GetEnvData();
    CEnvData& buffer = m_app.GetEnvBuffer();
    const std::string currentPath = current.InitialFilePath;
    const std::string bufferPath = buffer.InitialFilePath;
    current.InitialFilePath = temporary.string();
    buffer.InitialFilePath = temporary.string();
    const bool read = m_readInitialFile(current);
    m_readInitialFile(buffer);
    std::error_code error;
    fs::remove(temporary, error);
    current.InitialFilePath = currentPath;
    buffer.InitialFilePath = bufferPath;
    return read;
}

void CPlotAppStartup::loadPartsLibrary()
{
    const CEnvData& env = m_app.GetEnvData();
    m_app.GetLibrarySet().LoadLibraries(env.LibraryFolder, env.ExtLibraryFolder);
}

bool CPlotAppStartup::openNamedDrawing(IStartupShell& shell)
{
    if (!m_commandLine.IsSet(CAppCommandLineInfo::NewName))
        return false;
    shell.RestrictMenus();
    m_app.State().restrictedMode = true;
    const std::string path =
        CAppCommandLineInfo::WithoutQuotes(m_commandLine.Value(CAppCommandLineInfo::NewName));
    if (fileExists(path))
        return shell.OpenDocument(path);
    // The first save writes the new drawing under that name.
    m_app.State().pendingNewName = true;
    m_app.State().pendingPath = path;
    return false;
}

bool CPlotAppStartup::processShellCommand(IStartupShell& shell)
{
    switch (m_commandLine.m_nShellCommand) {
    case CAppCommandLineInfo::FileNew:
        return shell.NewDocument();
    case CAppCommandLineInfo::FileOpen:
        // The drawing that cannot be read has been reported by name; the user
        // goes on with a new drawing instead of losing the program.
        return shell.OpenDocument(m_commandLine.m_strFileName) || shell.NewDocument();
    case CAppCommandLineInfo::FilePrint:
    case CAppCommandLineInfo::FilePrintTo:
        // A print from the command line shows no window: start-up ends once
        // the drawing has been printed.
        m_printed = shell.PrintDocument(m_commandLine.m_strFileName, m_commandLine.m_strPrinterName);
        return false;
    case CAppCommandLineInfo::FileDDE:
    case CAppCommandLineInfo::FileNothing:
        return true;
    case CAppCommandLineInfo::AppUnregister:
        // The program registers nothing with the desktop: unregistering ends at once.
        return false;
    }
    return false;
}

void CPlotAppStartup::startLink(IStartupShell& shell)
{
    shell.AddLinkCommand();
    CPropertyLink& link = m_app.Link();
    link.ReadWithMessages(m_app.LinkFileFolders());
    shell.OnLinkRead();
    if (link.IsValid() && fileExists(link.LinkedDrawingPath()))
        shell.OpenDocument(link.LinkedDrawingPath());
}

void CPlotAppStartup::startBatch(IStartupShell& shell)
{
    m_app.State().batchRunning = true;
    shell.StartBatch(batchMessage(m_commandLine.GetBatch()),
                     m_commandLine.Value(CAppCommandLineInfo::SourceFolder),
                     m_commandLine.BatchDestination());
}
