#include "AtomicFile.h"
#include "FileSizeLimits.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    TempDir dir;
    fs::path file = dir.file("settings.ini");
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(AtomicFile::Write(file, std::string("second\0with zero", 16)));
    EXPECT_EQ(AtomicFile::Read(file, kMaxSettingsFileBytes), std::string("second\0with zero", 16));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AFailedWriteKeepsNothingHalfDone)
{
    TempDir dir;
    EXPECT_FALSE(AtomicFile::Write(dir.file("missing") / "file", "x"));
    EXPECT_FALSE(AtomicFile::Read(dir.file("missing") / "file", kMaxSettingsFileBytes));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

// Files that tell their size are read in one piece; those that tell none (a
// kernel's status file) byte by byte; an empty one and a missing one differ.
TEST(AtomicFile, ReadsLargeEmptyAndSizelessFilesWhole)
{
    TempDir dir;
    std::string large(3 << 20, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 + i / 4096);
    ASSERT_TRUE(AtomicFile::Write(dir.file("large.zcg"), large));
    EXPECT_EQ(AtomicFile::Read(dir.file("large.zcg"), kMaxSettingsFileBytes), large);
    ASSERT_TRUE(AtomicFile::Write(dir.file("empty"), ""));
    EXPECT_EQ(AtomicFile::Read(dir.file("empty"), kMaxSettingsFileBytes), std::string());
    EXPECT_EQ(AtomicFile::Read(dir.file("missing"), kMaxSettingsFileBytes), std::nullopt);
    const std::optional<std::string> status = AtomicFile::Read("/proc/self/status", kMaxSettingsFileBytes);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Pid:"), std::string::npos);
}

TEST(AtomicFile, AFolderReadsAsNoFile)
{
    TempDir dir;
    EXPECT_EQ(AtomicFile::Read(dir.path(), kMaxSettingsFileBytes), std::nullopt);
}

namespace {

std::string linkTargetOf(const fs::path& link)
{
    return fs::read_symlink(link).string();
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A write through a link replaces the file the link names and keeps the link:
// relative and absolute links, a chain of them, and one whose file is not
// there yet. The temporary file lies beside the file written, never beside
// the link.
TEST(AtomicFile, AWriteThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    struct Case {
        const char* name;
        std::string linkText; // relative to the link's folder, or absolute
        bool targetExists;
    };
    TempDir dir;
    fs::create_directories(dir.file("links"));
    fs::create_directories(dir.file("real"));
    const std::vector<Case> cases = {
        {"relative", "../real/relative.ZCG", true},
        {"absolute", dir.file("real/absolute.ZCG").string(), true},
        {"dangling", "../real/dangling.ZCG", false},
        {"chain", "chain-step.ZCG", true},
    };
    fs::create_symlink("../real/chain.ZCG", dir.file("links/chain-step.ZCG"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = dir.file("links") / (std::string(c.name) + ".ZCG");
        const fs::path real = dir.file("real") / (std::string(c.name) + ".ZCG");
        if (c.targetExists) {
            ASSERT_TRUE(AtomicFile::Write(real, "old bytes"));
            ::chmod(real.c_str(), 0640);
        }
        fs::create_symlink(c.linkText, link);

        ASSERT_TRUE(AtomicFile::Write(link, "new bytes")) << AtomicFile::FailureReason();
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(linkTargetOf(link), c.linkText);
        EXPECT_EQ(AtomicFile::Read(real, kMaxSettingsFileBytes), "new bytes");
        if (c.targetExists) {
            EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        EXPECT_EQ(AtomicFile::ResolvedTarget(link), real.lexically_normal());
    }
    EXPECT_EQ(namesIn(dir.file("links")),
              (std::vector<std::string>{"absolute.ZCG", "chain-step.ZCG", "chain.ZCG", "dangling.ZCG",
                                        "relative.ZCG"}));
    EXPECT_EQ(namesIn(dir.file("real")),
              (std::vector<std::string>{"absolute.ZCG", "chain.ZCG", "dangling.ZCG", "relative.ZCG"}));
}

// Only a regular file is ever replaced: a folder, a FIFO, a device reached
// through a link and a loop of links stay as they are, and the reason is told.
TEST(AtomicFile, AnythingButARegularFileIsNeverReplaced)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    fs::create_directories(dir.file("folder/inside"));
    fs::create_symlink("/dev/null", dir.file("null"));
    fs::create_symlink("loop-b", dir.file("loop-a"));
    fs::create_symlink("loop-a", dir.file("loop-b"));
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"fifo", "通常のファイルではないため書き込めません"},
                          Case{"folder", "通常のファイルではないため書き込めません"},
                          Case{"null", "通常のファイルではないため書き込めません"},
                          Case{"loop-a", "シンボリックリンクが循環しています"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AtomicFile::Write(dir.file(c.name), "bytes"));
        EXPECT_EQ(AtomicFile::FailureReason(), c.reason);
    }
    struct stat status {};
    EXPECT_EQ(::lstat(dir.file("fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(fs::is_directory(dir.file("folder/inside")));
    EXPECT_EQ(linkTargetOf(dir.file("null")), "/dev/null");
    EXPECT_EQ(linkTargetOf(dir.file("loop-a")), "loop-b");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"fifo", "folder", "loop-a", "loop-b", "null"}));
}

// A write killed half way leaves its temporary file; the next write of the
// same file removes it, and nothing else: not the temporary file of a write
// still going on (it holds a lock), not one of another file, not a file that
// only looks like one.
TEST(AtomicFile, TheNextWriteRemovesWhatAKilledWriteLeft)
{
    TempDir dir;
    const fs::path file = dir.file("plan.ZCG");
    ASSERT_TRUE(AtomicFile::Write(file, "saved"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile::Replacement replacement(file);
        replacement.Append(std::string(1 << 20, 'x'));
        std::fflush(replacement.Stream());
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = namesIn(dir.path());
    ASSERT_EQ(left.size(), 2u);
    const std::string abandoned = left[1];
    EXPECT_EQ(abandoned.rfind("plan.ZCG.tmp-", 0), 0u) << abandoned;
    EXPECT_EQ(AtomicFile::Read(file, kMaxSettingsFileBytes), "saved");

    std::ofstream(dir.file("other.ZCG.tmp-Ab12Cd")) << "another file's";
    std::ofstream(dir.file("plan.ZCG.tmp-Ab12Cd.bak")) << "not ours";
    std::ofstream(dir.file("plan.ZCG.tmp-Ab12")) << "not ours";
    const fs::path live = dir.file("plan.ZCG.tmp-LiVe99");
    std::ofstream(live) << "a write going on";
    const int held = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(AtomicFile::Write(file, "saved again"));
    ::close(held);
    EXPECT_EQ(AtomicFile::Read(file, kMaxSettingsFileBytes), "saved again");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"other.ZCG.tmp-Ab12Cd", "plan.ZCG", "plan.ZCG.tmp-Ab12",
                                        "plan.ZCG.tmp-Ab12Cd.bak", "plan.ZCG.tmp-LiVe99"}));
}

// A settings file the program could not read is kept as it was for the rest
// of the run: no write replaces it and no removal deletes it, and the user is
// told once which file and why. A missing file is made as usual.
TEST(AtomicFile, AFileRefusedOnReadingIsKeptAsFound)
{
    TempDir dir;
    const fs::path large = dir.file("large/registry");
    fs::create_directories(large.parent_path());
    std::ofstream(large) << "head";
    fs::resize_file(large, uint64_t(70) << 20);
    const fs::path fifo = dir.file("fifo/registry");
    fs::create_directories(fifo.parent_path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path missing = dir.file("missing/registry");
    fs::create_directories(missing.parent_path());

    EXPECT_FALSE(AtomicFile::ReadToRewrite(large, kMaxSettingsFileBytes));
    EXPECT_FALSE(AtomicFile::ReadToRewrite(large, kMaxSettingsFileBytes));
    EXPECT_FALSE(AtomicFile::ReadToRewrite(fifo, kMaxSettingsFileBytes));
    EXPECT_FALSE(AtomicFile::ReadToRewrite(missing, kMaxSettingsFileBytes));
    EXPECT_EQ(
        AtomicFile::TakeRefusalNotes(),
        (std::vector<std::string>{
            large.string() +
                " は大きすぎるため開けません（73,400,320 バイト。読み込めるのは 4,194,304 バイトまで）。",
            fifo.string() + " は通常のファイルではないため開けません。"}));
    EXPECT_TRUE(AtomicFile::TakeRefusalNotes().empty());

    EXPECT_FALSE(AtomicFile::Write(large, "defaults"));
    EXPECT_EQ(AtomicFile::FailureReason(), "読み込めなかったファイルのため、書き換えずに残します");
    EXPECT_FALSE(AtomicFile::Remove(large));
    EXPECT_EQ(fs::file_size(large), uint64_t(70) << 20);
    EXPECT_EQ(AtomicFile::Read(large, uint64_t(80) << 20)->substr(0, 5), std::string("head\0", 5));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(AtomicFile::Write(missing, "defaults"));
    EXPECT_TRUE(AtomicFile::Remove(missing));
}
