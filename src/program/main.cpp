#include "CAppCommandLineInfo.h"
#include "CBatchShell.h"
#include "CDialogBatchProgress.h"
#include "CDrawContext.h"
#include "CFontMapper.h"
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
#include <cstring>
#include <iostream>
#include <memory>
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

// A batch run needs no display: without one it draws on the offscreen
// platform; with one it tries the display first and falls back to offscreen.
void chooseBatchPlatform()
{
    if (environmentNames("QT_QPA_PLATFORM"))
        return;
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
    chooseBatchPlatform();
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

int runWindowed(int argc, char** argv, const CAppCommandLineInfo& commandLine)
{
    QApplication application(argc, argv);
    QTranslator qtTranslation;
    CProgramShell::InstallQtTranslation(qtTranslation);
    PlanDrawingSetup drawing;
    CQtMessageService messages;
    CMessageService::Install(&messages);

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
        if (!startup.InitInstance(shell)) {
            result = startup.HasPrinted() ? 0 : 1;
        } else if (startup.IsHidden()) {
            std::cerr << "kalvento3: embedding and automation are not available on this system\n";
        } else {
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
bool isThumbnailRequest(int argc, char** argv)
{
    return argc >= 2 && (std::strcmp(argv[1], "-Thumbnail") == 0 || std::strcmp(argv[1], "--thumbnail") == 0);
}

int runThumbnail(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: kalvento3 -Thumbnail <size> <drawing> <png>\n";
        return 2;
    }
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
            CThumbnailWriter::Write(argv[3], argv[4], std::atoi(argv[2])))
            result = 0;
        // A thumbnail changes none of the user's settings.
        app.State().saveSettingsAtExit = false;
        startup.ExitInstance();
    }
    CDrawContext::Current().m_pMeasuringDC = nullptr;
    CMessageService::Install(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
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
    if (isThumbnailRequest(argc, argv))
        return runThumbnail(argc, argv);
    CAppCommandLineInfo commandLine;
    commandLine.ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.NamesBatchWithoutSource()) {
        std::cerr << "kalvento3: -Image, -ZCHConv and -ZCGConv need the source: -Sd<folder>\n";
        return 2;
    }
    if (commandLine.GetBatch() != CAppCommandLineInfo::Batch::None)
        return runBatch(argc, argv, commandLine);
    return runWindowed(argc, argv, commandLine);
}
