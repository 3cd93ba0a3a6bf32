/*
 * Checks the stored form of the settings records: every field survives a round trip, the bytes
 * keep a fixed order, and older file formats are converted or skipped on loading. Most tests pass
 * a record through StoreRecord and LoadRecord, choosing the file version where the layout or
 * meaning depends on it. The remaining ones cover behaviour around the records, such as which
 * fields a copy leaves alone, what the settings host supplies and which exception damaged bytes
 * raise.
 */
#include "CBitmapData.h"
#include "CChimneyData.h"
#include "CColorData.h"
#include "CDBSData.h"
#include "CDispData.h"
#include "CGuideData.h"
#include "CRFixtureData.h"
#include "CRenderData.h"
#include "CRoofData.h"
#include "CSettingsHost.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Stores a record, reads it into a fresh one and stores that again: both byte
// strings must match, and the size function must count them.
template <typename Record> void ExpectRoundTrip(Record& record, const char* name)
{
    // The name only labels failures. Comparing bytes covers every stored field without listing
    // them, but says nothing about fields that are never stored.
    std::string bytes = StoreRecord(record);
    EXPECT_EQ(static_cast<int>(bytes.size()), record.GetArchiveSize()) << name;
    Record read;
    EXPECT_EQ(LoadRecord(read, bytes), 0u) << name;
    EXPECT_EQ(StoreRecord(read), bytes) << name;
}

// Supplies a grid record under the test's control, from which a loaded CDBSData takes its mode.
class FakeSettingsHost : public CSettingsHost {
public:
    const CDBSData& GetDBSData() const override { return grid; }
    CDBSData grid;
};

} // namespace

TEST(SettingRecords, EveryRecordReadsBackByteIdenticalAndCountsItsSize)
{
    CDBSData grid;
    // A default grid stores 1 here, so 0 shows that the field is really read and not merely left
    // at its default.
    grid.Display = 0;
    grid.Start = {12.5, -3.0};
    grid.Step = {910.0, 455.0};
    ExpectRoundTrip(grid, "CDBSData");

    CDispData display;
    display.DisplayRoom = display.Reserved = display.DisplayUpFloor = 1;
    display.DisplayCompass = 0;
    ExpectRoundTrip(display, "CDispData");

    CColorData colours;
    colours.GridColor = 0x00C0C0C0;
    colours.BackColor = 0x00FFFFFF;
    colours.ScreenColor = 0x00808080;
    ExpectRoundTrip(colours, "CColorData");

    CGuideData guides;
    guides.Display[3] = CGuideData::kHidden;
    guides.Color[7] = 0x0000FF;
    guides.SnapArea = 25;
    ExpectRoundTrip(guides, "CGuideData");

    CRenderData render;
    render.ViewAngle = 45.0;
    render.Alias = 1;
    render.TexSpc = 0.5;
    ExpectRoundTrip(render, "CRenderData");

    CChimneyData chimney;
    chimney.Width = 600.0;
    chimney.Rotate = 1.25;
    chimney.LImageMaterial = 0x3FF01;
    ExpectRoundTrip(chimney, "CChimneyData");

    CRFixtureData fixture;
    fixture.FootWidth = 150.0;
    fixture.FootExistence = 1;
    ExpectRoundTrip(fixture, "CRFixtureData");

    CRoofData roof;
    roof.BaseHeight = 3300.0;
    roof.RoofGrad = 4.5;
    ExpectRoundTrip(roof, "CRoofData");
}

