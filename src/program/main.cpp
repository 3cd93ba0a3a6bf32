#include "CAfterModalDialogs.h"
#include "CAppCommandLineInfo.h"
#include "CBatchShell.h"
#include "CDialogBatchProgress.h"
#include "CDrawContext.h"
#include "CFontMapper.h"
#include "CInstanceHandOver.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotAppStartup.h"
#include "CPlotView.h"
#include "CProgramServices.h"
#include "CProgramShell.h"
#include "CQtDC.h"
#include "CQtImageCanvas.h"
#include "CQtMessageService.h"
#include "CSplashWnd.h"
#include "CStderrBatchProgress.h"
#include "CStderrMessages.h"
#include "CThumbnailWriter.h"
#include "CToolDialogs.h"
#include "CommandLineUsage.h"
#include "DrawingExtents.h"
#include "DrawingImage.h"
#include "EditToolRegistry.h"
#include "HeapPages.h"
#include "IToolDialogs.h"
#include "ImageCanvasFactory.h"
#include "OutputToolRegistry.h"
#include "PrinterBlocks.h"
#include "SettingsToolRegistry.h"
#include "SketchToolRegistry.h"
#include "SystemFunctions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

CPlotApp::Folders programFolders()
{
    CPlotApp::Folders folders;
    GetProgramFolderPath(folders.programFolder);
    GetUserDataFolder(folders.workPath);
    return folders;
}

// What drawing a plan needs of Qt in both kinds of run: the Japanese fonts
// for the stored face names, a measuring device compatible with the screen
// and off-screen canvases for the plan images.
class PlanDrawingSetup {
public:
    PlanDrawingSetup() : m_measuringSurface(1, 1, QImage::Format_RGB32), m_measuringDC(&m_measuringSurface)
    {
        CFontMapper::InstallSubstitutions();
        CDrawContext::Current().m_pMeasuringDC = &m_measuringDC;
        SetImageCanvasFactory([](int width, int height) -> std::unique_ptr<IImageCanvas> {
            auto canvas = std::make_unique<CQtImageCanvas>(width, height);
            if (!canvas->IsValid())
                return nullptr;
            return canvas;
        });
    }
    ~PlanDrawingSetup()
    {
        SetImageCanvasFactory(nullptr);
        CDrawContext::Current().m_pMeasuringDC = nullptr;
    }
    PlanDrawingSetup(const PlanDrawingSetup&) = delete;
    PlanDrawingSetup& operator=(const PlanDrawingSetup&) = delete;

private:
    QImage m_measuringSurface;
    CQtDC m_measuringDC;
};

