/*
 * Checks the byte format that the archive helpers read and write: little-endian numbers, and
 * strings as a four-byte length followed by CP932 bytes. The tests store into a memory stream and
 * compare its bytes, or load from hand-made bytes and check the value, the returned byte count or
 * the cause of the exception. Damaged input is told apart by cause: badIndex for a length or tag
 * that does not fit, endOfFile for a number that is cut short. The size counters are held to the
 * same format, and the class tag counter keeps a set between calls that has to be cleared.
 */
#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemoryStream.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

template <typename Store> std::string storedBytes(Store store)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    store(archive);
    return stream.Bytes();
}

std::string le32(int32_t value)
{
    // Copies the bytes as they lie in memory, so the result is little-endian on a little-endian
    // host.
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

int causeOf(const std::string& bytes, void (*read)(CArchive&))
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    try {
        read(archive);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    // Stands for "nothing was thrown", so a read that wrongly succeeds shows up as a cause of -1.
    return -1;
}

} // namespace

TEST(ArchiveEncoding, WritesStringsWithTheirCp932Length)
{
    struct Case {
        const char* text;
        std::string bytes;
    };
    // The length counts CP932 bytes, not characters or UTF-8 bytes: 和洋室 is three characters of two
    // bytes, so 6. Strings holding zero bytes are built with an explicit size, since a plain
    // literal would end at the first zero.
    const Case cases[] = {
        {"", std::string(4, '\0')},
        {"END", le32(3) + "END"},
        {"CPolylist2F", std::string("\x0B\x00\x00\x00", 4) + "CPolylist2F"},
        {"和洋室", le32(6) + "\x98\x61\x97\x6D\x8E\xBA"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(storedBytes([&](CArchive& a) { ArchiveWriteString(a, text); }), c.bytes) << text;

        CMemoryStream stream(c.bytes);
        CArchive archive(stream, CArchive::load);
        // Filled beforehand so that the empty string case proves that a stored length of 0 clears
        // the target.
        std::string read = "unchanged";
        // The count returned includes the length prefix: "END" gives 4 + 3 = 7.
        EXPECT_EQ(ArchiveReadString(archive, read), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(read, text);
    }
}

TEST(ArchiveEncoding, RoundTripsIntegersAndDoubles)
{
    int32_t number = -358;
    uint32_t colour = 0x00C0FFEE;
    double length = 910.5;
    std::string bytes = storedBytes([&](CArchive& a) {
        ArchiveWriteLong(a, &number);
        ArchiveWriteLong(a, &colour);
        ArchiveWriteDouble(a, &length);
    });
    ASSERT_EQ(bytes.size(), 16u);
    // -358 is 0xFFFFFE9A in two's complement, which is stored lowest byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x9A\xFE\xFF\xFF", 4));

    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    int32_t n = 0;
    uint32_t c = 0;
    double d = 0;
    EXPECT_EQ(ArchiveReadLong(archive, &n), 4);
    EXPECT_EQ(ArchiveReadLong(archive, &c), 4);
    EXPECT_EQ(ArchiveReadDouble(archive, &d), 8);
    EXPECT_EQ(n, -358);
    EXPECT_EQ(c, 0x00C0FFEEu);
    EXPECT_EQ(d, 910.5);
}

TEST(ArchiveEncoding, ReadsATagOnlyWhenItsLengthMatches)
{
    {
        // 358 is not the 11 bytes of the tag, so the number itself is returned, the string is left
        // alone and the stream stays just behind the prefix. A caller can then use the number as a
        // plain value.
        CMemoryStream stream(le32(358) + "rest");
        CArchive archive(stream, CArchive::load);
        std::string out = "unchanged";
        EXPECT_EQ(ArchiveReadStringIfLength(archive, out, "TAG_LZHFILE"), 358);
        EXPECT_EQ(out, "unchanged");
        EXPECT_EQ(stream.Position(), 4u);
    }
    {
        CMemoryStream stream(le32(11) + "TAG_LZHFILE");
        CArchive archive(stream, CArchive::load);
        std::string out;
        // On a match the result is the byte count, 4 + 11 = 15, and no longer the length that was
        // read.
        EXPECT_EQ(ArchiveReadStringIfLength(archive, out, "TAG_LZHFILE"), 15);
        EXPECT_EQ(out, "TAG_LZHFILE");
    }
}

TEST(ArchiveEncoding, ATagMismatchRaisesBadIndexNamingTheExpectedTag)
{
    // Near misses: a different letter case, a trailing blank and an empty tag. The comparison has
    // to be exact.
    for (std::string found : {"CPolyList2F", "CPolylist2F ", ""}) {
        CMemoryStream stream(storedBytes([&](CArchive& a) { ArchiveWriteString(a, found); }));
        CArchive archive(stream, CArchive::load);
        try {
            ArchiveCheckTag(archive, "CPolylist2F");
            // Records the failure without leaving the loop, so the remaining tags are still tried.
            ADD_FAILURE() << found;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            // The exception's file name field carries the expected tag, which tells the reader of
            // the error which record was due.
            EXPECT_EQ(e.m_strFileName, "CPolylist2F");
        }
    }
}

TEST(ArchiveEncoding, AWrongEndNamesTheRecord)
{
    // The blank makes the end mark four bytes long. The error names the record passed in, not the
    // word "END".
    CMemoryStream stream(storedBytes([](CArchive& a) { ArchiveWriteString(a, "END "); }));
    CArchive archive(stream, CArchive::load);
    try {
        ArchiveCheckEnd(archive, "CFloor");
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(e.m_strFileName, "CFloor");
    }
}

TEST(ArchiveEncoding, DamagedInputRaisesWithoutAllocating)
{
    auto readString = [](CArchive& a) {
        std::string s;
        ArchiveReadString(a, s);
    };
    auto readLong = [](CArchive& a) {
        int32_t v;
        ArchiveReadLong(a, &v);
    };
    auto readDouble = [](CArchive& a) {
        double v;
        ArchiveReadDouble(a, &v);
    };
    // A length is checked against what the stream still holds: -1 is negative, and both INT32_MAX
    // and 5 exceed the 3 bytes that follow.
    EXPECT_EQ(causeOf(le32(-1), readString), CArchiveException::badIndex);
    EXPECT_EQ(causeOf(le32(INT32_MAX) + "abc", readString), CArchiveException::badIndex);
    EXPECT_EQ(causeOf(le32(5) + "abc", readString), CArchiveException::badIndex);
    // Here the length prefix itself is cut short, so the cause is endOfFile and not badIndex.
    EXPECT_EQ(causeOf(std::string("\x05\x00", 2), readString), CArchiveException::endOfFile);
    EXPECT_EQ(causeOf(std::string("\x01\x02\x03", 3), readLong), CArchiveException::endOfFile);
    EXPECT_EQ(causeOf(std::string(), readLong), CArchiveException::endOfFile);
    EXPECT_EQ(causeOf(std::string(7, '\0'), readDouble), CArchiveException::endOfFile);
}

// A string whose bytes are no CP932 text is read and written back unchanged.
TEST(ArchiveEncoding, StringBytesThatAreNoCharacterAreKept)
{
    // In CP932, 0x81 opens a two-byte character whose second byte is 0x40 or higher, so 0x20
    // cannot complete it.
    const std::string bytes = le32(3) + "\x81\x20\xFE";
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    std::string text;
    ArchiveReadString(archive, text);
    EXPECT_EQ(storedBytes([&](CArchive& a) { ArchiveWriteString(a, text); }), bytes);
}

TEST(ArchiveEncoding, AStringReadAtTheEndOfTheStreamDeliversNothing)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::load);
    std::string out = "unchanged";
    // An empty stream is not an error for a string, unlike for a number: the count is 0 and the
    // target keeps its old text.
    EXPECT_EQ(ArchiveReadString(archive, out), 0);
    EXPECT_EQ(out, "unchanged");
}

