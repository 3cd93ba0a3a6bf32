/*
 * Checks that cabinets can be packed and unpacked in memory, and that bad ones are refused. Round
 * trips come first, then exchange with the cabextract and gcab tools in both directions, so that
 * an error shared by the packing and unpacking code would still show. The remaining tests feed in
 * damaged cabinets and crafted ones whose headers and blocks disagree. A refusal is a
 * CFileException, and for the crafted ones it must also come without a large allocation.
 */
#include "Cabinet.h"
#include "CFileException.h"
#include "CraftedCabinet.h"
#include "LargestAllocation.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Repeats enough to compress well, yet holds zero and other control bytes. At 100,000 bytes it
// needs four blocks of at most 32,768, so block joins are covered too.
std::string SampleData()
{
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>(i % 251 < 100 ? 'a' : i % 7);
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(Cabinet, RoundTripsOneFileUnderItsName)
{
    const std::string data = SampleData();
    const std::string cabinet = Cabinet::CompressToCabinet({{"house.__d", data}});
    EXPECT_EQ(cabinet.substr(0, 4), "MSCF");
    EXPECT_LT(cabinet.size(), data.size()); // compressed
    const auto entries = Cabinet::ExtractCabinet(cabinet);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "house.__d");
    EXPECT_EQ(entries[0].bytes, data);
}

TEST(Cabinet, CarriesTheDrawingsSetIdentifierInItsHeader)
{
    const std::string cabinet = Cabinet::CompressToCabinet({{"house.__d", "plan"}});
    // The checks below index up to byte 35, so a shorter result has to stop the test here.
    ASSERT_GE(cabinet.size(), 36u);
    // After the flags: setID (little-endian 12345), then the first cabinet of the set.
    EXPECT_EQ(cabinet.substr(30, 2), std::string(2, '\0')) << "flags";
    EXPECT_EQ(static_cast<unsigned char>(cabinet[32]), 0x39);
    EXPECT_EQ(static_cast<unsigned char>(cabinet[33]), 0x30);
    EXPECT_EQ(cabinet.substr(34, 2), std::string(2, '\0')) << "iCabinet";
}

TEST(Cabinet, OutsideReadersListAndUnpackIt)
{
    TempDir temp;
    const std::string data = SampleData();
    WriteFile(temp.file("x.cab"), Cabinet::CompressToCabinet({{"Plan 1.__d", data}}));
    const std::string cab = Shell::Quote(temp.file("x.cab").string());
    EXPECT_NE(Shell::Output("cabextract -l " + cab).find("Plan 1.__d"), std::string::npos);
    EXPECT_EQ(Shell::Output("gcab -t " + cab), "Plan 1.__d\n");
    int status = -1;
    // -p sends the unpacked bytes to standard output and -q keeps messages out of them, so the
    // output can be compared with the data directly.
    const std::string unpacked = Shell::Output("cabextract -q -p " + cab, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(unpacked, data);
}

TEST(Cabinet, ReadsACabinetMadeByAnOutsideTool)
{
    TempDir temp;
    WriteFile(temp.file("inner.bin"), "made elsewhere");
    // Running inside the folder lets the tool be given a bare file name, which is the name
    // expected back. If the tool fails, the cabinet reads as empty and extraction throws.
    Shell::Output("cd " + Shell::Quote(temp.path().string()) + " && gcab -c -z made.cab inner.bin");
    std::ifstream in(temp.file("made.cab"), std::ios::binary);
    const std::string cabinet((std::istreambuf_iterator<char>(in)), {});
    const auto entries = Cabinet::ExtractCabinet(cabinet);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "inner.bin");
    EXPECT_EQ(entries[0].bytes, "made elsewhere");
}

// The names inside never become paths: a name that climbs out of a folder is
// handed back as a name and nothing is written to disk.
TEST(Cabinet, NamesStayNames)
{
    const auto entries = Cabinet::ExtractCabinet(Cabinet::CompressToCabinet({{"../../escape.__d", "x"}}));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].bytes, "x");
    EXPECT_FALSE(std::filesystem::exists("../../escape.__d"));
}

TEST(Cabinet, DamagedOrOverclaimingCabinetsAreRefused)
{
    const std::string good = Cabinet::CompressToCabinet({{"house.__d", SampleData()}});
    std::vector<std::string> damaged = {"", "MSCF", "not a cabinet at all", good.substr(0, 36),
                                        good.substr(0, good.size() / 2)};
    std::string corrupted = good;
    // The XOR is sure to change the byte but keeps the length, so the headers still agree with the
    // file and only the packed data is wrong.
    corrupted[corrupted.size() - 100] ^= 0x55; // inside the compressed data
    damaged.push_back(corrupted);
    std::string overclaiming = good;
    // The file entry's uncompressed size (after the 36-byte header and the 8-byte folder entry).
    const uint32_t huge = 0x7FFFFFFF;
    // Copies the number as it lies in memory, which gives the little-endian field the format wants
    // on a little-endian host.
    overclaiming.replace(44, 4, reinterpret_cast<const char*>(&huge), 4);
    damaged.push_back(overclaiming);
    for (const std::string& bytes : damaged)
        EXPECT_THROW(Cabinet::ExtractCabinet(bytes), CFileException) << bytes.size();
}

// What the headers announce and what the blocks unpack to are held to 64 MiB
// before anything is unpacked: a refused cabinet costs no more memory than its
// own bytes, however much it announces.
TEST(Cabinet, AnnouncedSizesAndBlockTotalsAreHeldToTheLimitBeforeUnpacking)
{
    constexpr uint32_t kLimit = 64u << 20;
    constexpr uint32_t kFullBlocks = kLimit / 32768;
    struct Case {
        const char* what;
        CraftedCabinet::Shape shape;
        bool opens;
    };
    // 2047 full blocks and 32,767 bytes make 67,108,863, one under the limit; 2048 and 1 make one
    // over. Against 40,000 announced, two full blocks give 65,536, one block and 7,233 bytes give
    // 40,001, and one block alone gives 32,768, too few.
    const Case cases[] = {
        {"a size just under the limit", {kLimit - 1, kFullBlocks - 1, 32767}, true},
        {"a size just over the limit", {kLimit + 1, kFullBlocks, 1}, false},
        {"blocks passing the announced size", {40000, 2, 0}, false},
        {"blocks passing it by one byte", {40000, 1, 40000 - 32768 + 1}, false},
        {"a file reaching past its blocks", {40000, 1, 0}, false},
        {"2 GiB announced in 65,535 blocks", {65535u * 32768, 65535, 0}, false},
        {"2 GiB announced, four blocks there", {65535u * 32768, 65535, 0, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cabinet = CraftedCabinet::Make(c.shape);
        // Created after the cabinet, so that building it does not count towards the 1 MiB checked
        // below.
        const LargestAllocation allocation;
        if (c.opens) {
            const auto entries = Cabinet::ExtractCabinet(cabinet);
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].bytes.size(), c.shape.announced);
            // npos means that no byte other than zero was found in the unpacked file.
            EXPECT_EQ(entries[0].bytes.find_first_not_of('\0'), std::string::npos);
            continue;
        }
        try {
            Cabinet::ExtractCabinet(cabinet);
            ADD_FAILURE() << "unpacked";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::invalidFile);
        }
        if (LargestAllocation::Available()) {
            EXPECT_LT(allocation.Bytes(), 1u << 20);
        }
    }
}
