/*
 * Checks a room finish record mainly through its archive bytes: a test sets fields, then compares
 * the getters or the output of StoreRecord with known values. The stored form is a length-prefixed
 * name, 26 four-byte values and an end tag. Copying and loading are judged by storing both records
 * again and comparing the two strings.
 */
#include "CRoomFinish.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

TEST(CRoomFinish, NewRecordStoresItsDefaultsIn126Bytes)
{
    // The values stand in stored order, and the field indices of the next test count along this
    // list. The size is 15 bytes for the name (4 of length, 11 letters), 26 × 4 = 104 for the
    // values and 7 for END: 126.
    const int32_t defaults[] = {0,      2000,   100,    40,     900,    100,    261889, 133376, 261893,
                                133376, 261891, 133403, 261897, 133401, 261892, 132367, 0,      2400,
                                146178, 208656, 143120, 208656, 141888, 207424, 261896, 132367};
    std::string expected = Text("CRoomFinish");
    for (int32_t value : defaults)
        expected += Long(value);
    expected += Text("END");

    CRoomFinish finish;
    std::string bytes = StoreRecord(finish);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 126u);
    EXPECT_EQ(finish.GetArchiveSize(), 126);
}

TEST(CRoomFinish, AccessorsReachTheirFields)
{
    CRoomFinish finish;
    EXPECT_EQ(finish.GetDimension1(), 2000);
    EXPECT_EQ(finish.GetDimension5(), 100);
    EXPECT_EQ(finish.GetFloorLevel(), 0);
    EXPECT_EQ(finish.GetHeight(), 2400);
    EXPECT_EQ(finish.GetCode1(0), 0x3FF01);
    EXPECT_EQ(finish.GetCode5(1), 0x2050F);
    EXPECT_EQ(finish.GetCode6(0), 0x23B02);
    EXPECT_EQ(finish.GetCode9(1), 0x2050F);

    finish.SetDimension3(55);
    finish.SetFloorLevel(-150);
    finish.SetHeight(2700);
    finish.SetCode4(1, 0x20001);
    finish.SetCode7(0, 0x22222);
    // Indices outside a pair touch nothing.
    finish.SetCode9(2, 1);
    EXPECT_EQ(finish.GetCode9(-1), 0);

    std::string bytes = StoreRecord(finish);
    auto field = [&](int i) {
        int32_t value;
        // The values start at byte 15, which is not a multiple of four, so memcpy avoids an
        // unaligned read.
        std::memcpy(&value, bytes.data() + 15 + 4 * i, 4);
        return value;
    };
    EXPECT_EQ(field(3), 55);
    EXPECT_EQ(field(13), 0x20001);
    EXPECT_EQ(field(16), -150);
    EXPECT_EQ(field(17), 2700);
    EXPECT_EQ(field(20), 0x22222);
    EXPECT_EQ(field(25), 132367);
}

TEST(CRoomFinish, SwitchesChangeOnlyTheirOwnBit)
{
    CRoomFinish finish;
    finish.SetFlags(0x2);
    finish.SetSwitch5(1);
    EXPECT_EQ(finish.GetFlags(), 0x10002);
    // A switch getter returns its masked bit, not 0 or 1.
    EXPECT_EQ(finish.IsSwitch5(), 0x10000);
    EXPECT_EQ(finish.IsExterior(), 0x2);

    // A nonzero argument counts as on: 7 sets bit 0x1 alone and leaves 0x2 and 0x4 as they are.
    finish.SetSwitch1(7);
    finish.SetSwitch8(1);
    finish.SetExterior(0);
    EXPECT_EQ(finish.GetFlags(), 0x10010001);
    EXPECT_EQ(finish.IsSwitch8(), 0x10000000);
    EXPECT_EQ(finish.IsSwitch2(), 0);

    finish.SetSwitch5(0);
    EXPECT_EQ(finish.GetFlags(), 0x10000001);
}

TEST(CRoomFinish, CopyAndLoadTakeAllFields)
{
    CRoomFinish source;
    source.SetFlags(0x1111);
    source.SetDimension2(7);
    source.SetCode3(0, 9);
    source.SetCode8(1, 11);

    CRoomFinish copy;
    copy.Copy(source);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));

    CRoomFinish loaded;
    EXPECT_EQ(LoadRecord(loaded, StoreRecord(source)), 0u);
    EXPECT_EQ(StoreRecord(loaded), StoreRecord(source));
}

TEST(CRoomFinish, WrongTagsFailNamingTheRecord)
{
    CRoomFinish finish;
    std::string bytes = StoreRecord(finish);
    // Both damaged records keep the original length, so the failure comes from comparing the tag,
    // not from running out of bytes.
    std::string wrongEnd = bytes.substr(0, bytes.size() - 3) + "End";
    std::string wrongTag = Text("CRoomFinisH") + bytes.substr(15);
    for (const std::string& damaged : {wrongEnd, wrongTag}) {
        CRoomFinish loaded;
        CArchiveException failure = LoadFailure(loaded, damaged);
        EXPECT_EQ(failure.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(failure.m_strFileName, "CRoomFinish");
    }
}
