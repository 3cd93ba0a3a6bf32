/*
 * Runs the application's start and end against a registry file and a user folder in a temporary
 * place. Tests build a CPlotApp, hand it with a parsed command line to CPlotAppStartup, and call
 * LoadSettingsAndLibraries, or InitInstance, which also drives a window shell. ExitInstance then
 * writes the settings back if they were loaded and takes the application's libraries out of
 * ModelServices, so it is called while the application still exists. Applications made in one test
 * share registry and folder and so act as successive starts.
 */
#include "CAppCommandLineInfo.h"
#include "CCellLib.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CLibrarySet.h"
#include "CPlotApp.h"
#include "CPlotAppStartup.h"
#include "CRegKey.h"
#include "CRegistryStore.h"
#include "CSketchBitmap.h"
#include "IStartupShell.h"
#include "ModelServices.h"
#include "TempDir.h"
#include "ToolMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps "\r\n" intact, so a file can be compared byte for byte.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stands in for the window system: each call is noted as text, in order, and no window is opened.
// A test can thus compare the whole sequence with one list.
class RecordingShell : public IStartupShell {
public:
    bool CreateMainWindow(bool restricted) override
    {
        Calls.push_back(restricted ? "create restricted" : "create");
        return true;
    }
    bool OpenDocument(const std::string& path) override
    {
        Calls.push_back("open " + path);
        // A path containing "damaged" acts as a drawing that cannot be read; other paths open
        // without a look at the disk.
        return path.find("damaged") == std::string::npos;
    }
    bool NewDocument() override
    {
        Calls.push_back("new");
        return true;
    }
    bool PrintDocument(const std::string& path, const std::string& printerName) override
    {
        Calls.push_back("print " + path + " on '" + printerName + "'");
        return true;
    }
    void RestrictMenus() override { Calls.push_back("restrict"); }
    void ShowMainWindow(bool maximised) override { Calls.push_back(maximised ? "show maximised" : "show"); }
    void StartBatch(int message, const std::string& source, const std::string& destination) override
    {
        std::ostringstream call;
        // The message number is written in hexadecimal, so 0x141b appears as "141b" in the
        // expected calls.
        call << "batch " << std::hex << message << " " << source << " " << destination;
        Calls.push_back(call.str());
    }
    std::vector<std::string> Calls;
};

// An application over a registry file and a user data folder of its own; the
// program folder is the data the program ships.
class PlotAppStartupTest : public testing::Test {
protected:
    // m_store takes its path from m_temp, so m_temp has to be declared first. The message service
    // is set once the members exist and reset before they are destroyed.
    PlotAppStartupTest() : m_store(m_temp.file("registry.txt")) { CMessageService::Install(&m_messages); }
    ~PlotAppStartupTest() override { CMessageService::Install(nullptr); }

    fs::path workPath() const { return m_temp.file("user"); }

    // The program folder is passed with a closing slash. A new application uses the same store and
    // user folder, so a second call gives the next start of the same installation.
    std::unique_ptr<CPlotApp> makeApp(const std::string& programFolder = KV_SHIPPED_DATA_DIR "/")
    {
        return std::make_unique<CPlotApp>(CPlotApp::Folders{workPath().string() + "/", programFolder},
                                          &m_store);
    }

    static CAppCommandLineInfo commandLine(const std::vector<std::string>& parameters)
    {
        CAppCommandLineInfo line;
        line.ParseCommandLine(parameters);
        return line;
    }

    // Creates the key if it is absent, so tests can store settings before a first start. The
    // application keeps its own settings under the same key.
    CRegKey appKey()
    {
        return CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3", &m_store);
    }

    TempDir m_temp;
    CRegistryStore m_store;
    CHeadlessMessages m_messages;
};

