#include "AtomicFile.h"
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
    EXPECT_EQ(AtomicFile::Read(file), std::string("second\0with zero", 16));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AFailedWriteKeepsNothingHalfDone)
{
    TempDir dir;
    EXPECT_FALSE(AtomicFile::Write(dir.file("missing") / "file", "x"));
    EXPECT_FALSE(AtomicFile::Read(dir.file("missing") / "file"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}
