#include "ProgramRunner.h"
#include "ShellCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

// What a file is on disk: a write, a rename or a removal changes it.
struct FileIdentity {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    std::string linkTarget;
    std::string head; // the first bytes of a regular file that can be read

    static FileIdentity Of(const fs::path& path)
    {
        FileIdentity identity;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            return identity;
        identity.exists = true;
        identity.mode = status.st_mode;
        identity.inode = status.st_ino;
        identity.size = status.st_size;
        identity.modified = status.st_mtim;
        if (S_ISLNK(status.st_mode))
            identity.linkTarget = fs::read_symlink(path).string();
        if (S_ISREG(status.st_mode)) {
            std::ifstream in(path, std::ios::binary);
            identity.head.resize(4096);
            in.read(identity.head.data(), static_cast<std::streamsize>(identity.head.size()));
            identity.head.resize(static_cast<size_t>(in.gcount()));
        }
        return identity;
    }
    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && mode == other.mode && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               linkTarget == other.linkTarget && head == other.head;
    }
};

// A settings file the program must refuse, made under the name given, and
// the sentence naming it and the reason, for a file of `limit` bytes at most.
struct RefusedInput {
    const char* kind;
    std::function<void(const fs::path&)> make;
    std::function<std::string(const fs::path&, const std::string& limit)> refusal;
};

std::string notRegular(const fs::path& path, const std::string&)
{
    return path.string() + " は通常のファイルではないため開けません。";
}

