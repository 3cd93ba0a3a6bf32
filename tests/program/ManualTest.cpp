#include "CAppHelp.h"
#include "CBmpPaintCabProc.h"
#include "CBmpPaintProc.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CProgramShell.h"
#include "CRegistryStore.h"
#include "CWallMoveTransformProc.h"
#include "CZoomInProc.h"
#include "DesktopViewer.h"
#include "FrameResources.h"
#include "SketchToolSupport.h"
#include "TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kManual = std::string(KV_PROGRAM_DIR) + "/KALVENTO3.PDF";
constexpr int kWaitMs = 30000;

bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

std::string fileText(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What an outside program printed; empty when it failed.
QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kWaitMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text, read back by pdftotext, without blanks: table cells and
// line ends break the text where the manual's source has none.
QString pdfText(const std::string& pdf)
{
    QString text = outputOf(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The pictures in the PDF, as pdfimages lists them (one line each after two of heading).
int pdfPictureCount(const std::string& pdf)
{
    const QStringList lines =
        outputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return static_cast<int>(
        lines.filter(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s"))).size());
}

// A menu caption as the manual names it: without its key and dots.
QString captionOf(const std::string& text)
{
    QString caption = QString::fromStdString(text);
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.|\\t.*$")));
    return caption;
}

std::vector<QString> commandCaptions(const std::vector<FrameResources::MenuItem>& menu,
                                     const std::vector<int>& ids)
{
    std::vector<QString> captions;
    for (const FrameResources::MenuItem& item : menu) {
        if (std::find(ids.begin(), ids.end(), item.id) != ids.end())
            captions.push_back(captionOf(item.text));
        for (const QString& child : commandCaptions(item.children, ids))
            captions.push_back(child);
    }
    return captions;
}

// The same picture of the same size, but for what the PDF's JPEG coding
// changed: a few levels on average in each channel.
bool looksAlike(const QImage& shown, const QImage& picture)
{
    if (shown.size() != picture.size())
        return false;
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = picture.convertToFormat(QImage::Format_RGB32);
    double difference = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            difference +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    constexpr double kMostAverageDifference = 4.0;
    return difference / (3.0 * a.width() * a.height()) <= kMostAverageDifference;
}

// Runs the manual printer on a source; its exit status.
int makeManual(const fs::path& source, const fs::path& pdf, const fs::path& workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KV_MAKE_MANUAL_PATH),
                  {QString::fromStdString(source.string()), QString::fromStdString(pdf.string())});
    if (!process.waitForFinished(kWaitMs))
        return -1;
    return process.exitCode();
}

// A PDF viewer of the desktop's that only notes what it was asked to open: its
// desktop entry in the test's own data folder, named the default for PDF files.
class StubViewer {
public:
    StubViewer()
    {
        const fs::path applications = fs::path(std::getenv("XDG_DATA_HOME")) / "applications";
        fs::create_directories(applications);
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << Marker().string() << ".part'\n"
                                 << "mv '" << Marker().string() << ".part' '" << Marker().string() << "'\n";
        fs::permissions(m_program, fs::perms::owner_all);
        std::ofstream(applications / "kv-stub-viewer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Stub viewer\nExec=" << m_program.string()
            << " %f\nMimeType=application/pdf;\n";
        std::ofstream(applications / "mimeapps.list")
            << "[Default Applications]\napplication/pdf=kv-stub-viewer.desktop\n";
    }
    ~StubViewer()
    {
        const fs::path applications = fs::path(std::getenv("XDG_DATA_HOME")) / "applications";
        fs::remove(applications / "kv-stub-viewer.desktop");
        fs::remove(applications / "mimeapps.list");
    }

    std::string Program() const { return m_program.string(); }
    fs::path Marker() const { return m_folder.file("opened.txt"); }
    // The file the viewer was started with; empty when it was not started in time.
    std::string Opened()
    {
        if (!waitFor([this] { return fs::exists(Marker()); }))
            return {};
        std::string text = fileText(Marker());
        fs::remove(Marker());
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

private:
    TempDir m_folder;
    fs::path m_program = m_folder.file("viewer.sh");
};

} // namespace

TEST(ManualTest, TheBuiltManualIsAPdfInJapanese)
{
    ASSERT_TRUE(fs::is_regular_file(kManual)) << "the build puts the manual beside the program";
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QString::fromStdString(kManual), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(kWaitMs));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Kalvento3 ユーザーマニュアル", "はじめての間取り", "下絵のトレース",
                                 "一括変換", "設定ファイル", "デスクトップとの連携", "限界", "できないこと"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// Every settings command and window command by its caption on screen, the
// palette's groups as their buttons name them, and what a user must know to
// finish a tool, count tatami and ask the program for its switches.
TEST(ManualTest, TheManualNamesWhatTheProgramShows)
{
    const QString text = pdfText(kManual);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the manual";
    const std::vector<FrameResources::MenuItem> menu = FrameResources::DocumentMenu(false);
    const std::vector<QString> commands =
        commandCaptions(menu, {33194, 33193, 32806, 33180, 33176, 33177, 33178, 33179, 32879, 33191, 33190,
                               33189, 33165, FrameResources::Id::WindowNew, FrameResources::Id::WindowCascade,
                               FrameResources::Id::WindowTile, FrameResources::Id::WindowArrange});
    ASSERT_EQ(commands.size(), 17u);
    for (const QString& caption : commands)
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    for (const char* expected : {"初期値登録",     "初期値呼出",
                                 "初期値適用項目", "洋室",
                                 "階段廊下",       "玄関収納",
                                 "浴室トイレ",     "ユニットバス",
                                 "ﾊﾞﾙｺﾆｰその他",   "ドア",
                                 "窓引き戸",       "片引き戸",
                                 "雨戸付",         "折れ戸",
                                 "出窓",           "ガスコンロ",
                                 "電気コンロ",     "車植栽",
                                 "幅付図形",       "指定終了",
                                 "帖数付加無し",   "帖数自動付加(面積判定)",
                                 "--help",         "--version"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(ManualTest, TheManualShowsPicturesOfTheProgram)
{
    EXPECT_GE(pdfPictureCount(kManual), 3);
}

// The steps a new user follows quote what the program shows at each of them,
// in the program's own words: where a drawn picture waits for its rectangle,
// what the zoom keys ask for, what the wall move waits for, and why a picture
// is refused.
TEST(ManualTest, TheStepsQuoteWhatTheProgramShows)
{
    const QString text = pdfText(kManual);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the manual";
    CBmpPaintProc picture;
    CBmpPaintCabProc calibration;
    CZoomInProc zoom;
    CWallMoveTransformProc wallMove;
    const std::string quoted[] = {
        picture.GetPrompt(0),     picture.GetPrompt(1),     calibration.GetPrompt(0),
        calibration.GetPrompt(1), calibration.GetPrompt(2), calibration.GetPrompt(4),
        zoom.GetPrompt(0),        wallMove.GetPrompt(2),    SketchTool::PictureTooLargeMessage(5000, 4000),
    };
    for (const std::string& expected : quoted)
        EXPECT_TRUE(
            text.contains(QString::fromStdString(expected).remove(QRegularExpression(QStringLiteral("\\s")))))
            << expected;
}

// Each settings page, and the initial-settings sheet, is shown in the manual:
// each of their pictures is among the PDF's images.
TEST(ManualTest, EverySettingsPageIsPicturedInTheManual)
{
    const char* pictures[] = {"drawing-settings.png",  "room-settings.png", "wall-settings.png",
                              "fittings-settings.png", "text-settings.png", "image-settings.png",
                              "compass-settings.png",  "grid-settings.png", "flooring-settings.png",
                              "apply-settings.png"};
    TempDir extracted;
    ASSERT_FALSE(
        outputOf(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("pdfimages -png \"$0\" \"$1\"/image && echo done"),
                  QString::fromStdString(kManual), QString::fromStdString(extracted.path().string())})
            .isEmpty())
        << "pdfimages could not read the manual";
    std::vector<QImage> images;
    for (const fs::directory_entry& entry : fs::directory_iterator(extracted.path()))
        images.emplace_back(QString::fromStdString(entry.path().string()));
    for (const char* name : pictures) {
        SCOPED_TRACE(name);
        const QImage picture(QString::fromStdString(std::string(KV_MANUAL_PICTURES_DIR) + "/" + name));
        ASSERT_FALSE(picture.isNull()) << "the picture is missing from the manual's folder";
        const bool shown = std::any_of(images.begin(), images.end(), [&picture](const QImage& image) {
            return looksAlike(image, picture);
        });
        EXPECT_TRUE(shown) << "the picture is not in the manual";
    }
}

// Pictures are found beside the manual whatever the working folder, and one
// that cannot be read fails the build instead of printing an empty frame.
TEST(ManualTest, ThePrinterReadsPicturesBesideTheManualAndRefusesAMissingOne)
{
    TempDir source;
    TempDir elsewhere;
    fs::create_directories(source.file("pictures"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(source.file("pictures/shown.png").string())));

    std::ofstream(source.file("shown.md")) << "# 見本\n\n![見本](pictures/shown.png)\n";
    EXPECT_EQ(makeManual(source.file("shown.md"), elsewhere.file("shown.pdf"), elsewhere.path()), 0);
    EXPECT_EQ(pdfPictureCount(elsewhere.file("shown.pdf").string()), 1);

    std::ofstream(source.file("missing.md")) << "# 見本\n\n![見本](pictures/missing.png)\n";
    EXPECT_NE(makeManual(source.file("missing.md"), elsewhere.file("missing.pdf"), elsewhere.path()), 0);
    EXPECT_FALSE(fs::exists(elsewhere.file("missing.pdf")));
}

TEST(ManualTest, HelpFindsTheManualAndTheDesktopsViewerOpensIt)
{
    StubViewer viewer;
    CAppHelp help;
    help.SetUp(std::string(KV_PROGRAM_DIR) + "/", DesktopViewer::FindFor, DesktopViewer::StartDetached);
    ASSERT_TRUE(help.HasManualCommand());
    EXPECT_EQ(help.ViewerCommand(), viewer.Program());
    help.WinHelp(0x10000 + 32775, CAppHelp::kHelpContext);
    EXPECT_EQ(viewer.Opened(), help.ManualPath());
    EXPECT_EQ(fs::canonical(help.ManualPath()), fs::canonical(kManual));
}

// The windowed program over the build's program folder: once the desktop has
// answered, the help menu offers the manual, and its item and F1 open it,
// also while no drawing is open.
TEST(ManualTest, TheHelpMenuAndF1OpenTheManual)
{
    StubViewer viewer;
    TempDir user;
    CRegistryStore store(user.file("registry.txt"));
    CPlotApp app({user.path().string() + "/", std::string(KV_PROGRAM_DIR) + "/"}, &store);
    CProgramShell shell(app);
    ASSERT_TRUE(shell.CreateMainWindow(false));
    shell.ShowMainWindow(false);
    CMainFrame& frame = *shell.MainFrame();

    ASSERT_TRUE(waitFor([&frame] {
        return frame.menuBar()->actions().back()->menu()->actions().size() == 3;
    })) << "the manual item never came";
    QMenu* help = frame.menuBar()->actions().back()->menu();
    QAction* manual = help->actions().front();
    EXPECT_EQ(manual->text(), QStringLiteral("ｵﾝﾗｲﾝﾏﾆｭｱﾙ"));
    frame.UpdateCommandUi();
    ASSERT_TRUE(manual->isEnabled());
    manual->trigger();
    EXPECT_EQ(viewer.Opened(), app.Help().ManualPath());

    QShortcut* f1 = nullptr;
    for (QShortcut* shortcut : frame.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1))
            f1 = shortcut;
    ASSERT_NE(f1, nullptr);
    QMetaObject::invokeMethod(f1, "activated");
    EXPECT_EQ(viewer.Opened(), app.Help().ManualPath());
    FrameResources::OfferManual(false);
}
