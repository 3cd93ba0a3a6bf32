/*
 * Tests the two outer forms of CRoomData: the comma-separated start-up line, read by ParseLine and
 * written by FormatLine, and the archive record, which ends in a nested CRoomFinish. The line is
 * read in groups, and the fields of a group that does not match keep their defaults. Older archive
 * formats are imitated by building or cutting record bytes by hand and loading them over a filled
 * object, which shows what the loader leaves alone. The last tests cover copying and the fonts
 * made from the label fields.
 */
#include "CRoomData.h"
#include "CFontData.h"
#include "CViewTransform.h"
#include "Cp932.h"
#include "LOGFONT.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Nine hexadecimal codes each, with a closing comma so that the next group can be appended
// directly.
const std::string kOglCodes = "3ff01,3ff05,3ff03,3ff09,3ff04,23b02,22f10,22a40,3ff08,";
const std::string kRenCodes = "20900,20900,2091b,20919,2050f,32f10,32f10,32a40,2050f,";

CRoomData parsed(const std::string& line)
{
    CRoomData type;
    type.ParseLine(line);
    return type;
}

// A type with every field away from its default.
CRoomData sampleType()
{
    CRoomData type;
    type.Bold = type.Italic = type.Reverse = type.BoxFrame = 1;
    type.FaceName = "ＭＳ 明朝";
    type.Name = "和室";
    type.UserName = "和室１";
    type.RoomColor = 0x00E0F0FF;
    type.TextColor = 0x00000080;
    type.TextFrmColor = 0x00FF0000;
    type.SheetViewOnOff = 1;
    type.Reserved = 9;
    type.TextHeight = 300.0;
    type.TextWidth = 150.0;
    type.SetLabelOffset(0.25, -0.125);
    type.AutoJyousuu = 3;
    type.Vertical = 1;
    type.Pattern.Vertical = 1;
    type.Pattern.Kind = 2;
    type.Pattern.LineWidth = 3;
    type.Pattern.LineType = 4;
    type.Pattern.LineColor = 0x123456;
    type.Pattern.PitchY = 303.0;
    type.Pattern.PitchX = 910.0;
    type.Pattern.Shown = 1;
    type.Pattern.DrawArea = 2;
    type.Pattern.DrawWidth = 1;
    type.Pattern.DrawBorder = 1;
    // Zero is the value away from the default here, since a fresh type has this switch at 1.
    type.RoomNameOnOff = 0;
    type.ClosetOnOff = 1;
    type.RoomXOnOff = 1;
    type.SetSwitch3(1);
    type.SetHeight(2600);
    return type;
}

} // namespace

TEST(CRoomData, StartUpLineSetsEveryGroup)
{
    // The order is name, eight flags, seven sizes, two sets of nine codes, font name, two colours
    // as red, green, blue, then the optional label fields.
    CRoomData type = parsed("洋室,1,0,1,0,1,1,1,1,2100,105,45,850,60,-50,2450," + kOglCodes + kRenCodes +
                            "ＭＳ ゴシック,255,250,240,16,32,48,1,1,400,250,洋室Ａ");
    EXPECT_EQ(type.Name, "洋室");
    EXPECT_EQ(type.GetFlags(), 0x11110101);
    EXPECT_EQ(type.GetDimension1(), 2100);
    EXPECT_EQ(type.GetDimension5(), 60);
    EXPECT_EQ(type.GetFloorLevel(), -50);
    EXPECT_EQ(type.GetHeight(), 2450);
    EXPECT_EQ(type.GetCode1(0), 0x3FF01);
    EXPECT_EQ(type.GetCode6(0), 0x23B02);
    EXPECT_EQ(type.GetCode3(1), 0x2091B);
    EXPECT_EQ(type.GetCode9(1), 0x2050F);
    EXPECT_EQ(type.FaceName, "ＭＳ ゴシック");
    // Red goes into the lowest byte: 255,250,240 becomes 0x00F0FAFF.
    EXPECT_EQ(type.RoomColor, 0x00F0FAFFu);
    EXPECT_EQ(type.TextColor, 0x00302010u);
    EXPECT_EQ(type.Reverse, 1);
    EXPECT_EQ(type.BoxFrame, 1);
    EXPECT_EQ(type.TextHeight, 400.0);
    EXPECT_EQ(type.TextWidth, 250.0);
    EXPECT_EQ(type.UserName, "洋室Ａ");
    EXPECT_EQ(type.RoomNameOnOff, 1);
}

