#include "BoundedFile.h"
#include "AtomicFile.h"
#include "DiagnosticLog.h"
#include "LargestAllocation.h"
#include "OutsideInputs.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kLimit = 64 << 20;

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// Each way in is refused before a byte is read: none waits on the FIFO, none
// reads the device or the sparse file, and none allocates for them.
TEST(BoundedFile, FifoFolderDeviceAndSparseFileAreRefusedUnread)
{
    TempDir dir;
    for (const OutsideInput& input : MakeOutsideInputs(dir.path(), "plan.ZCG")) {
        const BoundedFile::Refusal expected =
            input.announcedSize ? BoundedFile::Refusal::tooLarge : BoundedFile::Refusal::notRegular;
        LargestAllocation largest;
        const BoundedFile::Reading read = BoundedFile::Read(input.path, kLimit);
        EXPECT_EQ(read.refusal, expected) << input.kind;
        EXPECT_TRUE(read.bytes.empty()) << input.kind;
        if (input.announcedSize) {
            EXPECT_EQ(read.size, input.announcedSize);
        }
        EXPECT_EQ(BoundedFile::Open(input.path, kLimit).refusal, expected) << input.kind;
        EXPECT_EQ(BoundedFile::Examine(input.path, kLimit).refusal, expected) << input.kind;
        EXPECT_EQ(AtomicFile::Read(input.path, kLimit), std::nullopt) << input.kind;
        if (LargestAllocation::Available()) {
            EXPECT_LT(largest.Bytes(), size_t(1) << 20) << input.kind;
        }
    }
}

TEST(BoundedFile, AFileUpToTheLimitIsReadWholeAndOneByteMoreIsRefused)
{
    TempDir dir;
    writeFile(dir.file("at"), std::string(1000, 'a'));
    writeFile(dir.file("over"), std::string(1001, 'b'));
    writeFile(dir.file("empty"), "");
    EXPECT_EQ(BoundedFile::Read(dir.file("at"), 1000).bytes, std::string(1000, 'a'));
    EXPECT_TRUE(BoundedFile::Read(dir.file("empty"), 1000).ok());
    const BoundedFile::Reading over = BoundedFile::Read(dir.file("over"), 1000);
    EXPECT_EQ(over.refusal, BoundedFile::Refusal::tooLarge);
    EXPECT_EQ(over.size, 1001u);
    const BoundedFile::Reading missing = BoundedFile::Read(dir.file("missing"), 1000);
    EXPECT_EQ(missing.refusal, BoundedFile::Refusal::cannotOpen);
    EXPECT_EQ(missing.error, ENOENT);
    // A kernel file tells no size and is read to its end all the same.
    const BoundedFile::Reading status = BoundedFile::Read("/proc/self/status", kLimit);
    ASSERT_TRUE(status.ok());
    EXPECT_NE(status.bytes.find("Pid:"), std::string::npos);
    // One that says nothing of its size is still held to the limit.
    EXPECT_EQ(BoundedFile::Read("/proc/self/maps", 10).refusal, BoundedFile::Refusal::tooLarge);
}

TEST(BoundedFile, TheMessagesNameTheFileAndItsSize)
{
    EXPECT_EQ(BoundedFile::RefusalMessage("/tmp/pipe.ZCG", BoundedFile::Refusal::notRegular, 0, kLimit),
              "/tmp/pipe.ZCG は通常のファイルではないため開けません。");
    EXPECT_EQ(
        BoundedFile::RefusalMessage("big.ZCG", BoundedFile::Refusal::tooLarge, kSparseFileBytes, kLimit),
        "big.ZCG は大きすぎるため開けません（3,221,225,472 バイト。読み込めるのは 67,108,864 バイトまで）。");
    EXPECT_EQ(BoundedFile::RefusalMessage("a", BoundedFile::Refusal::tooLarge, 1001, 999),
              "a は大きすぎるため開けません（1,001 バイト。読み込めるのは 999 バイトまで）。");
    EXPECT_EQ(BoundedFile::RefusalMessage("a", BoundedFile::Refusal::cannotOpen, 0, kLimit), "");
}

// A reader that passes over a file quietly still leaves a note of why.
TEST(BoundedFile, AQuietReaderNotesTheRefusalInTheLog)
{
    TempDir dir;
    const OutsideInput fifo = MakeOutsideInputs(dir.path(), "Kalvento.ini")[0];
    DiagnosticLog::Clear();
    EXPECT_EQ(AtomicFile::Read(fifo.path, kLimit), std::nullopt);
    const std::vector<std::string> log = DiagnosticLog::Recent();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(fifo.path.string() + " は通常のファイルではない"), std::string::npos) << log[0];
}