TEST(SettingRecords, StoredLayoutsKeepTheirFieldOrder)
{
    CColorData colours;
    colours.GridColor = 1;
    colours.BackColor = 2;
    colours.ScreenColor = 3;
    // The stored order differs from the order of assignment above: background 2 comes first, then
    // grid 1, then screen 3.
    EXPECT_EQ(StoreRecord(colours), Text("CColorData") + Long(2) + Long(1) + Long(3));

    CGuideData guides;
    std::string expected = Text("CGuideData");
    // Each of the eight kinds stores two numbers side by side, its display switch and its colour,
    // instead of one whole array after the other.
    for (int kind = 0; kind < 8; ++kind)
        expected += Long(1) + Long(0xFF0000);
    expected += Long(1) + Long(1) + Long(1) + Long(10);
    EXPECT_EQ(StoreRecord(guides), expected);

    CDBSData grid;
    grid.Mode = 7; // never stored
    EXPECT_EQ(StoreRecord(grid), Text("CDBSData") + Long(1) + Double(0) + Double(0) + Double(0) + Double(0));

    CRenderData render;
    render.WallCutHeight = 1234; // never stored
    EXPECT_EQ(StoreRecord(render), Text("CRenderData") + Double(60.0) + Long(0) + Long(0) + Long(0) +
                                       Long(0) + Long(0) + Long(0) + Long(0) + Long(0) + Long(0) + Long(1) +
                                       Double(0.7) + Double(0.7) + Double(0.2));

    CRoofData roof;
    // The record closes with a text of its own, which loading compares; a later test damages it.
    EXPECT_EQ(StoreRecord(roof), Text("CRoofData") + Long(0) + Double(0) + Double(0) + Double(0) + Double(0) +
                                     Double(0) + Long(144705) + Long(210241) + Long(145729) + Long(211265) +
                                     Long(145217) + Long(210753) + Text("END"));
}

TEST(SettingRecords, DisplaySwitchesBeforeFormat350HaveNoCompassSwitch)
{
    std::string eleven = Text("CDispData");
    for (int i = 0; i < 11; ++i)
        eleven += Long(1);

    CDispData old;
    // Starts at 0 so that the 1 found after loading must have been set by the load, since the
    // eleven stored numbers hold no compass switch.
    old.DisplayCompass = 0;
    EXPECT_EQ(LoadRecord(old, eleven, 349), 0u);
    EXPECT_EQ(old.DisplayCompass, 1);
    EXPECT_EQ(old.DisplayUpFloor, 1);

    CDispData format310;
    // Format 310 is lower than 350 and still carries the twelfth number, so a plain "below 350"
    // test would leave four bytes unread here.
    EXPECT_EQ(LoadRecord(format310, eleven + Long(0), 310), 0u);
    EXPECT_EQ(format310.DisplayCompass, 0);
}

TEST(SettingRecords, IsTypeShownAsksTheSwitchOfItsType)
{
    CDispData display;
    display.DisplayRoom = 1;
    display.DisplayWall = 0;
    display.DisplayPost = 1;
    display.DisplayOpening = 0;
    display.DisplayFixture = 1;
    display.DisplayCompass = 0;
    display.DisplayLowFloor = 0;

    // The switches for types 4 to 8 alternate, so asking a neighbour's switch would give the wrong
    // answer. Types 9, 31 and 0 count as shown even with several switches off.
    const std::pair<int, int> cases[] = {{4, 1},  {5, 0}, {6, 1},  {7, 0}, {8, 1},
                                         {25, 0}, {9, 1}, {31, 1}, {0, 1}};
    for (auto [type, shown] : cases)
        EXPECT_EQ(display.IsTypeShown(type), shown) << "type " << type;
}