TEST(CRoomData, GroupsThatEndTheLineOrDoNotMatchAreNotApplied)
{
    CRoomData defaults;
    // The sizes end the line: they and everything after stay at their defaults.
    CRoomData sizesLast = parsed("洋室,1,0,1,0,1,1,1,1,2100,105,45,850,60,-50,2450,");
    EXPECT_EQ(sizesLast.Name, "洋室");
    EXPECT_EQ(sizesLast.GetFlags(), 0x11110101);
    // The comma after 2450 does not count as something following, so the 2100 is not applied.
    EXPECT_EQ(sizesLast.GetDimension1(), defaults.GetDimension1());
    EXPECT_EQ(sizesLast.GetHeight(), defaults.GetHeight());

    // Without a name nothing later can match.
    CRoomData noName = parsed(",1,1,1,1,1,1,1,1,2100,105,45,850,60,-50,2450," + kOglCodes + kRenCodes +
                              "ＭＳ ゴシック,1,2,3,4,5,6");
    EXPECT_EQ(noName.Name, "");
    EXPECT_EQ(noName.GetFlags(), 0);
    EXPECT_EQ(noName.FaceName, "");

    // A broken size group is skipped; the codes are then read from where it began.
    CRoomData brokenSizes = parsed("和室,0,0,0,0,0,0,0,0," + kOglCodes + kRenCodes + "ＭＳ 明朝,1,2,3,4,5,6");
    EXPECT_EQ(brokenSizes.GetDimension1(), defaults.GetDimension1());
    // 3ff01 starts with a digit but is no decimal number, so the sizes fail on their first field;
    // reading resumes at that field, not behind it, or the codes would shift by one.
    EXPECT_EQ(brokenSizes.GetCode1(0), 0x3FF01);
    EXPECT_EQ(brokenSizes.GetCode1(1), 0x20900);
    EXPECT_EQ(brokenSizes.FaceName, "ＭＳ 明朝");

    CRoomData empty = parsed("");
    EXPECT_EQ(StoreRecord(empty), StoreRecord(defaults));
}

TEST(CRoomData, LabelGroupForms)
{
    const std::string head = "洋室,0,0,0,0,0,0,0,0,2000,100,40,900,100,0,2400," + kOglCodes + kRenCodes;
    struct Case {
        const char* label;
        COLORREF room;
        COLORREF text;
        const char* userName;
        int nameShown;
        double height;
    };
    // A closing _ clears the user name and hides the name, while a line without a user name takes
    // the type name. Colour parts keep their low byte, so 511,0,256 becomes 255,0,0. With five
    // colour numbers instead of six the whole group is dropped and the height stays at 360.
    const Case cases[] = {
        {"ＭＳ ゴシック,255,255,255,0,0,0,_", 0xFFFFFF, 0, "", 0, 360.0},
        {"ＭＳ ゴシック,255,255,255,0,0,0", 0xFFFFFF, 0, "洋室", 1, 360.0},
        {"ＭＳ ゴシック,511,0,256,1,2,3,0,0,500,300", 0x0000FF, 0x030201, "洋室", 1, 500.0},
        {"ＭＳ ゴシック,1,2,3,4,5,6,0,0,500,300,_", 0x030201, 0x060504, "", 0, 500.0},
        {"ＭＳ ゴシック,1,2,3,4,5", 0, 0, "", 1, 360.0},
    };
    for (const Case& c : cases) {
        CRoomData type = parsed(head + c.label);
        EXPECT_EQ(type.RoomColor, c.room) << c.label;
        EXPECT_EQ(type.TextColor, c.text) << c.label;
        EXPECT_EQ(type.UserName, c.userName) << c.label;
        EXPECT_EQ(type.RoomNameOnOff, c.nameShown) << c.label;
        EXPECT_EQ(type.TextHeight, c.height) << c.label;
    }
}

TEST(CRoomData, ConcreteShellAndLongFaceNames)
{
    // This type name overrides the label text: 躯体 at the end of the line is ignored and the name
    // hidden.
    CRoomData shell = parsed("ＲＣ躯体,0,0,0,0,0,0,0,0,2000,100,40,900,100,0,2400," + kOglCodes + kRenCodes +
                             "ＭＳ ゴシック,0,0,0,0,0,0,0,0,360,200,躯体");
    EXPECT_EQ(shell.UserName, "");
    EXPECT_EQ(shell.RoomNameOnOff, 0);

    // Twenty double-byte characters cut at 31 bytes keep fifteen whole ones.
    std::string longFace;
    for (int i = 0; i < 20; ++i)
        longFace += "あ";
    // Each character takes two bytes in CP932 and three in UTF-8, so 31 bytes would split the
    // sixteenth; 30 bytes remain, which are 15 * 3 = 45 in the UTF-8 string. Sizes and codes are
    // absent and skipped.
    CRoomData type = parsed("洋室,0,0,0,0,0,0,0,0," + longFace + ",1,2,3,4,5,6");
    EXPECT_EQ(Cp932::ByteLength(type.FaceName), 30u);
    EXPECT_EQ(type.FaceName, longFace.substr(0, 15 * 3));
}

