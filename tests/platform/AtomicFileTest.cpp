#include "AtomicFile.h"
#include "FileSizeLimits.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