TEST(ArchiveEncoding, SizeCountersMatchTheBytesWritten)
{
    int count = 0;
    AddStringSize(count, "CPolylist2F");
    AddLongSize(count);
    for (int i = 0; i < 2; ++i) {
        AddDoubleSize(count);
        AddDoubleSize(count);
    }
    AddStringSize(count, "END");
    // The tag takes 4 + 11, the long 4 and "END" 4 + 3, together 26; two rounds of two doubles add
    // 16 each, for 58 in all.
    EXPECT_EQ(count, 26 + 16 * 2);

    int japanese = 0;
    EXPECT_EQ(AddStringSize(japanese, "和室"), 8);
}

TEST(ArchiveEncoding, ClassTagsCountInFullOnlyOncePerClear)
{
    // The set of names already counted outlives a single count, so it is emptied first to be
    // independent of earlier use.
    ClearClassTagSet();
    int count = 0;
    // A first use costs 6 bytes plus the 7 letters of the name, 13. A repeat costs 2, giving 15,
    // and another class costs its full 13 again, giving 28.
    EXPECT_EQ(AddClassTagSize(count, "CRoomEx"), 13);
    EXPECT_EQ(AddClassTagSize(count, "CRoomEx"), 15);
    EXPECT_EQ(AddClassTagSize(count, "CWallEx"), 28);
    ClearClassTagSet();
    count = 0;
    EXPECT_EQ(AddClassTagSize(count, "CRoomEx"), 13);
}