TEST_F(PlotAppStartupTest, FirstStartFillsTheUserDataFolderAndLoadsTheLibraries)
{
    auto app = makeApp();
    CPlotAppStartup startup(*app, commandLine({}));
    ASSERT_TRUE(startup.LoadSettingsAndLibraries());

    EXPECT_TRUE(fs::is_regular_file(workPath() / "datalib" / "scene" / "scene.idx"));
    EXPECT_TRUE(fs::is_regular_file(workPath() / "INITIAL_FILE" / "Kalvento.ini"));
    // The libraries are used from the user's copy, not from the program folder.
    EXPECT_EQ(fs::path(app->GetEnvData().LibraryFolder), workPath() / "datalib");
    EXPECT_FALSE(app->GetLibrarySet().GetLibraries().empty());
    EXPECT_GT(app->GetCellLib().GetSize(), 0);
    EXPECT_GT(app->GetRoomInfo().GetCount(), 0);
    // The written initial settings read back, so the first start asks nothing.
    EXPECT_TRUE(m_messages.Boxes().empty());
    // The model now reaches the application's libraries.
    EXPECT_EQ(ModelServices::Get().GetCellLib(), &app->GetCellLib());
    startup.ExitInstance();
    EXPECT_NE(ModelServices::Get().GetCellLib(), &app->GetCellLib());
}

TEST_F(PlotAppStartupTest, ExistingUserFilesAreKeptAndMissingOnesAdded)
{
    const fs::path userIndex = workPath() / "datalib" / "scene" / "scene.idx";
    const fs::path userSettings = workPath() / "INITIAL_FILE" / "Kalvento.ini";
    fs::create_directories(userIndex.parent_path());
    fs::create_directories(userSettings.parent_path());
    std::ofstream(userIndex) << "mine\r\n";
    std::ofstream(userSettings) << "[Version]\r\nmine=1\r\n";

    auto app = makeApp();
    CPlotAppStartup startup(*app, commandLine({}));
    startup.LoadSettingsAndLibraries();

    EXPECT_EQ(readFile(userIndex), "mine\r\n");
    EXPECT_EQ(readFile(userSettings), "[Version]\r\nmine=1\r\n");
    // The choice is made file by file: the folder and its index were there already, yet the
    // missing drawing beside them is added.
    EXPECT_TRUE(fs::is_regular_file(workPath() / "datalib" / "scene" / "door_hinged_l.dxf"));
    startup.ExitInstance();
}

TEST_F(PlotAppStartupTest, UnreadableInitialFileIsReportedAndTheBuiltInTextRead)
{
    const fs::path userSettings = workPath() / "INITIAL_FILE" / "Kalvento.ini";
    fs::create_directories(userSettings.parent_path());
    std::ofstream(userSettings) << "not an initial-settings file\r\n";

    auto app = makeApp();
    CPlotAppStartup startup(*app, commandLine({}));
    std::vector<std::string> readPaths;
    std::vector<bool> readResults;
    // The replacement still calls the real reader and notes the path and the result. The path has
    // to be noted during the call, because the holders point to the user's file again at the end.
    startup.SetInitialFileReader([&](CEnvData& holder) {
        const bool result = CPlotAppStartup::ReadWholeInitialFile(holder);
        readPaths.push_back(holder.InitialFilePath);
        readResults.push_back(result);
        return result;
    });
    ASSERT_TRUE(startup.LoadSettingsAndLibraries());

    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes()[0].text.rfind(
                  "環境設定ファイルを読み込むことができませんでした。初期値で起動します。\n", 0),
              0u)
        << m_messages.Boxes()[0].text;
    EXPECT_NE(m_messages.Boxes()[0].text.find("Kalvento.ini は環境設定ファイルではありません"),
              std::string::npos)
        << "names the file and why: " << m_messages.Boxes()[0].text;
    // The user's file fails; the built-in text is then read into both holders
    // from one temporary file, which is gone afterwards.
    ASSERT_EQ(readPaths.size(), 3u);
    EXPECT_EQ(readResults, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(readPaths[1], readPaths[2]);
    EXPECT_FALSE(fs::exists(readPaths[1]));
    // Both holders end with the user's path, not that of the removed temporary file, and the
    // user's file itself is left unchanged.
    EXPECT_EQ(app->GetEnvData().InitialFilePath, readPaths[0]);
    EXPECT_EQ(app->GetEnvBuffer().InitialFilePath, readPaths[0]);
    EXPECT_EQ(readFile(userSettings), "not an initial-settings file\r\n");
    startup.ExitInstance();
}