bool environmentNames(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// The platforms that show windows on no screen.
bool namesHeadlessPlatform(const QByteArray& platforms)
{
    return platforms.contains("offscreen") || platforms.contains("minimal");
}

// The user asked for a platform without a screen (tests, a run in a script).
bool headlessRequested()
{
    return namesHeadlessPlatform(qgetenv("QT_QPA_PLATFORM"));
}

// A display may be reachable: one is named, or the user chose a platform.
bool displayMayBeThere()
{
    return environmentNames("DISPLAY") || environmentNames("WAYLAND_DISPLAY") ||
           environmentNames("QT_QPA_PLATFORM");
}

// Qt ends the process when its platform cannot start (no display, one that
// cannot be reached); the offscreen platform after the display ones lets the
// program decide instead. Without any display it is offscreen alone.
void chooseFallingBackPlatform()
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    if (!requested.isEmpty()) {
        if (!namesHeadlessPlatform(requested))
            qputenv("QT_QPA_PLATFORM", requested + ";offscreen");
        return;
    }
    if (environmentNames("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb;offscreen");
    else if (environmentNames("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool onADisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// A batch conversion shows no main window; its progress goes to the progress
// dialog on a display and to standard error without one, its messages always
// to standard error, so an unattended run never waits for a click.
int runBatch(int argc, char** argv, const CAppCommandLineInfo& commandLine)
{
    chooseFallingBackPlatform();
    // The widget application also runs on the offscreen platform; on a
    // display it shows the progress dialog.
    QApplication application(argc, argv);
    const bool shown = onADisplay();
    PlanDrawingSetup drawing;
    CStderrMessages messages;
    CMessageService::Install(&messages);
    CPlotApp app(programFolders());
    CPlotAppStartup startup(app, commandLine);
    CBatchShell shell([shown](const std::string& firstText) -> std::unique_ptr<CBatchProgress> {
        if (shown)
            return std::make_unique<CDialogBatchProgress>(firstText);
        return std::make_unique<CStderrBatchProgress>(firstText);
    });
    const bool started = startup.InitInstance(shell);
    const int result = started ? shell.Run() : 1;
    startup.ExitInstance();
    CMessageService::Install(nullptr);
    return result;
}

bool printsWithoutWindow(const CAppCommandLineInfo& commandLine)
{
    return commandLine.m_nShellCommand == CAppCommandLineInfo::FilePrint ||
           commandLine.m_nShellCommand == CAppCommandLineInfo::FilePrintTo;
}

// How long a second start waits for the running program to take its drawing.
constexpr int kHandOverTimeoutMs = 3000;

// A start with nothing but a drawing, as from the desktop: a running program
// takes it. Starts with switches run on their own.
bool handsOverDrawing(int argc, const CAppCommandLineInfo& commandLine)
{
    return argc == 2 && commandLine.m_nShellCommand == CAppCommandLineInfo::FileOpen &&
           !commandLine.m_strFileName.empty();
}

// Only a plain start takes drawings from later ones.
bool takesHandedOverDrawings(int argc, const CAppCommandLineInfo& commandLine)
{
    return argc == 1 || handsOverDrawing(argc, commandLine);
}

// True when the program already running opened the drawing.
bool handedToRunningProgram(const QString& serverName, const std::string& drawing)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(drawing, error).lexically_normal();
    if (error)
        return false;
    return CInstanceHandOver::SendToRunning(serverName, {absolute.string()}, kHandOverTimeoutMs);
}

// The main window, or a print from the command line, which shows none and so
// needs no display: its messages then go to standard error.
int runWindowed(int argc, char** argv, const CAppCommandLineInfo& commandLine)
{
    const bool printing = printsWithoutWindow(commandLine);
    if (!printing && !displayMayBeThere()) {
        CommandLineUsage::ReportNoDisplay(std::cerr);
        return 1;
    }
    // Asked for before the fallback is added to the platforms.
    const bool headless = headlessRequested();
    chooseFallingBackPlatform();
    QApplication application(argc, argv);
    const bool shown = onADisplay();
    if (!printing && !shown && !headless) {
        CommandLineUsage::ReportNoDisplay(std::cerr);
        return 1;
    }
    const bool takesDrawings = takesHandedOverDrawings(argc, commandLine);
    const QString serverName = takesDrawings ? CInstanceHandOver::CurrentServerName() : QString();
    if (handsOverDrawing(argc, commandLine) && handedToRunningProgram(serverName, commandLine.m_strFileName))
        return 0;
    QTranslator qtTranslation;
    CProgramShell::InstallQtTranslation(qtTranslation);
    PlanDrawingSetup drawing;
    CQtMessageService boxes;
    CStderrMessages lines;
    CMessageService::Install(shown || !printing ? static_cast<CMessageService*>(&boxes) : &lines);

    CSplashWnd::EnableSplashScreen(commandLine.m_bShowSplash);
    CSplashWnd::SetBitmapId(CSplashWnd::kDefaultBitmapId);
    CSplashWnd::SetShowText(false);

    int result = 0;
    {
        CPlotApp app(programFolders());
        PrinterBlocks::InstallSources(app);
        CPlotAppStartup startup(app, commandLine);
        startup.SetServicesFactory([](CPlotApp& owner) { return std::make_unique<CProgramServices>(owner); });
        CToolDialogs toolDialogs;
        SetToolDialogs(&toolDialogs);
        CProgramShell shell(app);
        // A drawing handed over while the user answers a dialog opens after it,
        // leaving the dialog in front.
        CAfterModalDialogs afterDialogs;
        CInstanceHandOver handOver([&shell, &afterDialogs](const std::vector<std::string>& paths) {
            afterDialogs.Run([&shell, paths] { shell.OpenHandedOver(paths); });
        });
        if (!startup.InitInstance(shell)) {
            result = startup.HasPrinted() ? 0 : 1;
        } else {
            if (takesDrawings)
                handOver.Listen(serverName);
            result = application.exec();
        }
        startup.ExitInstance();
        SetToolDialogs(nullptr);
    }
    CMessageService::Install(nullptr);
    return result;
}

// The desktop's thumbnailer: "-Thumbnail <size> <drawing> <png>" draws the
// drawing into a PNG and ends. It needs no display.
int runThumbnail(int argc, char** argv, const CAppCommandLineInfo::Thumbnail& request)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CFontMapper::InstallSubstitutions();
    CStderrMessages messages;
    CMessageService::Install(&messages);
    QImage measuringSurface(1, 1, QImage::Format_RGB32);
    CQtDC measuringDC(&measuringSurface);
    CDrawContext::Current().m_pMeasuringDC = &measuringDC;
    int result = 1;
    {
        CPlotApp app(programFolders());
        CPlotAppStartup startup(app, CAppCommandLineInfo{});
        if (startup.LoadSettingsAndLibraries() &&
            CThumbnailWriter::Write(request.drawing, request.image, std::atoi(request.size.c_str())))
            result = 0;
        // A thumbnail changes none of the user's settings.
        app.State().saveSettingsAtExit = false;
        startup.ExitInstance();
    }
    CDrawContext::Current().m_pMeasuringDC = nullptr;
    CMessageService::Install(nullptr);
    return result;
}

// A command line that starts nothing: the answer and the exit status, or
// nothing when the program is to start.
std::optional<int> answerWithoutStarting(const CAppCommandLineInfo& commandLine)
{
    if (!commandLine.GetUnknownSwitches().empty()) {
        CommandLineUsage::ReportUnknownSwitches(std::cerr, commandLine.GetUnknownSwitches());
        return 2;
    }
    if (const auto& missing = commandLine.GetMissingArgument()) {
        CommandLineUsage::ReportMissingArgument(std::cerr, *missing);
        return 2;
    }
    if (commandLine.GetRequest() == CAppCommandLineInfo::Request::Thumbnail &&
        !commandLine.GetParametersBesideThumbnail().empty()) {
        CommandLineUsage::ReportBesideThumbnail(std::cerr, commandLine.GetParametersBesideThumbnail());
        return 2;
    }
    if (commandLine.NamesBatchWithoutSource()) {
        std::cerr << "kalvento3: -Image、-ZCHConv、-ZCGConv には変換元 -Sd<フォルダ> が必要です。\n";
        return 2;
    }
    if (commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated) {
        std::cerr
            << "kalvento3: この環境には OLE がないため、埋め込みとオートメーションでは起動できません。\n";
        return 1;
    }
    // The program registers nothing beyond the user's own desktop files.
    if (commandLine.m_nShellCommand == CAppCommandLineInfo::AppUnregister)
        return 0;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    CAppCommandLineInfo commandLine;
    commandLine.ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.GetRequest()) {
    case CAppCommandLineInfo::Request::Help:
        CommandLineUsage::PrintHelp(std::cout);
        return 0;
    case CAppCommandLineInfo::Request::Version:
        CommandLineUsage::PrintVersion(std::cout);
        return 0;
    case CAppCommandLineInfo::Request::Start:
    case CAppCommandLineInfo::Request::Thumbnail:
        break;
    }
    if (const std::optional<int> answer = answerWithoutStarting(commandLine))
        return *answer;
    PreferLargeHeapPages();
    RegisterEditTools();
    RegisterOutputTools();
    RegisterSketchTools();
    InstallLinkedPlanImageWriter();
    RegisterSettingsTools();
    // A view opens fitted to what its story holds.
    CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
        return GetDrawingExtents(&view, low, high, false);
    });
    if (commandLine.GetRequest() == CAppCommandLineInfo::Request::Thumbnail)
        return runThumbnail(argc, argv, commandLine.GetThumbnail());
    if (commandLine.GetBatch() != CAppCommandLineInfo::Batch::None)
        return runBatch(argc, argv, commandLine);
    return runWindowed(argc, argv, commandLine);
}
