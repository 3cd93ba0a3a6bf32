/*
 * Tests the settings holder against a fake host that supplies the registry profile and the work
 * folder. A test prepares stored values, calls Load, and then checks the holder's members, the
 * copies handed to the host and what Save or a register call writes back. Stored values must be in
 * place before Load, because the members are filled there and do not follow the store afterwards.
 * Expectations carry the kind of a value as well as its content, so a number stored as text does
 * not match an integer.
 */
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CRegKey.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

namespace {

using StoredValue = std::variant<int, std::string>;

// One row of an expectation table. The variant also fixes the kind: an int matches only an integer
// value and a string only a text.
struct Expected {
    const char* section;
    const char* entry;
    StoredValue value;
};

class EnvDataLoadSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The service gets a pointer to a member of this fixture, so TearDown has to take it out
        // before the member is destroyed.
        CMessageService::Install(&m_messages);
        m_host.SetProgramFolder(KV_SHIPPED_DATA_DIR);
        // A parts library where the first loading looks for it.
        std::filesystem::path index =
            std::filesystem::path(m_host.GetWorkPath()) / "datalib" / "scene" / "scene.idx";
        // An output stream creates no folders, so they must exist first. The stream below is a
        // temporary and closes at the end of its statement, which leaves the index complete before
        // a test calls Load.
        std::filesystem::create_directories(index.parent_path());
        std::ofstream(index) << "index";
    }
    void TearDown() override { CMessageService::Install(nullptr); }

    // Reads a value back in the kind it was stored in, trying the integer first and then the text.
    // Nothing found gives nullopt, which equals no StoredValue, so a missing entry fails a
    // comparison just as a wrong one does.
    std::optional<StoredValue> stored(const char* section, const char* entry) const
    {
        // Opened without creating the key, so a check leaves the store as it was.
        CRegKey key = m_host.GetProfile().SectionKey(section, false);
        // The cast below makes the variant hold an int, so that a -1, as in MAIN:Top, can be
        // compared directly.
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
    CEnvData env(m_host);
    EXPECT_TRUE(env.Load(m_host));
    // With the parts library from SetUp in place, a first load has nothing to report to the user.
    EXPECT_TRUE(m_messages.Boxes().empty());
    EXPECT_EQ(env.RoomTypes.GetCount(), 24);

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
    // The folder name is appended directly to the work path, so GetWorkPath has to end in a
    // separator.
    EXPECT_EQ(env.ImageFolder, m_host.GetWorkPath() + "data/");
    EXPECT_EQ(env.AllWallThickRight, 50);
    EXPECT_EQ(env.CompassColor2, 0xFFFFFF);
    EXPECT_EQ(env.InitialFilePath, m_host.GetWorkPath() + "INITIAL_FILE/Kalvento.ini");
    // Compared as a whole array, so a flag that slips to another index fails even if the number of
    // ones stays the same.
    std::array<int, 23> flags{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1};
    EXPECT_EQ(env.InitialApplyFlags, flags);
    EXPECT_EQ(env.ToolBarPositions.GetSize(), 4u);

    // Load fills the host as well as the holder; these are the application's own copies and need
    // their own checks.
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
    // Saving straight after an empty load turns the defaults in memory into stored values, so the
    // table pins both the defaults and the form they are stored in.
    env.Save(m_host);

    // The form differs by entry: lengths and angles are mostly texts with six decimals, such as
    // 500.000000, while switches, colours and material codes are integers. Snap:StepY carries more
    // decimals than its neighbours, so one common format for all texts would change it.
    const Expected written[] = {
        {"ToolData", "MAIN:Top", -1},
        {"ToolData", "CHG_ROOF:Hide", 0},
        {"Chimney", "Width", "500.000000"},
        {"Chimney", "Thick", "100.000000"},
        {"Chimney", "LImageMaterial", 206596},
        {"RoofFixture", "FootWidth", "100.000000"},
        {"RoofFixture", "FootExistence", 1},
        {"Presen", "ViewAngle2", "60.000000"},
        {"Presen", "RendType", 1},
        {"Presen", "TexSpc", "0.200000"},
        {"HeimenPlan", "Grid:StepX", "910.000000"},
        {"HeimenPlan", "Grid:Type", 1},
        {"HeimenPlan", "Snap:StepY", "455.00000000000000"},
        {"HeimenPlan", "Snap:StartX", "0.000000"},
        {"HeimenPlan", "Shikichi:X", "100000.000000"},
        {"HeimenPlan", "DisplayLowRoof", 0},
        {"HeimenPlan", "DisplayCompass", 1},
        {"HeimenPlan", "Color:Grid", 12632256},
        {"HeimenPlan", "Color:Assist7", 16711680},
        {"HeimenPlan", "AssistDisp3", 1},
        {"HeimenPlan", "SnapArea", 10},
        {"HeimenPlan", "BmpOut:Width", 760},
        {"HeimenPlan", "ZacOut:Path", m_host.GetWorkPath() + "Data/"},
        {"RoofInfo", "0FRoofEaveWidth", "750.000000"},
        {"RoofInfo", "3FRoofGrad", "4.500000"},
        {"RoofInfo", "2FEaveREN", 210753},
        {"Catalog", "Material\\PanelSize", 128},
        {"Catalog", "Fixture\\TreeItem", 1},
        {"AutoRec", "CmdCnt_int", 100},
        {"BkFile", "Kakutyo_str", "BAK"},
        {"HatchingData", "IntervalLength", "250.000000"},
        {"HatchingData", "Disp", 0},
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
        {"StoryInfo", "0FHeight", 500},
        {"StoryInfo", "0FMatelOGL", 143120},
        {"StoryInfo", "1FHeight", 2800},
        {"StoryInfo", "3FTwoToneHeight", 1400},
        {"StoryInfo", "2FMatelRen", 206596},
        {"StoryInfo", "3FLowMatelRen", 205568},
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
    // One loop covers the whole table, so section and entry go into the message to tell which row
    // failed.
    for (const Expected& value : written)
        EXPECT_EQ(stored(value.section, value.entry), value.value) << value.section << " " << value.entry;

    // Groups that only the dialogs' register buttons write stay untouched.
    for (const char* section : {"DrawTextInfo", "Maisoku", "HouseFix", "ALLWALLTHICK_SECTION"})
        EXPECT_FALSE(m_host.GetProfile().SectionKey(section, false).IsOpen()) << section;
}

TEST_F(EnvDataLoadSaveTest, RecordSectionsApplyTheirRules)
{
    const CRegistryProfile& profile = m_host.GetProfile();
    // Loads as 612: the sign is dropped and the fraction cut off, where rounding would give 613.
    profile.WriteProfileString("Chimney", "Width", "-612.8");
    // A negative angle is brought into a full turn: -90 + 360 = 270.
    profile.WriteProfileString("Chimney", "Rotate", "-90");
    // An angle of 0.5 is not accepted, and the default of 60 is used.
    profile.WriteProfileString("Presen", "ViewAngle2", "0.5");
    profile.WriteProfileString("Presen", "TexAmb", "-0.5");
    // Values above 1 are cut to 1, so 3 loads as 1.0.
    profile.WriteProfileString("Presen", "TexDif", "3");
    // This width is refused and loads as 0, not as the default: roof 1, with nothing stored, gets
    // 750.
    profile.WriteProfileString("RoofInfo", "0FRoofEaveWidth", "1000");
    // Zero counts as no code, so roof 0 keeps 144705, while the 77 stored for roof 1 is taken as
    // it is.
    profile.WriteProfileInt("RoofInfo", "0FSlopeOGL", 0);
    profile.WriteProfileInt("RoofInfo", "1FSlopeOGL", 77);
    profile.WriteProfileInt("HeimenPlan", "Grid:Type", 5);
    // Only room and opening are switched off. Wall and fixture must stay at 1, which shows that
    // each switch has its own entry.
    profile.WriteProfileInt("HeimenPlan", "DisplayRoom", 0);
    profile.WriteProfileInt("HeimenPlan", "DisplayOpening", 0);
    profile.WriteProfileInt("HeimenPlan", "Color:Screen", 0x123456);
    // The entry holds no number, and the flooring pitch checked below is still 250.
    profile.WriteProfileString("HatchingData", "IntervalWidth", "none");
    profile.WriteProfileInt("HatchingData", "PaintKind", 2);

    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(env.Chimney.Width, 612.0);
    EXPECT_EQ(env.Chimney.Rotate, 270.0);
    EXPECT_EQ(env.Render.ViewAngle, 60.0);
    EXPECT_EQ(env.Render.TexAmb, 0.5);
    EXPECT_EQ(env.Render.TexDif, 1.0);
    EXPECT_EQ(env.Roofs[0].RoofEaveWidth, 0.0);
    EXPECT_EQ(env.Roofs[0].SlopeOGL, 144705);
    EXPECT_EQ(env.Roofs[1].SlopeOGL, 77);
    EXPECT_EQ(env.Roofs[1].RoofEaveWidth, 750.0);
    EXPECT_EQ(env.Grid.Mode, 1);
    EXPECT_EQ(env.Grid.Step, CVector2F(910.0, 910.0));
    EXPECT_EQ(env.Snap.Step, CVector2F(455.0, 455.0));
    EXPECT_EQ(env.SiteSize, CVector2F(100000.0, 100000.0));
    EXPECT_EQ(env.Display.DisplayRoom, 0);
    EXPECT_EQ(env.Display.DisplayWall, 1);
    EXPECT_EQ(env.Display.DisplayOpening, 0);
    EXPECT_EQ(env.Display.DisplayFixture, 1);
    EXPECT_EQ(env.Flooring.Kind, 2);
    EXPECT_EQ(env.Flooring.PitchX, 250.0);
    // The screen colour and the flooring kind have already reached the host through Load, without
    // a further call.
    EXPECT_EQ(m_host.ScreenColor, 0x123456u);
    EXPECT_EQ(m_host.Flooring.Kind, 2);

    // Saving writes the corrected values, not the ones that were read: Grid:Type goes from 5 to 1
    // and Rotate from -90 to 270.000000.
    env.Save(m_host);
    EXPECT_EQ(stored("HeimenPlan", "DisplayRoom"), StoredValue(0));
    EXPECT_EQ(stored("HeimenPlan", "DisplayWall"), StoredValue(1));
    EXPECT_EQ(stored("HeimenPlan", "DisplayOpening"), StoredValue(0));
    EXPECT_EQ(stored("HeimenPlan", "Grid:Type"), StoredValue(1));
    EXPECT_EQ(stored("Chimney", "Rotate"), StoredValue("270.000000"));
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

    // Changes one holder after both have loaded. If they shared the record, the 7 would show up in
    // the other one too.
    current.LineInfo.Color = 7;
    EXPECT_EQ(registered.LineInfo.Color, 255);
}

TEST_F(EnvDataLoadSaveTest, ReadingRulesOfTheHolderSections)
{
    const CRegistryProfile& profile = m_host.GetProfile();
    // Neither 0 nor a negative number is accepted as a width: the 0 here gives 100, and the -5
    // below gives 50.
    profile.WriteProfileInt("HeimenPlan", "WallWidthRight", 0);
    profile.WriteProfileInt("DrawLineInfo", "DrawWidthLeft", -5);
    // Taken unchanged, so no upper limit applies to the gable length at this size.
    profile.WriteProfileString("Irimoya", "Iri_Length", "9999");
    // A code of 0 is treated as not stored, which leaves the value that an empty registry gives.
    profile.WriteProfileInt("StoryInfo", "KisoMatelOGL", 0);
    profile.WriteProfileString("DrawTextInfo", "TextHeight", "tall");
    profile.WriteProfileString("StairPoly", "Width", "nan");

    CEnvData env(m_host);
    // Must be set before Load and differ from the usual 400; otherwise a kept value could not be
    // told from a default.
    env.TextFont.TextHeight = 123.0;
    env.Load(m_host);
    EXPECT_EQ(env.WallWidthRight, 100);
    EXPECT_EQ(env.DrawWidthLeft, 50);
    EXPECT_EQ(env.GableLength, 9999.0);
    EXPECT_EQ(env.FoundationMaterialOgl, 139776);
    // A text without a number keeps the value the member had.
    EXPECT_EQ(env.TextFont.TextHeight, 123.0);
    // The text nan reads as 0, not as the 810 that an empty registry gives. This differs from a
    // text such as tall, which leaves the member alone.
    EXPECT_EQ(env.Stair.Width, 0.0);
}

TEST_F(EnvDataLoadSaveTest, InitialFilePathKeepsOnlyTheStoredFileName)
{
    // The stored drive and folder are dropped and only mine.ini is placed under INITIAL_FILE. The
    // name has to be split at backslashes even where the platform separates folders with a slash.
    m_host.GetProfile().WriteProfileString("INIT_SECTION", "INIT_ENTRY_PATH", "C:\\x\\mine.ini");
    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(env.InitialFilePath, m_host.GetWorkPath() + "INITIAL_FILE/mine.ini");
}

TEST_F(EnvDataLoadSaveTest, RecallAfterRegisterGivesTheRegisteredValues)
{
    CEnvData env(m_host);
    env.Load(m_host);
    // Register calls of this kind write their arguments to the store and leave the members alone.
    // The two thicknesses differ, 75 on the left and 80 on the right, so that swapped sides would
    // show.
    env.WriteMaisokuDefaults(m_host, 0xFF, 1, 75, 80, 1);
    env.WriteHouseFixDefaults(m_host, 1, 2, 3, 4);
    env.WriteAllWallThickDefaults(m_host, 1, 120, 130);
    env.WriteImgSetDefaults(m_host, 0, 300, 1200, "BMP", "/tmp/out/", 0);
    env.WriteImgOptionDefaults(m_host, 1, 2, 0, 80);

    // The holder itself kept its own values.
    EXPECT_EQ(env.WallThickLeft, 50);

    // The results start at 0, which none of the expected values is, so an output that is never
    // filled in fails.
    int color = 0, black = 0, left = 0, right = 0, both = 0;
    env.ReadMaisokuDefaults(m_host, color, black, left, right, both);
    EXPECT_EQ((std::array<int, 5>{color, black, left, right, both}),
              (std::array<int, 5>{0xFF, 1, 75, 80, 1}));
    int fit = 0, fix = 0, fitDraw = 0, fixDraw = 0;
    env.ReadHouseFixDefaults(m_host, fit, fix, fitDraw, fixDraw);
    EXPECT_EQ((std::array<int, 4>{fit, fix, fitDraw, fixDraw}), (std::array<int, 4>{1, 2, 3, 4}));
    int select = 0, thickRight = 0, thickLeft = 0;
    // This group has the right side before the left, in writing as in reading, while the Maisoku
    // group has the left first.
    env.ReadAllWallThickDefaults(m_host, select, thickRight, thickLeft);
    EXPECT_EQ((std::array<int, 3>{select, thickRight, thickLeft}), (std::array<int, 3>{1, 120, 130}));

    // A fresh holder shows that the values went through the store. The 80 given last to
    // WriteImgOptionDefaults becomes the JPEG quality, and the Maisoku right side, also 80,
    // becomes WallThickRight.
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
    // The members are changed first because SaveDrawTextInfo takes no values as arguments: it
    // stores what the holder has at that moment.
    env.TextFont.TextHeight = 250.0;
    env.TextFont.FaceName = "ＭＳ 明朝";
    env.TextVertical = 1;
    env.SaveDrawTextInfo(m_host);
    EXPECT_EQ(stored("DrawTextInfo", "TextHeight"), StoredValue("250.000000"));

    // Overwritten before the recall, so that the 250 and the 1 checked below must come from the
    // store and not from memory.
    env.TextFont.TextHeight = 10.0;
    env.TextVertical = 0;
    env.LoadDrawTextInfo(m_host);
    EXPECT_EQ(env.TextFont.TextHeight, 250.0);
    EXPECT_EQ(env.TextFont.FaceName, "ＭＳ 明朝");
    EXPECT_EQ(env.TextVertical, 1);
}

TEST_F(EnvDataLoadSaveTest, ColourOptionGoesToAndComesFromTheApplication)
{
    // The option is kept in the host: Load puts the stored value into ViewOption, and Save reads
    // ViewOption again.
    m_host.GetProfile().WriteProfileInt("OLECOLOR_SECTION", "OLECOLOR_ENTRY", 1);
    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(m_host.ViewOption, 1);
    // Changed after Load, so the stored 0 proves that Save took the host's present value and not
    // the 1 that was loaded.
    m_host.ViewOption = 0;
    env.Save(m_host);
    EXPECT_EQ(stored("OLECOLOR_SECTION", "OLECOLOR_ENTRY"), StoredValue(0));
}

TEST_F(EnvDataLoadSaveTest, DormerSectionDefaultsAndStoredCodes)
{
    // An empty store: the lengths take the section's defaults, the codes stay
    // those of a new dormer record, and saving writes them all.
    CEnvData env(m_host);
    env.Load(m_host);
    EXPECT_EQ(env.Domer.Height, 1500.0);
    EXPECT_EQ(env.Domer.Width, 900.0);
    EXPECT_EQ(env.Domer.LowerHeight, 700.0);
    EXPECT_EQ(env.Domer.Eave, 200.0);
    EXPECT_EQ(env.Domer.RoofThick, 200.0);
    // GetCode goes with the DomerKabe entries and GetCode2 with the DomerYane ones; index 0 is the
    // OGL entry and index 1 the WLI entry. This value is therefore the one saved below as
    // DomerKabeWLI.
    EXPECT_EQ(env.Domer.GetCode(1), 206596);
    env.Save(m_host);
    const Expected written[] = {
        {"DomerInfo", "DomerHeight", "1500.000000"}, {"DomerInfo", "DomerRadius", "0.000000"},
        {"DomerInfo", "DomerRThick", "200.000000"},  {"DomerInfo", "DomerType", 0},
        {"DomerInfo", "DomerKabeOGL", 141060},       {"DomerInfo", "DomerYaneOGL", 144705},
        {"DomerInfo", "DomerKabeWLI", 206596},       {"DomerInfo", "DomerYaneWLI", 210241},
    };
    for (const Expected& value : written)
        EXPECT_EQ(stored(value.section, value.entry), value.value) << value.entry;

    // A stored code of 0 keeps the holder's current code; others replace it.
    const CRegistryProfile& profile = m_host.GetProfile();
    // The save above has filled the section, so the second load finds stored defaults except for
    // the five entries changed here.
    profile.WriteProfileInt("DomerInfo", "DomerKabeOGL", 0);
    profile.WriteProfileInt("DomerInfo", "DomerYaneWLI", 0);
    profile.WriteProfileInt("DomerInfo", "DomerYaneOGL", 150000);
    profile.WriteProfileString("DomerInfo", "DomerWidth", "1200.5");
    profile.WriteProfileInt("DomerInfo", "DomerType", 2);
    CEnvData reloaded(m_host);
    // Set before Load and different from the default 141060, so the check can tell a kept code
    // from one that was reset.
    reloaded.Domer.SetCode(0, 141111);
    reloaded.Load(m_host);
    EXPECT_EQ(reloaded.Domer.GetCode(0), 141111);
    // Stored as 0 with no code set beforehand, so the value of a new record remains.
    EXPECT_EQ(reloaded.Domer.GetCode2(1), 210241);
    EXPECT_EQ(reloaded.Domer.GetCode2(0), 150000);
    // The fraction is kept here, unlike the chimney width, where it is cut off.
    EXPECT_EQ(reloaded.Domer.Width, 1200.5);
    EXPECT_EQ(reloaded.Domer.Type, 2);
    // Addresses are compared: the getter hands out the member itself, not a copy, so its callers
    // see later changes.
    EXPECT_EQ(&reloaded.GetDomerDefaults(), &reloaded.Domer);
}

} // namespace