TEST_F(PlotAppStartupTest, SwitchAClearsTheStoredSettingsOnlyWhenGivenExactly)
{
    struct Case {
        const char* parameter;
        bool cleared;
    };
    for (const Case sample : {Case{"/A", true}, Case{"/AB", false}, Case{"/An", false}}) {
        // The marker is set again for each sample, because "/A" in the first round has removed it.
        // It lies two levels down, so the clearing must handle nested keys.
        appKey().CreateSubKey("Deep\\Below").SetInteger("Marker", 7);
        CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Other", &m_store)
            .SetInteger("Keep", 1);

        auto app = makeApp();
        CPlotAppStartup startup(*app, commandLine({sample.parameter}));
        startup.LoadSettingsAndLibraries();

        EXPECT_EQ(appKey().OpenSubKey("Deep").IsOpen(), !sample.cleared) << sample.parameter;
        EXPECT_TRUE(CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\Other", &m_store)
                        .QueryInteger("Keep")
                        .has_value());
        startup.ExitInstance();
    }
}

TEST_F(PlotAppStartupTest, SettingsAreWrittenBackAtExitUnlessLoadingFailed)
{
    {
        // The inner block ends the first application before the second starts on the same
        // registry. Element 0 of MainWindow is stored as "Main:left".
        auto app = makeApp();
        CPlotAppStartup startup(*app, commandLine({}));
        ASSERT_TRUE(startup.LoadSettingsAndLibraries());
        app->GetEnvData().MainWindow[0] = 123;
        startup.ExitInstance();
    }
    EXPECT_EQ(appKey().OpenSubKey("Position").QueryInteger("Main:left"), 123u);

    // Without the room start-up data the holders cannot load: nothing is written.
    const fs::path emptyProgram = m_temp.file("empty-program");
    fs::create_directories(emptyProgram);
    auto app = makeApp(emptyProgram.string() + "/");
    // The failure needs both conditions: the program folder has no room data, and "/A" removes the
    // room types that the first run registered. It also removes the 123, so a value found at the
    // end could only come from this exit.
    CPlotAppStartup startup(*app, commandLine({"/A"}));
    EXPECT_FALSE(startup.LoadSettingsAndLibraries());
    app->GetEnvData().MainWindow[0] = 456;
    startup.ExitInstance();
    EXPECT_FALSE(appKey().OpenSubKey("Position").QueryInteger("Main:left").has_value());
}