std::vector<RefusedInput> refusedInputs()
{
    std::vector<RefusedInput> inputs = {
        {"70 MiB file",
         [](const fs::path& path) {
             std::ofstream(path, std::ios::binary) << "[Version]\r\n";
             fs::resize_file(path, uint64_t(70) << 20);
         },
         [](const fs::path& path, const std::string& limit) {
             return path.string() + " は大きすぎるため開けません（73,400,320 バイト。読み込めるのは " +
                    limit + " バイトまで）。";
         }},
        {"3 GiB sparse file",
         [](const fs::path& path) {
             std::ofstream(path, std::ios::binary) << "";
             ASSERT_EQ(::truncate(path.c_str(), off_t(3) << 30), 0);
         },
         [](const fs::path& path, const std::string& limit) {
             return path.string() + " は大きすぎるため開けません（3,221,225,472 バイト。読み込めるのは " +
                    limit + " バイトまで）。";
         }},
        {"FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, notRegular},
        {"folder",
         [](const fs::path& path) {
             fs::create_directories(path);
             std::ofstream(path / "inside") << "kept";
         },
         notRegular},
        {"link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         notRegular},
    };
    if (::geteuid() != 0) {
        inputs.push_back({"unreadable file",
                          [](const fs::path& path) {
                              std::ofstream(path) << "[Version]\n";
                              fs::permissions(path, fs::perms::none);
                          },
                          [](const fs::path& path, const std::string&) {
                              return path.string() + " を読み込めません（アクセスが許可されていません）。";
                          }});
    } else {
        // The superuser reads any file; no one reads the first page of a
        // process's memory.
        inputs.push_back({"unreadable file",
                          [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); },
                          [](const fs::path& path, const std::string&) {
                              return path.string() + " を読み込めません（入出力エラーが起きました）。";
                          }});
    }
    return inputs;
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class FilesKeptAsFoundRunTest : public ProgramRunTest {
protected:
    // A user of its own for each case: nothing one run leaves reaches the next.
    RunResult runAs(const fs::path& home, std::vector<std::string> arguments)
    {
        auto environment = userEnvironmentWithoutDisplay();
        environment["HOME"] = home.string();
        environment["XDG_CONFIG_HOME"] = (home / "config").string();
        environment["XDG_DATA_HOME"] = (home / "data").string();
        environment["KV_REGISTRY_FILE"] = (home / "registry.txt").string();
        arguments.insert(arguments.begin(), KV_PROGRAM_PATH);
        // A run that waited on a FIFO or read a device would outlast this by far.
        return RunProgram(arguments, EnvironmentWith(environment), home / "stderr.txt",
                          std::chrono::seconds(120));
    }
};

} // namespace

// The settings file, the initial-settings file and the link file, each refused
// in every way a file can be: the run tells once of each, naming it and the
// reason, goes on with its defaults, and leaves every one of them as it was,
// to the byte, the FIFO a FIFO and the link a link.
TEST_F(FilesKeptAsFoundRunTest, SettingsInitialAndLinkFilesThatCannotBeReadAreToldOfAndLeftAsFound)
{
    const std::vector<RefusedInput> inputs = refusedInputs();
    for (size_t index = 0; index < inputs.size(); ++index) {
        const RefusedInput& input = inputs[index];
        SCOPED_TRACE(input.kind);
        const fs::path home = m_home.file("user-" + std::to_string(index));
        const fs::path userData = home / "data" / "Kalvento3";
        const fs::path registry = home / "registry.txt";
        const fs::path initial = userData / "INITIAL_FILE" / "Kalvento.ini";
        const fs::path link = userData / "KVtoZP.INI";
        fs::create_directories(initial.parent_path());
        fs::create_directories(home / "in");
        fs::create_directories(home / "out");
        for (const fs::path& file : {registry, initial, link})
            input.make(file);
        const FileIdentity before[] = {FileIdentity::Of(registry), FileIdentity::Of(initial),
                                       FileIdentity::Of(link)};

        const RunResult result =
            runAs(home, {"-RL", "-ZCGConv", "-Sd" + (home / "in").string(), "-Dd" + (home / "out").string()});
        ASSERT_TRUE(result.exited) << result.errors;
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        const std::string settingsLimit = "4,194,304";
        for (const auto& [file, limit] :
             {std::pair{registry, settingsLimit}, std::pair{initial, settingsLimit},
              std::pair{link, std::string("65,536")}})
            EXPECT_EQ(occurrences(result.errors, input.refusal(file, limit)), 1u)
                << input.refusal(file, limit) << "\n"
                << result.errors;
        EXPECT_NE(
            result.errors.find("環境設定ファイルを読み込むことができませんでした。初期値で起動します。"),
            std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("ファイルはそのまま残し、書き換えません。"), std::string::npos)
            << result.errors;

        EXPECT_TRUE(FileIdentity::Of(registry) == before[0]) << "the settings file changed";
        EXPECT_TRUE(FileIdentity::Of(initial) == before[1]) << "the initial-settings file changed";
        EXPECT_TRUE(FileIdentity::Of(link) == before[2]) << "the link file changed";
        std::error_code error;
        fs::remove_all(home, error);
    }
}

// Writes through a symbolic link replace the file the link names and keep the
// link: a drawing converted in a batch, an image exported in a batch, the
// settings written at exit, and the initial-settings file made at the first
// start when its link names no file yet. A temporary file that a killed
// write left beside a target is gone after the next write of that target.
TEST_F(FilesKeptAsFoundRunTest, WritesThroughLinksReplaceTheLinkedFilesAndKeepTheLinks)
{
    const fs::path in = m_home.file("in");
    const fs::path out = m_home.file("out");
    const fs::path real = m_home.file("real");
    for (const fs::path& folder : {in, out, real})
        fs::create_directories(folder);
    int status = -1;
    const std::string made =
        Shell::Output(std::string(KV_WRITE_PLANS_PATH) + " " + Shell::Quote(in.string()) + " p.ZCH", &status);
    ASSERT_EQ(status, 0) << made;
    std::ofstream(real / "p.ZCG") << "old drawing";
    std::ofstream(real / "p.JPG") << "old picture";
    std::ofstream(real / "registry.txt") << "";
    std::ofstream(real / "p.ZCG.tmp-Ab12Cd") << "left by a killed conversion";
    fs::create_symlink("../real/p.ZCG", out / "p.ZCG");
    fs::create_symlink("../real/p.JPG", out / "p.JPG");
    fs::create_symlink(real / "registry.txt", m_home.file("link-registry.txt"));
    const fs::path initial = m_home.file("home/data/Kalvento3/INITIAL_FILE/Kalvento.ini");
    fs::create_directories(initial.parent_path());
    fs::create_symlink(real / "Kalvento.ini", initial);

    auto environment = userEnvironmentWithoutDisplay();
    environment["XDG_DATA_HOME"] = m_home.file("home/data").string();
    environment["KV_REGISTRY_FILE"] = m_home.file("link-registry.txt").string();
    for (const char* conversion : {"/ZCGConv", "/Image"}) {
        SCOPED_TRACE(conversion);
        const RunResult result =
            RunProgram({KV_PROGRAM_PATH, conversion, "-Sd" + in.string(), "-Dd" + out.string()},
                       EnvironmentWith(environment), m_home.file("stderr.txt"), std::chrono::seconds(120));
        ASSERT_TRUE(result.exited) << result.errors;
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_NE(result.errors.find("変換 1 件、失敗 0 件、対象外 0 件"), std::string::npos)
            << result.errors;
    }
    for (const char* name : {"p.ZCG", "p.JPG"})
        EXPECT_TRUE(fs::is_symlink(out / name)) << name;
    EXPECT_EQ(Shell::Output("/usr/bin/python3 -c \"import olefile,sys; "
                            "print(olefile.OleFileIO(sys.argv[1]).exists('Contents'))\" " +
                            Shell::Quote((real / "p.ZCG").string())),
              "True\n");
    EXPECT_EQ(Shell::Output("identify -format '%m' " + Shell::Quote((real / "p.JPG").string())), "JPEG");
    EXPECT_TRUE(fs::is_symlink(m_home.file("link-registry.txt")));
    EXPECT_GT(fs::file_size(real / "registry.txt"), 0u);
    EXPECT_TRUE(fs::is_symlink(initial));
    EXPECT_GT(fs::file_size(real / "Kalvento.ini"), 0u);
    EXPECT_EQ(Shell::Output("cd " + Shell::Quote(real.string()) + " && ls"),
              "Kalvento.ini\np.JPG\np.ZCG\nregistry.txt\n");
    EXPECT_EQ(Shell::Output("cd " + Shell::Quote(out.string()) + " && ls"), "p.JPG\np.ZCG\n");
}
