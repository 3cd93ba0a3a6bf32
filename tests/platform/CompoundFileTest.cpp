#include "CCompoundFile.h"
#include "CFileException.h"
#include "DiagnosticLog.h"
#include "FileSizeLimit.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

CStorageEntry Stream(const std::string& name, const std::string& bytes)
{
    CStorageEntry entry;
    entry.name = name;
    entry.bytes = bytes;
    return entry;
}

// A drawing's file with an embedded object's storage beside "Contents".
CCompoundFile FileWithEmbeddedStorage()
{
    CCompoundFile file;
    file.SetStream("Contents", std::string("\x66\x01\x00\x00plan", 8));
    CStorageEntry storage;
    storage.name = "Embedding 1";
    storage.isStorage = true;
    storage.classId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    storage.children.push_back(Stream("\x01Ole", std::string(20, '\x07')));
    storage.children.push_back(Stream("CONTENTS", std::string(5000, 'x'))); // beyond the small-stream limit
    file.Root().children.push_back(storage);
    return file;
}

void ExpectSameTree(const CStorageEntry& a, const CStorageEntry& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.isStorage, b.isStorage);
    EXPECT_EQ(a.bytes, b.bytes) << a.name;
    if (a.isStorage) {
        EXPECT_EQ(a.classId, b.classId) << a.name;
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << a.name;
    for (size_t i = 0; i < a.children.size(); ++i)
        ExpectSameTree(a.children[i], b.children[i]);
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(CompoundFile, KeepsEveryStreamAndStorageAsRead)
{
    const CCompoundFile written = FileWithEmbeddedStorage();
    const CCompoundFile read = CCompoundFile::FromBytes(written.ToBytes());
    EXPECT_TRUE(read.WasCompound());
    ExpectSameTree(written.Root(), read.Root());
}

TEST(CompoundFile, FindsStreamsWithoutRegardToCase)
{
    CCompoundFile file = CCompoundFile::FromBytes(FileWithEmbeddedStorage().ToBytes());
    ASSERT_NE(file.FindStream("CONTENTS"), nullptr);
    EXPECT_EQ(file.FindStream("contents")->substr(4), "plan");
    file.SetStream("CoNtEnTs", "new");
    EXPECT_EQ(*file.FindStream("Contents"), "new");
    EXPECT_EQ(file.Root().children.size(), 2u);         // replaced, not added
    EXPECT_EQ(file.FindStream("Embedding 1"), nullptr); // a storage is no stream
}

TEST(CompoundFile, PlainFileBecomesContents)
{
    const std::string plain("\x66\x01\x00\x00rest", 8);
    const CCompoundFile file = CCompoundFile::FromBytes(plain);
    EXPECT_FALSE(file.WasCompound());
    ASSERT_NE(file.FindStream("Contents"), nullptr);
    EXPECT_EQ(*file.FindStream("Contents"), plain);
}

TEST(CompoundFile, OutsideReaderSeesTheStreams)
{
    TempDir temp;
    const auto path = temp.file("drawing.ZCG");
    FileWithEmbeddedStorage().WriteFile(path.string());
    const std::string script = "import olefile,sys\n"
                               "o=olefile.OleFileIO(sys.argv[1])\n"
                               "print(sorted('/'.join(e) for e in o.listdir()))\n"
                               "print(o.openstream('Contents').read()[:4].hex())\n"
                               "print(len(o.openstream('Embedding 1/CONTENTS').read()))\n";
    const std::string output =
        Shell::Output("/usr/bin/python3 -c " + Shell::Quote(script) + " " + Shell::Quote(path.string()));
    EXPECT_EQ(output, "['Contents', 'Embedding 1/\\x01Ole', 'Embedding 1/CONTENTS']\n66010000\n5000\n");
}

// The compound-file library's warnings about the damage (some of them from no
// log domain of its own) go to the program's log, not to the terminal.
TEST(CompoundFile, DamagedFilesAreRefusedWithAFileError)
{
    const std::string good = FileWithEmbeddedStorage().ToBytes();
    DiagnosticLog::Clear();
    testing::internal::CaptureStderr();
    for (size_t length : {size_t(8), size_t(100), size_t(512), good.size() / 2, good.size() - 1}) {
        std::string damaged = good.substr(0, length);
        try {
            CCompoundFile read = CCompoundFile::FromBytes(damaged, "cut");
            // A cut that keeps every sector the streams use may still read; then nothing was lost.
            ExpectSameTree(FileWithEmbeddedStorage().Root(), read.Root());
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_strFileName, "cut");
        }
    }
    std::string scrambled = good;
    for (size_t i = 0x30; i < 0x50; ++i)
        scrambled[i] = '\xFF'; // the header's sector counts and chain starts
    EXPECT_THROW(CCompoundFile::FromBytes(scrambled), CFileException);
    // A small stream that claims more bytes than its chain of small blocks holds.
    std::string overlong = good;
    const std::string name("C\0o\0n\0t\0e\0n\0t\0s\0", 16);
    const size_t entry = overlong.find(name);
    ASSERT_NE(entry, std::string::npos);
    overlong.replace(entry + 0x78, 4, "\xA0\x0F\0\0", 4); // 4,000 bytes, still small
    EXPECT_THROW(CCompoundFile::FromBytes(overlong), CFileException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::string> log = DiagnosticLog::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& entry) {
        return entry.find("Unable to get child") != std::string::npos;
    })) << testing::PrintToString(log);
}

// A root entry with a sibling is damage that the compound-file library would
// read into entries nothing frees (the sanitizer build reports the leak); it
// is refused first. The library's own complaints about damage never reach the
// terminal: the exception reports it.
TEST(CompoundFile, RootWithSiblingsIsRefusedAndTheLibraryStaysQuiet)
{
    const std::string good = FileWithEmbeddedStorage().ToBytes();
    const uint32_t directorySector = static_cast<uint8_t>(good[0x30]) | static_cast<uint8_t>(good[0x31]) << 8;
    const size_t root = 512 + directorySector * 512;
    for (size_t sibling : {root + 0x44, root + 0x48}) {
        std::string damaged = good;
        damaged[sibling] = 1;
        damaged.replace(sibling + 1, 3, 3, '\0');
        EXPECT_THROW(CCompoundFile::FromBytes(damaged, "sibling"), CFileException);
    }
    std::string badTable = good;
    badTable.replace(0x4C, 4, "\x10\x27\0\0", 4); // the first allocation sector lies beyond the file
    testing::internal::CaptureStderr();
    EXPECT_THROW(CCompoundFile::FromBytes(badTable, "table"), CFileException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CompoundFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    TempDir temp;
    EXPECT_THROW(FileWithEmbeddedStorage().WriteFile((temp.path() / "missing" / "drawing.ZCG").string()),
                 CFileException);

    // A full disk, which stops the superuser too: files may not grow beyond 1000 bytes.
    const auto path = temp.file("drawing.ZCG");
    std::ofstream(path, std::ios::binary) << "old drawing";
    {
        FileSizeLimit limit(1000);
        EXPECT_THROW(FileWithEmbeddedStorage().WriteFile(path.string()), CFileException);
    }
    EXPECT_EQ(ReadAll(path), "old drawing");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}