TEST_F(PlotAppStartupTest, WindowAndFirstDrawingFollowTheCommandLine)
{
    const fs::path existing = m_temp.file("plan.ZCH");
    std::ofstream(existing) << "x";
    const std::string missing = m_temp.file("new.ZCH").string();
    struct Case {
        std::vector<std::string> parameters;
        std::vector<std::string> calls;
        bool restricted;
        bool pendingNewName;
    };
    // Quotation marks around a "/NEW" path are removed. If the file exists it is opened; if not, a
    // new drawing is made and the path is kept as pending. "/Embedding" ends without a document
    // and without showing the window. A batch takes the place of the final "show", and without
    // "/Dd" its destination is the source folder; "/Image" without "/Sd" is an ordinary start.
    const Case cases[] = {
        {{}, {"create", "new", "show"}, false, false},
        {{existing.string()}, {"create", "open " + existing.string(), "show"}, false, false},
        {{"/NEW=\"" + existing.string() + "\""},
         {"create restricted", "restrict", "open " + existing.string(), "show"},
         true,
         false},
        {{"/NEW=\"" + missing + "\""}, {"create restricted", "restrict", "new", "show"}, true, true},
        {{"/Embedding"}, {"create restricted", "restrict"}, true, false},
        {{"/Image", "/Sd/srv/in"}, {"create", "new", "batch 141b /srv/in /srv/in"}, false, false},
        {{"/ZCGConv", "/Sd/srv/in", "/Dd/srv/out"},
         {"create", "new", "batch 1441 /srv/in /srv/out"},
         false,
         false},
        {{"/Image"}, {"create", "new", "show"}, false, false},
        // A drawing that cannot be read leaves the program open on a new one.
        {{"damaged.ZCH"}, {"create", "open damaged.ZCH", "new", "show"}, false, false},
    };
    for (const Case& sample : cases) {
        auto app = makeApp();
        CPlotAppStartup startup(*app, commandLine(sample.parameters));
        RecordingShell shell;
        ASSERT_TRUE(startup.InitInstance(shell));
        const std::string label = sample.parameters.empty() ? "(none)" : sample.parameters.front();
        EXPECT_EQ(shell.Calls, sample.calls) << label;
        EXPECT_EQ(app->State().restrictedMode, sample.restricted) << label;
        EXPECT_EQ(app->State().pendingNewName, sample.pendingNewName) << label;
        if (sample.pendingNewName) {
            EXPECT_EQ(app->State().pendingPath, missing);
        }
        // Each sample creates the window, so Calls is not empty here. The batch flag must be set
        // exactly when the last call started a batch.
        EXPECT_EQ(app->State().batchRunning, shell.Calls.back().starts_with("batch")) << label;
        startup.ExitInstance();
    }
}

TEST_F(PlotAppStartupTest, PrintSwitchesPrintTheDrawingAndEndWithoutAWindow)
{
    const std::string drawing = m_temp.file("plan.ZCH").string();
    std::ofstream(drawing) << "x";
    // "/p" passes an empty printer name. "-pt" passes "Office Laser"; the driver and port after it
    // do not reach the shell.
    struct Case {
        std::vector<std::string> parameters;
        std::string printCall;
    } cases[] = {
        {{"/p", drawing}, "print " + drawing + " on ''"},
        {{"-pt", drawing, "Office Laser", "driver", "port"}, "print " + drawing + " on 'Office Laser'"},
    };
    for (const Case& c : cases) {
        auto app = makeApp();
        CPlotAppStartup startup(*app, commandLine(c.parameters));
        RecordingShell shell;
        // InitInstance returns false although the print succeeded; HasPrinted tells this end from
        // a failed start.
        EXPECT_FALSE(startup.InitInstance(shell)) << "start-up ends after the print";
        EXPECT_TRUE(startup.HasPrinted());
        EXPECT_EQ(shell.Calls, (std::vector<std::string>{"create", c.printCall}));
        startup.ExitInstance();
    }
}

TEST_F(PlotAppStartupTest, MaximisedWindowAndProgramFolderSetting)
{
    // Has to be stored before start-up, because the window is shown according to the settings read
    // then.
    appKey().CreateSubKey("Position").SetInteger("Maximize", 1);
    auto app = makeApp();
    CPlotAppStartup startup(*app, commandLine({}));
    RecordingShell shell;
    ASSERT_TRUE(startup.InitInstance(shell));
    EXPECT_EQ(shell.Calls.back(), "show maximised");
    // The folder was passed with a closing slash; the setting holds it without one, while the
    // sketch bitmaps get it with the slash.
    EXPECT_EQ(app->GetEnvData().PlotFolder, KV_SHIPPED_DATA_DIR);
    EXPECT_EQ(CSketchBitmap::GetProgramFolder(), KV_SHIPPED_DATA_DIR "/")
        << "a background picture that moved is looked for in the program folder";
    startup.ExitInstance();
}

} // namespace