TEST(CRoomData, FormattedLineParsesBackToTheSameType)
{
    CRoomData source = parsed("納戸,1,1,0,0,1,0,0,1,1800,90,30,800,75,10,2300," + kOglCodes + kRenCodes +
                              "ＭＳ Ｐゴシック,200,100,50,1,2,3");
    std::string line;
    source.FormatLine(line);
    EXPECT_EQ(line, "納戸,1,1,0,0,1,0,0,1,1800,90,30,800,75,10,2300," + kOglCodes + kRenCodes +
                        "ＭＳ Ｐゴシック,200,100,50,1,2,3");
}

TEST(CRoomData, RecordReadsBackByteIdenticalAndCountsItsSize)
{
    CRoomData type = sampleType();
    std::string bytes = StoreRecord(type);
    EXPECT_EQ(static_cast<int>(bytes.size()), type.GetArchiveSize());
    // The nested record fills the last 126 bytes and opens with its tag: a 4-byte length and 11
    // letters, 15 bytes. Later tests cut records at this same distance.
    EXPECT_EQ(bytes.substr(bytes.size() - 126, 15), Text("CRoomFinish"));

    CRoomData loaded;
    // Set beforehand to show that loading clears it.
    loaded.Pattern.Generated = 1;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.Pattern.Generated, 0);
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

// The record as a format before 350 holds it: no turn, no tatami mode, no
// pattern and none of the later switches.
std::string format300Record(bool withLabelOffset)
{
    std::string bytes = Text("CRoomData") + Long(1) + Long(0) + Long(1) + Long(0) + Text("FACE") +
                        Text("NAME") + Text("USER") + Long(0xFF) + Long(0xFF00) + Double(320.0) +
                        Double(180.0);
    // The offset sits between the text sizes and END, so leaving it out yields the shorter layout
    // loaded as format 300.
    if (withLabelOffset)
        bytes += Double(0.5) + Double(0.25);
    CRoomFinish finish;
    return bytes + Text("END") + StoreRecord(finish);
}

TEST(CRoomData, OlderFormatsKeepTheFieldsTheyLack)
{
    const CRoomData current = sampleType();

    CRoomData format300 = current;
    EXPECT_EQ(LoadRecord(format300, format300Record(false), 300), 0u);
    EXPECT_EQ(format300.Name, "NAME");
    EXPECT_EQ(format300.TextHeight, 320.0);
    EXPECT_EQ(format300.LabelOffsetX, 0.25);
    EXPECT_EQ(format300.Vertical, 1);
    // The height lives in the nested record, which this format does have, so 2600 gives way to the
    // 2400 of a default CRoomFinish.
    EXPECT_EQ(format300.GetHeight(), 2400);

    CRoomData format349 = current;
    EXPECT_EQ(LoadRecord(format349, format300Record(true), 349), 0u);
    EXPECT_EQ(format349.LabelOffsetX, 0.5);
    EXPECT_EQ(format349.Vertical, 1);
    EXPECT_EQ(format349.AutoJyousuu, 3);
    EXPECT_EQ(format349.Pattern.PitchX, 910.0);
    EXPECT_EQ(format349.TextFrmColor, 0x00FF0000u);
    EXPECT_EQ(format349.RoomXOnOff, 1);

    // Format 310 has the fields up to the pattern's display switch.
    CRoomData fresh;
    std::string full = StoreRecord(fresh);
    std::string finish = full.substr(full.size() - 126);
    const size_t tail = 3 * 4 + 5 * 4 + 4 + 7; // corners, switches, cross mark, "END"
    // Cuts 126 + 43 bytes off the end, then puts END and the nested record back, since both must
    // follow the last field.
    std::string format310Bytes = full.substr(0, full.size() - 126 - tail) + Text("END") + finish;
    CRoomData format310 = current;
    EXPECT_EQ(LoadRecord(format310, format310Bytes, 310), 0u);
    EXPECT_EQ(format310.Vertical, 0);
    EXPECT_EQ(format310.AutoJyousuu, 1);
    EXPECT_EQ(format310.Pattern.Shown, 0);
    // Fields up to Shown come from the fresh record, here 250 instead of 910; DrawArea and
    // ClosetOnOff lie in the cut part and keep the sample's values.
    EXPECT_EQ(format310.Pattern.PitchX, 250.0);
    EXPECT_EQ(format310.Pattern.DrawArea, 2);
    EXPECT_EQ(format310.ClosetOnOff, 1);

    // Format 353 has everything but the cross mark.
    std::string format353Bytes = full.substr(0, full.size() - 126 - 4 - 7) + Text("END") + finish;
    CRoomData format353 = current;
    EXPECT_EQ(LoadRecord(format353, format353Bytes, 353), 0u);
    EXPECT_EQ(format353.ClosetOnOff, 0);
    EXPECT_EQ(format353.RoomXOnOff, 1);
}

