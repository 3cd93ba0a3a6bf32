/*
 * Tests how CEnvData moves settings between its members, the registry profile and the application
 * host. A test may first seed the profile with raw values, then calls Load and looks at the
 * members, the host's fields or the stored entries. Load reads more groups than Save writes: some
 * are stored only by their own register calls, such as WriteMaisokuDefaults or SaveDrawTextInfo.
 * Holders made from the same host share its profile but not their members, which is why a second
 * holder can show what was really stored.
 */
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CRegKey.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using StoredValue = std::variant<int, std::string>;

// One entry to look up and the value it must hold. The variant makes the type part of the
// comparison, so the text 1800.000000 does not match an integer 1800.
struct Expected {
    const char* section;
    const char* entry;
    StoredValue value;
};

// Gives each test a fresh host and message service. The service is uninstalled in TearDown, which
// runs before the members are destroyed, so it is not left pointing at a dead m_messages.
class EnvDataLoadSaveTest : public testing::Test {
protected:
    void SetUp() override { CMessageService::Install(&m_messages); }
    void TearDown() override { CMessageService::Install(nullptr); }

    // Reads an entry straight from the profile, past CEnvData, first as an integer and then as
    // text. When neither query finds a value the result is nullopt, which compares unequal to any
    // StoredValue, so a missing entry fails a comparison instead of passing as 0.
    std::optional<StoredValue> stored(const char* section, const char* entry) const
    {
        CRegKey key = m_host.GetProfile().SectionKey(section, false);
        if (auto number = key.QueryInteger(entry))
            return static_cast<int>(*number);
        if (auto text = key.QueryString(entry))
            return *text;
        return std::nullopt;
    }

    CHeadlessMessages m_messages;
    FakeEnvHost m_host;
};