TEST(SettingRecords, ChimneyRotationOfOlderFormatsIsTurnedToTheCurrentSense)
{
    const double twoPi = 2.0 * std::numbers::pi;
    struct Case {
        int format;
        double stored;
        double loaded;
    };
    // Up to format 356 an angle is turned to 2π minus itself, so 1.0 becomes about 5.283. Zero
    // stays 0 and does not become a full turn, and from 357 on the value is taken as stored.
    const Case cases[] = {
        {356, 0.0, 0.0}, {356, 1.0, twoPi - 1.0}, {356, 0.5, twoPi - 0.5}, {357, 1.0, 1.0}, {358, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CChimneyData stored;
        stored.Rotate = c.stored;
        // The bytes are written in the current format and only the version given to the load
        // changes, so any difference comes from the conversion on loading.
        std::string bytes = StoreRecord(stored);
        CChimneyData loaded;
        LoadRecord(loaded, bytes, c.format);
        EXPECT_DOUBLE_EQ(loaded.Rotate, c.loaded) << c.format << " " << c.stored;
    }
}

TEST(SettingRecords, ImageOutputRecordIsStoredOnlyBeforeFormat350Except310)
{
    CBitmapData image;
    image.Width = 640;
    image.Height = 480;
    image.BmpOutPath = "C:\\画像\\plan.bmp";
    image.ZacOutPath = "C:\\out";

    // In these formats the record takes no bytes at all, not even a tag. Loading must leave the
    // stream where it was, so all four bytes of "rest" remain for the next record.
    for (int format : {358, 350, 310}) {
        EXPECT_EQ(StoreRecord(image, format), "") << format;
        EXPECT_EQ(image.GetArchiveSize(format), 0) << format;
        CBitmapData loaded;
        EXPECT_EQ(LoadRecord(loaded, "rest", format), 4u) << format;
    }

    std::string old = StoreRecord(image, 349);
    EXPECT_EQ(static_cast<int>(old.size()), image.GetArchiveSize(349));
    CBitmapData loaded;
    // Written as 349 and read as 300: both formats share one layout.
    EXPECT_EQ(LoadRecord(loaded, old, 300), 0u);
    EXPECT_EQ(loaded.Width, 640);
    EXPECT_EQ(loaded.BmpOutPath, image.BmpOutPath);
    EXPECT_EQ(loaded.ZacOutPath, image.ZacOutPath);
}

TEST(SettingRecords, LoadedGridTakesTheSettingsHoldersMode)
{
    FakeSettingsHost host;
    host.grid.Mode = 3;
    CSettingsHost::Install(&host);
    CDBSData stored;
    stored.Mode = 1;
    CDBSData loaded;
    LoadRecord(loaded, StoreRecord(stored));
    // The host is a local object, so it is removed before it goes out of scope; otherwise later
    // tests would find a dangling pointer.
    CSettingsHost::Install(nullptr);
    EXPECT_EQ(loaded.Mode, 3);

    // With no host installed any more, the 3 in the copy can only come from the loaded record.
    CDBSData copy(loaded);
    EXPECT_EQ(copy.Mode, 3);
}

TEST(SettingRecords, RenderCopyKeepsItsOwnFactorsAndWallCutHeight)
{
    CRenderData source;
    source.ViewAngle = 30.0;
    source.Roll = 0;
    source.ModelType = 2;
    source.TexAmb = source.TexDif = source.TexSpc = 0.1;
    source.WallCutHeight = 1000;

    CRenderData target;
    target.Copy(source);
    EXPECT_EQ(target.ViewAngle, 30.0);
    EXPECT_EQ(target.Roll, 0);
    EXPECT_EQ(target.ModelType, 2);
    // The target keeps its own default factors 0.7, 0.7 and 0.2 and its own height 3000, although
    // the source holds 0.1 and 1000.
    EXPECT_EQ(target.TexAmb, 0.7);
    EXPECT_EQ(target.TexDif, 0.7);
    EXPECT_EQ(target.TexSpc, 0.2);
    EXPECT_EQ(target.WallCutHeight, 3000);
}

TEST(SettingRecords, WrongTagsRaiseTheArchiveExceptionNamingTheRecord)
{
    CColorData colours;
    // The length prefix fits the shortened text, so it reads without trouble and the comparison of
    // the tag is what fails.
    CArchiveException wrongTag = LoadFailure(colours, Text("CColorDat") + Long(0) + Long(0) + Long(0));
    EXPECT_EQ(wrongTag.m_cause, CArchiveException::badIndex);
    EXPECT_EQ(wrongTag.m_strFileName, "CColorData");

    CRoofData roof;
    std::string bytes = StoreRecord(roof);
    // The last three bytes are the letters of "END". The replacement has the same length and
    // differs only in case, so the closing text is compared case-sensitively.
    bytes.replace(bytes.size() - 3, 3, "End");
    CArchiveException wrongEnd = LoadFailure(roof, bytes);
    EXPECT_EQ(wrongEnd.m_cause, CArchiveException::badIndex);
    EXPECT_EQ(wrongEnd.m_strFileName, "CRoofData");

    CGuideData guides;
    std::string cut = StoreRecord(guides);
    // Cutting two bytes leaves the last 4-byte number incomplete, which is reported as end of file
    // and not as a wrong tag.
    cut.resize(cut.size() - 2);
    EXPECT_EQ(LoadFailure(guides, cut).m_cause, CArchiveException::endOfFile);
}

TEST(SettingRecords, SetAllFlagsSetsEveryKindsDisplay)
{
    CGuideData guides;
    // One kind starts from a different value than the others, so the call has to overwrite
    // whatever each entry held.
    guides.Display[0] = 0;
    guides.SetAllFlags(CGuideData::kHidden);
    for (int display : guides.Display)
        EXPECT_EQ(display, CGuideData::kHidden);
}
