#include "CAppCommandLineInfo.h"
#include "CBatchShell.h"
#include "CDrawContext.h"
#include "CFontMapper.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotAppStartup.h"
#include "CPlotView.h"
#include "CProgramServices.h"
#include "CProgramShell.h"
#include "CQtDC.h"
#include "CQtMessageService.h"
#include "CSplashWnd.h"
#include "CStderrMessages.h"
#include "CThumbnailWriter.h"
#include "CToolDialogs.h"
#include "DrawingExtents.h"
#include "EditToolRegistry.h"
#include "IToolDialogs.h"
#include "OutputToolRegistry.h"
#include "PrinterBlocks.h"
#include "SystemFunctions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <iostream>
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

// A batch conversion runs without any window, so it needs no display.
int runBatch(int argc, char** argv, const CAppCommandLineInfo& commandLine)
{
    QCoreApplication application(argc, argv);
    CStderrMessages messages;
    CMessageService::Install(&messages);
    CPlotApp app(programFolders());
    CPlotAppStartup startup(app, commandLine);
    CBatchShell shell(app);
    const bool started = startup.InitInstance(shell);
    const int result = started ? shell.Run() : 1;
    startup.ExitInstance();
    CMessageService::Install(nullptr);
    return result;
}

// Qt's own dialogs and buttons speak the program's language; without the
// installed translation they stay English.
void installQtTranslation(QApplication& application, QTranslator& translator)
{
    if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&translator);
}

int runWindowed(int argc, char** argv, const CAppCommandLineInfo& commandLine)
{
    QApplication application(argc, argv);
    QTranslator qtTranslation;
    installQtTranslation(application, qtTranslation);
    CFontMapper::InstallSubstitutions();
    CQtMessageService messages;
    CMessageService::Install(&messages);
    // Texts are measured on a device compatible with the screen.
    QImage measuringSurface(1, 1, QImage::Format_RGB32);
    CQtDC measuringDC(&measuringSurface);
    CDrawContext::Current().m_pMeasuringDC = &measuringDC;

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
    CDrawContext::Current().m_pMeasuringDC = nullptr;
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
    RegisterEditTools();
    RegisterOutputTools();
    // A view opens fitted to what its story holds.
    CPlotView::SetDrawingExtentsFunction([](IToolView& view, CVector2F& low, CVector2F& high) {
        return GetDrawingExtents(&view, low, high, false);
    });
    if (isThumbnailRequest(argc, argv))
        return runThumbnail(argc, argv);
    CAppCommandLineInfo commandLine;
    commandLine.ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.GetBatch() != CAppCommandLineInfo::Batch::None)
        return runBatch(argc, argv, commandLine);
    return runWindowed(argc, argv, commandLine);
}