TEST_F(EnvDataLoadSaveTest, EmptyRegistryLoadsDefaultsAndHandsThemToTheApplication)
{
    // Nothing is stored yet, so each value checked below is a default; Load still has to report
    // success.
    CEnvData env(m_host);
    EXPECT_TRUE(env.Load(m_host));

    EXPECT_EQ(env.WallWidthRight, 100);
    EXPECT_EQ(env.DrawWidthLeft, 50);
    EXPECT_EQ(env.GableLength, 1800.0);
    EXPECT_EQ(env.Library2dPath, "Nothing");
    EXPECT_EQ(env.FoundationHeight, 300);
    EXPECT_EQ(env.FoundationMaterialOgl, 139776);
    EXPECT_EQ(env.CatalogueCheck, 1);
    EXPECT_EQ(env.TextFont.TextHeight, 400.0);
    EXPECT_EQ(env.TextFont.FaceName, "HG丸ｺﾞｼｯｸM-PRO");
    EXPECT_EQ(env.TextFont.BoxFrame, 1);
    EXPECT_EQ(env.TextFont.RotateOn, 1);
    EXPECT_EQ(env.LineInfo.StoryDisplay, 1);
    EXPECT_EQ(env.LineInfo.ArrowSize, CVector2F(300.0, 100.0));
    EXPECT_EQ(env.MeasureInfo.FootLength, 500.0);
    EXPECT_EQ(env.SaveBmpCount, 24);
    EXPECT_EQ(env.Stair.Width, 810.0);
    EXPECT_EQ(env.Stair.Font.TextHeight, 350.0);
    EXPECT_EQ(env.Stair.Font.FaceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(env.Stair.UpTextString, "UP");
    EXPECT_EQ(env.StoredTextFaceName, "HG丸ｺﾞｼｯｸM-PRO");
    EXPECT_EQ(env.ImageJpegQuality, 95);
    EXPECT_EQ(env.ImageExtension, "JPG");
    // Default paths are built on the host's work path, so the expected text is put together the
    // same way.
    EXPECT_EQ(env.ImageFolder, m_host.GetWorkPath() + "data/");
    EXPECT_EQ(env.AllWallThickRight, 50);
    EXPECT_EQ(env.CompassColor2, 0xFFFFFF);
    EXPECT_EQ(env.InitialFilePath, m_host.GetWorkPath() + "INITIAL_FILE/Kalvento.ini");
    // The zeros sit at indexes 5 to 9, 12, 19 and 20. Comparing the whole array catches a default
    // that slipped to a neighbouring flag.
    std::array<int, 23> flags{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1};
    EXPECT_EQ(env.InitialApplyFlags, flags);
    EXPECT_EQ(env.ToolBarPositions.GetSize(), 4u);

    // Load does not stop at the holder's own members: it also passes wall, shape and stair values
    // on to the host.
    EXPECT_EQ(m_host.WallThicknessRight, 100);
    EXPECT_EQ(m_host.ShapeWidthRight, 50);
    EXPECT_EQ(m_host.Stair.Width, 810.0);
    EXPECT_EQ(m_host.Stair.ArrowPosition, 1);
    // The image folder chosen on an empty registry is stored at once.
    EXPECT_EQ(stored("ImgSet", "ImgSetDir"), StoredValue(m_host.GetWorkPath() + "data/"));
}

TEST_F(EnvDataLoadSaveTest, SavingAfterAnEmptyLoadWritesEverySectionWithItsDefaults)
{
    CEnvData env(m_host);
    env.Load(m_host);
    env.Save(m_host);

    // Lengths and angles are expected as text with six decimals, so 1800.0 is stored as
    // 1800.000000, while flags, counts and colours are expected as integers. 16777215 is 0xFFFFFF,
    // the compass colour that the test above checks in the member.
    const Expected written[] = {
        {"ToolData", "MAIN:Top", -1},
        {"ToolData", "CHG_ROOF:Hide", 0},
        {"HeimenPlan", "MonochroMode", 0},
        {"HeimenPlan", "WallWidthLeft", 100},
        {"ArticleDB", "Directory", m_host.GetWorkPath() + "datalib"},
        {"ExtArticleDB", "Directory", m_host.GetWorkPath() + "extlib"},
        {"Irimoya", "Iri_Length", "1800.000000"},
        {"AutoLayout", "YOUSHITU_MINAMIGAIHEKI_nID", 38670},
        {"AutoLayout", "GENKAN_GAIHEKI_Enable", 1},
        {"Environment", "2dlib", "Nothing"},
        {"Environment", "Plot Dir", "Nothing"},
        {"SelectData", "WallAndPost", 1},
        {"Position", "Maximize", 0},
        {"StoryInfo", "KisoMatelREN", 205312},
        {"CatCheckPain", "Cat_ChkPain", 1},
        {"DrawTextDisp", "Text_PlanDisp", 0},
        {"DrawLineInfo", "LineArrowX", "300.000000"},
        {"DrawLineInfo", "Line_StoyDisp", 1},
        {"DrawLineInfo", "DrawWidthRight", 50},
        {"DrawPolyInfo", "PolyRadiusY", "100.000000"},
        {"DrawMeasInfo", "ParentLength", "500.000000"},
        {"DrawMeasInfo", "Meas_PlanDisp", 1},
        {"SaveBMPInfoSection", "SaveBMPSizeW", 640},
        {"StairPoly", "TextHeight", "350.000000"},
        {"StairPoly", "FaceName", "ＭＳ Ｐゴシック"},
        {"StairPoly", "FillColor", 16777215},
        {"CompassData", "CompassAngle", "0.000000"},
        {"String", "String12", ""},
        {"String", "FaceName", "HG丸ｺﾞｼｯｸM-PRO"},
        {"OLECOLOR_SECTION", "OLECOLOR_ENTRY", 0},
        {"INIT_SECTION", "INIT_ENTRY_PATH", m_host.GetWorkPath() + "INITIAL_FILE/Kalvento.ini"},
        {"INIT_SECTION", "INIT_ENTRY_R11", 1},
        {"INIT_SECTION", "INIT_ENTRY_D3", 0},
        {"COMP_SECTION", "COMP_ENTRY_COLOR2", 16777215},
    };
    // The section and entry go into the failure message, since the loop would otherwise not tell
    // which row was wrong.
    for (const Expected& value : written)
        EXPECT_EQ(stored(value.section, value.entry), value.value) << value.section << " " << value.entry;

    // Groups that only the dialogs' register buttons write stay untouched.
    for (const char* section : {"DrawTextInfo", "Maisoku", "HouseFix", "ALLWALLTHICK_SECTION"})
        EXPECT_FALSE(m_host.GetProfile().SectionKey(section, false).IsOpen()) << section;
}

TEST_F(EnvDataLoadSaveTest, TwoHoldersLoadTheSameValuesAndStaySeparate)
{
    m_host.GetProfile().WriteProfileInt("DrawLineInfo", "LineColor", 255);
    CEnvData current(m_host);
    CEnvData registered(m_host);
    current.Load(m_host);
    registered.Load(m_host);
    EXPECT_EQ(current.LineInfo.Color, 255);
    EXPECT_EQ(registered.LineInfo.Color, 255);

    // Changes one holder in memory only. If the two shared their line settings, the 255 expected
    // below would have become 7.
    current.LineInfo.Color = 7;
    EXPECT_EQ(registered.LineInfo.Color, 255);
}

// Unusual stored values have different outcomes. A width of 0 or -5 and a material of 0 give way
// to the defaults, while the text 9999 is taken as a length although it has no decimals.
TEST_F(EnvDataLoadSaveTest, ReadingRulesOfTheHolderSections)
{
    const CRegistryProfile& profile = m_host.GetProfile();
    profile.WriteProfileInt("HeimenPlan", "WallWidthRight", 0);
    profile.WriteProfileInt("DrawLineInfo", "DrawWidthLeft", -5);
    profile.WriteProfileString("Irimoya", "Iri_Length", "9999");
    profile.WriteProfileInt("StoryInfo", "KisoMatelOGL", 0);
    profile.WriteProfileString("DrawTextInfo", "TextHeight", "tall");
    profile.WriteProfileString("StairPoly", "Width", "nan");

    CEnvData env(m_host);
    // 123 is not the default of 400, so the check after Load can tell a kept member from a default
    // that was filled in.
    env.TextFont.TextHeight = 123.0;
    env.Load(m_host);
    EXPECT_EQ(env.WallWidthRight, 100);
    EXPECT_EQ(env.DrawWidthLeft, 50);
    EXPECT_EQ(env.GableLength, 9999.0);
    EXPECT_EQ(env.FoundationMaterialOgl, 139776);
    // A text without a number keeps the value the member had.
    EXPECT_EQ(env.TextFont.TextHeight, 123.0);
    // A stored nan ends as 0.0, not as the 810.0 that an empty registry gives.
    EXPECT_EQ(env.Stair.Width, 0.0);
}

TEST_F(EnvDataLoadSaveTest, InitialFilePathKeepsOnlyTheStoredFileName)
{
    // The folder part is dropped at the last backslash: of C:\x\mine.ini only mine.ini is left,
    // and it is put behind the host's own INITIAL_FILE folder.
    m_host.GetProfile().WriteProfileString("INIT_SECTION", "INIT_ENTRY_PATH", "C:\\x\\mine.ini");
    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(env.InitialFilePath, m_host.GetWorkPath() + "INITIAL_FILE/mine.ini");
}

TEST_F(EnvDataLoadSaveTest, RecallAfterRegisterGivesTheRegisteredValues)
{
    CEnvData env(m_host);
    env.Load(m_host);
    // Left and right get different numbers here, 75 and 80, so a swap between writing and reading
    // would show.
    env.WriteMaisokuDefaults(m_host, 0xFF, 1, 75, 80, 1);
    env.WriteHouseFixDefaults(m_host, 1, 2, 3, 4);
    env.WriteAllWallThickDefaults(m_host, 1, 120, 130);
    env.WriteImgSetDefaults(m_host, 0, 300, 1200, "BMP", "/tmp/out/", 0);
    env.WriteImgOptionDefaults(m_host, 1, 2, 0, 80);

    // The holder itself kept its own values.
    EXPECT_EQ(env.WallThickLeft, 50);

    // The targets start at 0 and none of the expected values is 0, so a read that leaves one of
    // them unset fails the comparison.
    int color = 0, black = 0, left = 0, right = 0, both = 0;
    env.ReadMaisokuDefaults(m_host, color, black, left, right, both);
    EXPECT_EQ((std::array<int, 5>{color, black, left, right, both}),
              (std::array<int, 5>{0xFF, 1, 75, 80, 1}));
    int fit = 0, fix = 0, fitDraw = 0, fixDraw = 0;
    env.ReadHouseFixDefaults(m_host, fit, fix, fitDraw, fixDraw);
    EXPECT_EQ((std::array<int, 4>{fit, fix, fitDraw, fixDraw}), (std::array<int, 4>{1, 2, 3, 4}));
    int select = 0, thickRight = 0, thickLeft = 0;
    env.ReadAllWallThickDefaults(m_host, select, thickRight, thickLeft);
    EXPECT_EQ((std::array<int, 3>{select, thickRight, thickLeft}), (std::array<int, 3>{1, 120, 130}));

    // A new holder picks the registered values up through Load: the right thickness of 80 arrives
    // in its WallThickRight, although registering left the first holder's members alone.
    CEnvData reloaded(m_host);
    reloaded.Load(m_host);
    EXPECT_EQ(reloaded.ImageDpi, 300);
    EXPECT_EQ(reloaded.ImageFolder, "/tmp/out/");
    EXPECT_EQ(reloaded.ImageJpegQuality, 80);
    EXPECT_EQ(reloaded.WallThickRight, 80);
}

TEST_F(EnvDataLoadSaveTest, TextFontRegisterAndRecallGoThroughTheHolder)
{
    CEnvData env(m_host);
    env.Load(m_host);
    env.TextFont.TextHeight = 250.0;
    env.TextFont.FaceName = "ＭＳ 明朝";
    env.TextVertical = 1;
    env.SaveDrawTextInfo(m_host);
    EXPECT_EQ(stored("DrawTextInfo", "TextHeight"), StoredValue("250.000000"));

    // Overwrites the members first, so that the 250.0 and the 1 checked after the recall can only
    // come from the registry.
    env.TextFont.TextHeight = 10.0;
    env.TextVertical = 0;
    env.LoadDrawTextInfo(m_host);
    EXPECT_EQ(env.TextFont.TextHeight, 250.0);
    EXPECT_EQ(env.TextFont.FaceName, "ＭＳ 明朝");
    EXPECT_EQ(env.TextVertical, 1);
}

TEST_F(EnvDataLoadSaveTest, ColourOptionGoesToAndComesFromTheApplication)
{
    m_host.GetProfile().WriteProfileInt("OLECOLOR_SECTION", "OLECOLOR_ENTRY", 1);
    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(m_host.ViewOption, 1);
    // Changes the option in the host between Load and Save. If Save wrote a copy kept since Load,
    // the entry would still be 1 instead of 0.
    m_host.ViewOption = 0;
    env.Save(m_host);
    EXPECT_EQ(stored("OLECOLOR_SECTION", "OLECOLOR_ENTRY"), StoredValue(0));
}

} // namespace