TEST(CRoomData, WrongTagsFailNamingTheRoomType)
{
    CRoomData type;
    std::string bytes = StoreRecord(type);
    // The tag is 4 + 9 = 13 bytes; the replacement has the same length, so the rest still lines up
    // and the spelling alone has to fail.
    std::string wrongTag = Text("CRoomDatA") + bytes.substr(13);
    // Points at the three letters of END, right before the nested record; their length prefix
    // stays valid.
    size_t endAt = bytes.size() - 126 - 3;
    std::string wrongEnd = bytes.substr(0, endAt) + "FIN" + bytes.substr(endAt + 3);
    for (const std::string& damaged : {wrongTag, wrongEnd}) {
        CRoomData loaded;
        CArchiveException failure = LoadFailure(loaded, damaged);
        EXPECT_EQ(failure.m_cause, CArchiveException::badIndex);
        EXPECT_EQ(failure.m_strFileName, "CRoomData");
    }
}

TEST(CRoomData, CopiesTakeEverythingAndLabelCopiesOnlyTheLabel)
{
    const CRoomData source = sampleType();
    CRoomData copy;
    copy.Copy(source);
    // StoreRecord takes a non-const object; source is const, so storing must not change it.
    EXPECT_EQ(StoreRecord(copy), StoreRecord(const_cast<CRoomData&>(source)));
    CRoomData constructed(source);
    EXPECT_EQ(StoreRecord(constructed), StoreRecord(copy));

    CRoomData label;
    label.CopyLabelFrom(source);
    EXPECT_EQ(label.Name, "和室");
    EXPECT_EQ(label.UserName, "和室１");
    EXPECT_EQ(label.FaceName, "ＭＳ 明朝");
    EXPECT_EQ(label.RoomColor, source.RoomColor);
    EXPECT_EQ(label.TextHeight, 300.0);
    EXPECT_EQ(label.LabelOffsetY, -0.125);
    EXPECT_EQ(label.AutoJyousuu, 3);
    EXPECT_EQ(label.Vertical, 1);
    // From here on the values are defaults: frame colour, name switch, pattern and height are not
    // part of the label copy.
    EXPECT_EQ(label.TextFrmColor, 0u);
    EXPECT_EQ(label.RoomNameOnOff, 1);
    EXPECT_EQ(label.Pattern.Kind, 0);
    EXPECT_EQ(label.GetHeight(), 2400);
}

TEST(CRoomData, LabelStyleAndDeviceFont)
{
    CRoomData type = sampleType();
    CFontData style;
    type.GetTextStyle(style);
    // Vertical text becomes a turn of -90 degrees in the style; the device font below keeps
    // escapement 0, so the turn is not in it.
    EXPECT_EQ(style.Rotate, -90.0);
    EXPECT_EQ(style.RotateOn, 1);
    EXPECT_EQ(style.BackColor, type.RoomColor);
    EXPECT_EQ(style.TextColor, type.TextColor);
    EXPECT_EQ(style.TextFrmColor, type.TextFrmColor);
    EXPECT_EQ(style.TextWidth, 150.0);
    EXPECT_EQ(style.FaceName, "ＭＳ 明朝");

    CViewTransform view;
    view.Scale = 0.1;
    LOGFONT font;
    EXPECT_EQ(type.FillLogFont(font, view), 1);
    EXPECT_EQ(font.lfHeight, 30);
    EXPECT_EQ(font.lfWidth, 15);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfCharSet, 128);
    EXPECT_EQ(font.lfQuality, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 4);
    EXPECT_EQ(font.lfFaceName, "ＭＳ 明朝");
}
