/*
 * Holds the application's settings between runs: Load fills the members section by section from
 * the registry profile, and Save writes sections back under the same names. Several loaders also
 * pass their values on to the host, so members and host agree after a load. Settings that have
 * their own Write...Defaults method, the text font and the room types are stored by those separate
 * methods and not by Save. The order inside Load matters where one step uses or replaces the
 * result of an earlier one, as with the library folders and the flooring pattern.
 */
#include "CEnvData.h"

#include "CRegKey.h"
#include "CRegistryProfile.h"
#include "CRegistryStore.h"
#include "CRoomData.h"
#include "DefaultInitialFile.h"
#include "DomerSection.h"
#include "EnvRangeRules.h"
#include "FlooringSection.h"
#include "IEnvHost.h"
#include "ImageSettings.h"
#include "LibraryFolderSearch.h"
#include "MessageBox.h"
#include "PathFunctions.h"
#include "PrinterSection.h"
#include "RegistryReal.h"
#include "RoomTypeSections.h"
#include "SettingRecordSections.h"
#include "SystemFunctions.h"
#include "TruncateToInt.h"
#include "WindowsPath.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

using namespace EnvRangeRules;
using LibraryFolderSearch::FolderUnder;
using LibraryFolderSearch::WithoutSeparator;

namespace {

constexpr std::string_view kRoundedGothic = "HG丸ｺﾞｼｯｸM-PRO";
constexpr std::string_view kInitialFileFolder = "INITIAL_FILE";
constexpr std::string_view kInitialFileName = "Kalvento.ini";

// The position in this array is the index into kApplyFlagDefaults and InitialApplyFlags too, so a
// name can't be inserted or moved without doing the same to the defaults.
constexpr std::array<std::string_view, 23> kApplyFlagNames{
    "INIT_ENTRY_R1", "INIT_ENTRY_R2", "INIT_ENTRY_R3", "INIT_ENTRY_R4",  "INIT_ENTRY_R5",  "INIT_ENTRY_R6",
    "INIT_ENTRY_R7", "INIT_ENTRY_R8", "INIT_ENTRY_R9", "INIT_ENTRY_R10", "INIT_ENTRY_R11", "INIT_ENTRY_W1",
    "INIT_ENTRY_W2", "INIT_ENTRY_W3", "INIT_ENTRY_F1", "INIT_ENTRY_F2",  "INIT_ENTRY_F3",  "INIT_ENTRY_F4",
    "INIT_ENTRY_D1", "INIT_ENTRY_D2", "INIT_ENTRY_D3", "INIT_ENTRY_D4",  "INIT_ENTRY_D5"};
// Matched to the names by position: the zeros at 5 to 9 belong to INIT_ENTRY_R6 to R10, the one at
// 12 to INIT_ENTRY_W2, and those at 19 and 20 to INIT_ENTRY_D2 and D3.
constexpr std::array<int, 23> kApplyFlagDefaults{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1,
                                                 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1};

// The section and value names of one line-like block ("Line", "Poly", "Meas").
struct LineNames {
    std::string_view section;
    // Put in front of the field names the three blocks share: "Poly" and "ArrowX" give the value
    // name "PolyArrowX".
    std::string_view prefix;
    // The two display names are kept whole because they don't follow the prefix pattern. Their
    // spelling is the key under which users' values are stored, so correcting it would lose those
    // values.
    std::string_view storyDisplay;
    std::string_view planDisplay;
};

constexpr LineNames kLineNames{"DrawLineInfo", "Line", "Line_StoyDisp", "Line_PlanDisp"};
constexpr LineNames kPolyNames{"DrawPolyInfo", "Poly", "Poly_StoyDisp", "Poly_PlanDisp"};
constexpr LineNames kMeasureNames{"DrawMeasInfo", "Meas", "Meas_StoyDisp", "Meas_PlanDisp"};

std::string named(std::string_view prefix, std::string_view field)
{
    return std::string(prefix) + std::string(field);
}

// Reads the seven ints that lines, polygons and measures have in common. Both display switches are
// on when nothing is stored, while everything else starts at 0. WallUpDown is left to the callers,
// because its name has no prefix.
void readLineStyle(const CRegistryProfile& profile, const LineNames& names, LineDefaults& line)
{
    line.StyleType = profile.GetProfileInt(names.section, named(names.prefix, "StyleType"), 0);
    line.WidthType = profile.GetProfileInt(names.section, named(names.prefix, "WidthType"), 0);
    line.StartMark = profile.GetProfileInt(names.section, named(names.prefix, "StartMark"), 0);
    line.EndMark = profile.GetProfileInt(names.section, named(names.prefix, "EndMark"), 0);
    line.Color = profile.GetProfileInt(names.section, named(names.prefix, "Color"), 0);
    line.StoryDisplay = profile.GetProfileInt(names.section, names.storyDisplay, 1);
    line.PlanDisplay = profile.GetProfileInt(names.section, names.planDisplay, 1);
}

void writeLineStyle(const CRegistryProfile& profile, const LineNames& names, const LineDefaults& line)
{
    profile.WriteProfileInt(names.section, named(names.prefix, "StyleType"), line.StyleType);
    profile.WriteProfileInt(names.section, named(names.prefix, "WidthType"), line.WidthType);
    profile.WriteProfileInt(names.section, named(names.prefix, "StartMark"), line.StartMark);
    profile.WriteProfileInt(names.section, named(names.prefix, "EndMark"), line.EndMark);
    profile.WriteProfileInt(names.section, named(names.prefix, "Color"), line.Color);
    profile.WriteProfileInt(names.section, names.storyDisplay, line.StoryDisplay);
    profile.WriteProfileInt(names.section, names.planDisplay, line.PlanDisplay);
}

// Reads the four real numbers of the shape. The defaults go in as text: an arrow of 300 by 100 and
// a corner radius of 100 in both directions.
void readLineShape(const CRegistryProfile& profile, const LineNames& names, LineDefaults& line)
{
    const std::string_view section = names.section;
    RegistryReal::ReadNumberIfPresent(profile, section, named(names.prefix, "ArrowX"), "300.0",
                                      line.ArrowSize.x);
    RegistryReal::ReadNumberIfPresent(profile, section, named(names.prefix, "ArrowY"), "100.0",
                                      line.ArrowSize.y);
    RegistryReal::ReadNumberIfPresent(profile, section, named(names.prefix, "RadiusX"), "100.0",
                                      line.CornerRadius.x);
    RegistryReal::ReadNumberIfPresent(profile, section, named(names.prefix, "RadiusY"), "100.0",
                                      line.CornerRadius.y);
}

void writeLineShape(const CRegistryProfile& profile, const LineNames& names, const LineDefaults& line)
{
    RegistryReal::Write(profile, names.section, named(names.prefix, "ArrowX"), line.ArrowSize.x);
    RegistryReal::Write(profile, names.section, named(names.prefix, "ArrowY"), line.ArrowSize.y);
    RegistryReal::Write(profile, names.section, named(names.prefix, "RadiusX"), line.CornerRadius.x);
    RegistryReal::Write(profile, names.section, named(names.prefix, "RadiusY"), line.CornerRadius.y);
}

// The font values shared by "DrawTextInfo" and "StairPoly", in reading order
// after the three reals and the face name.
void readFontFlags(const CRegistryProfile& profile, std::string_view section, CFontData& font)
{
    // A COLORREF is unsigned and the registry value is an int; the casts here and in
    // writeFontFlags keep all 32 bits, so a colour comes back as it was stored.
    font.TextColor = static_cast<COLORREF>(profile.GetProfileInt(section, "TextColor", 0));
    font.BackColor = static_cast<COLORREF>(profile.GetProfileInt(section, "BackColor", 0));
    font.Bold = profile.GetProfileInt(section, "Bold", 0);
    font.Italic = profile.GetProfileInt(section, "Italic", 0);
    font.Reverse = profile.GetProfileInt(section, "Reverse", 0);
    // The frame is the one flag here that is on by default.
    font.BoxFrame = profile.GetProfileInt(section, "BoxFrame", 1);
}

void writeFontFlags(const CRegistryProfile& profile, std::string_view section, const CFontData& font)
{
    profile.WriteProfileInt(section, "TextColor", static_cast<int>(font.TextColor));
    profile.WriteProfileInt(section, "BackColor", static_cast<int>(font.BackColor));
    profile.WriteProfileInt(section, "Bold", font.Bold);
    profile.WriteProfileInt(section, "Italic", font.Italic);
    profile.WriteProfileInt(section, "Reverse", font.Reverse);
    profile.WriteProfileInt(section, "BoxFrame", font.BoxFrame);
}

// The caller supplies the default height and width as text, since the two users differ: 400 by 200
// for drawn texts, 350 by 175 for stair texts.
void readFontSize(const CRegistryProfile& profile, std::string_view section, std::string_view height,
                  std::string_view width, CFontData& font)
{
    RegistryReal::ReadNumberIfPresent(profile, section, "TextHeight", height, font.TextHeight);
    RegistryReal::ReadNumberIfPresent(profile, section, "TextWidth", width, font.TextWidth);
    RegistryReal::ReadNumberIfPresent(profile, section, "Rotate", "0.0", font.Rotate);
    // RotateOn has no registry value of its own; each read switches it on, and writeFontSize
    // leaves it out.
    font.RotateOn = 1;
}

void writeFontSize(const CRegistryProfile& profile, std::string_view section, const CFontData& font)
{
    RegistryReal::Write(profile, section, "TextHeight", font.TextHeight);
    RegistryReal::Write(profile, section, "TextWidth", font.TextWidth);
    RegistryReal::Write(profile, section, "Rotate", font.Rotate);
}

// Builds the value name of one floor: floor 2 and "Height" give "2FHeight". Floor 0 is the ground
// floor, so its names start with "0F".
std::string storyEntry(int floor, std::string_view base)
{
    return std::to_string(floor) + "F" + std::string(base);
}

// The ground floor's defaults differ from those of the upper floors.
void readStoryDefaults(const CRegistryProfile& profile, int floor, CStoryData& story)
{
    const bool ground = floor == 0;
    story.m_nHeight = profile.GetProfileInt("StoryInfo", storyEntry(floor, "Height"), ground ? 500 : 2800);
    story.m_bTwoTone = profile.GetProfileInt("StoryInfo", storyEntry(floor, "TwoTone"), 0);
    // 1400 is half the default height of 2800 of an upper floor. The value is stored as an int,
    // and writeStoryDefaults truncates it accordingly, so a fraction doesn't survive a save.
    story.m_dTwoToneHeight =
        profile.GetProfileInt("StoryInfo", storyEntry(floor, "TwoToneHeight"), ground ? 0 : 1400);
    // In each pair of material defaults here the Ren number is the Ogl number plus 65536, for
    // example 143120 and 208656; keep the two in step when changing one.
    story.m_nMaterialOgl =
        profile.GetProfileInt("StoryInfo", storyEntry(floor, "MatelOGL"), ground ? 143120 : 141060);
    story.m_nMaterialRen =
        profile.GetProfileInt("StoryInfo", storyEntry(floor, "MatelRen"), ground ? 208656 : 206596);
    story.m_nLowMaterialOgl = profile.GetProfileInt("StoryInfo", storyEntry(floor, "LowMatelOGL"), 140032);
    story.m_nLowMaterialRen = profile.GetProfileInt("StoryInfo", storyEntry(floor, "LowMatelRen"), 205568);
}

void writeStoryDefaults(const CRegistryProfile& profile, int floor, const CStoryData& story)
{
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "Height"), story.m_nHeight);
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "TwoTone"), story.m_bTwoTone);
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "TwoToneHeight"),
                            TruncateToInt(story.m_dTwoToneHeight));
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "MatelOGL"), story.m_nMaterialOgl);
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "MatelRen"), story.m_nMaterialRen);
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "LowMatelOGL"), story.m_nLowMaterialOgl);
    profile.WriteProfileInt("StoryInfo", storyEntry(floor, "LowMatelRen"), story.m_nLowMaterialRen);
}

} // namespace

// Returns the one table shared by the whole process, by reference, so that loadAutoLayout can
// change it in place. The numbers below therefore act as defaults only until the first load has
// replaced them.
std::array<CEnvData::AutoLayoutRow, 35>& CEnvData::AutoLayoutTable()
{
    // Each row holds the room, the place in the room, the enable switch and the item number. Room
    // and place together form the registry name, so the pair must be unique in the table and
    // renaming one disconnects its stored values.
    static std::array<AutoLayoutRow, 35> table{{
        {"YOUSHITU", "MINAMIGAIHEKI", 1, 38670},
        {"YOUSHITU", "TOUZAIGAIHEKI", 1, 38412},
        {"YOUSHITU", "ROUKA", 1, 38146},
        {"YOUSHITU", "KAGU", 1, 39431},
        {"YOUSHITU", "SOFA", 1, 40465},
        {"YOUSHITU", "SHOUMEI", 1, 40206},
        {"YOUSHITU", "STAND", 1, 40199},
        {"WASHITU", "MINAMIGAIHEKI", 1, 38664},
        {"WASHITU", "TOUZAIGAIHEKI", 1, 38664},
        {"WASHITU", "ROUKA", 1, 37637},
        {"WASHITU", "OSHIIRE", 1, 37381},
        {"WASHITU", "TATAMI", 1, 0},
        {"WASHITU", "SHOUMEI", 1, 40196},
        {"TOKONOMA", "TOKONOMA", 1, 40978},
        {"DINING", "KITAGAIHEKI", 1, 38412},
        {"DINING", "TOUZAIGAIHEKI", 1, 38684},
        {"DINING", "ROUKA", 1, 38146},
        {"DINING", "TABLE", 1, 39943},
        {"DINING", "SHOUMEI", 1, 40207},
        {"DAIDOKORO", "KITAGAIHEKI", 1, 38676},
        {"DAIDOKORO", "TOUZAIGAIHEKI", 1, 38420},
        {"DAIDOKORO", "ROUKA", 1, 38146},
        {"DAIDOKORO", "KITCHINSET", 1, 39991},
        {"DAIDOKORO", "SHOUMEI", 1, 40207},
        {"TOILET", "GAIHEKI", 1, 38432},
        {"TOILET", "ROUKA", 1, 38146},
        {"TOILET", "BENKI", 1, 40708},
        {"BATH", "GAIHEKI", 1, 38432},
        {"BATH", "SENMEN", 1, 37129},
        {"BATH", "BATH", 1, 38930},
        {"SENMEN", "GAIHEKI", 1, 38432},
        {"SENMEN", "ROUKA", 1, 37123},
        {"SENMEN", "SENMEN", 1, 38935},
        {"SENMEN", "SHOUMEI", 1, 40208},
        {"GENKAN", "GAIHEKI", 1, 38171},
    }};
    return table;
}

// With no stored path the file gets its default name, so InitialFilePath is already filled before
// Load has run. Only the work path is copied from the host; the other methods take the host as an
// argument.
CEnvData::CEnvData(const IEnvHost& app) : m_workPath(app.GetWorkPath())
{
    InitialFilePath = InitialFilePathIn(m_workPath, {});
}

CEnvData::~CEnvData() = default;

// Reads all sections in one pass. The result tells only whether the room types could be loaded;
// the other sections fall back to their defaults and don't influence it.
bool CEnvData::Load(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    // Uses the host's own store when it has one and the shared instance otherwise. The object
    // lives until the function returns, so it also spans the writes that loading makes, such as
    // those of the library folders, the room types and the image folder.
    CRegistryStore::DeferSaves deferred(app.GetRegistryStore() ? *app.GetRegistryStore()
                                                               : CRegistryStore::Instance());
    ToolBarPositions.Load(profile);
    SettingRecordSections::ReadChimney(profile, Chimney);
    SettingRecordSections::ReadRoofFixture(profile, RoofFixture);
    SettingRecordSections::ReadRender(profile, Render);
    loadPlan(app);
    loadHeimenPlanOutput(app);
    LoadLibraryFolders(app);
    // The result is kept until the end instead of returning at once, so a failure with the room
    // types doesn't leave the later settings unread.
    bool roomsLoaded = LoadRoomStartupData(app);
    SettingRecordSections::ReadRoofs(profile, Roofs);
    loadIrimoya(app);
    SettingRecordSections::ReadCatalogues(profile, CataloguePanels);
    DomerSection::Read(profile, Domer);
    loadAutoLayout(app);
    SettingRecordSections::ReadBackup(profile, Backup);
    loadEnvironment(app);
    // The pairings are set to 1 at each load and not taken from the registry.
    SelectionPairing.fill(1);
    RecentItems.Load(profile);
    loadPosition(app);
    loadStoryInfo(app);
    CatalogueCheck = profile.GetProfileInt("CatCheckPain", "Cat_ChkPain", 1);
    LoadDrawTextInfo(app);
    TextStoryDisplay = profile.GetProfileInt("DrawTextDisp", "Text_StoyDisp", 0);
    TextPlanDisplay = profile.GetProfileInt("DrawTextDisp", "Text_PlanDisp", 0);
    loadLineInfo(app);
    loadPolyInfo(app);
    loadMeasureInfo(app);
    SaveBmpWidth = profile.GetProfileInt("SaveBMPInfoSection", "SaveBMPSizeW", 640);
    SaveBmpHeight = profile.GetProfileInt("SaveBMPInfoSection", "SaveBMPSizeH", 480);
    SaveBmpCount = profile.GetProfileInt("SaveBMPInfoSection", "SaveBMPCount", 24);
    loadStairPoly(app);
    // Has to come after the room types: LoadRegisteredRooms hands the pattern of each type to the
    // host, and this call puts the general pattern in place as the last one.
    loadFlooring(app);
    RegistryReal::ReadNumberIfPresent(profile, "CompassData", "CompassAngle", "0.0", CompassAngle);
    // The members go in as the output arguments of a method that dialogs can call with variables
    // of their own, so both share one set of names and defaults.
    ReadMaisokuDefaults(app, WallColor, WallBlack, WallThickLeft, WallThickRight, WallThickBothSides);
    loadStoredTexts(app);
    ReadHouseFixDefaults(app, HouseFitColor, HouseFixColor, HouseFitDraw, HouseFixDraw);
    loadImageSettings(app);
    // This option is kept by the host and not in a member, which is why Save asks the host for it.
    app.SetViewOption(profile.GetProfileInt("OLECOLOR_SECTION", "OLECOLOR_ENTRY", 0));
    ReadAllWallThickDefaults(app, AllWallThickSelect, AllWallThickRight, AllWallThickLeft);
    loadInitialSettings(app);
    CompassType = profile.GetProfileInt("COMP_SECTION", "COMP_ENTRY_TYPE", 0);
    CompassColor1 = profile.GetProfileInt("COMP_SECTION", "COMP_ENTRY_COLOR1", 0);
    CompassColor2 = profile.GetProfileInt("COMP_SECTION", "COMP_ENTRY_COLOR2", 0xFFFFFF);
    loadPrinter(app);
    return roomsLoaded;
}

// Writes the sections in roughly the order Load reads them. A new setting needs a line in both,
// with the same section and value name, or it won't survive a restart.
bool CEnvData::Save(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    CRegistryStore::DeferSaves deferred(app.GetRegistryStore() ? *app.GetRegistryStore()
                                                               : CRegistryStore::Instance());
    ToolBarPositions.Save(profile);
    SettingRecordSections::WriteChimney(profile, Chimney);
    SettingRecordSections::WriteRoofFixture(profile, RoofFixture);
    SettingRecordSections::WriteRender(profile, Render);
    savePlan(app);
    saveHeimenPlanOutput(app);
    SaveLibraryFolders(app);
    SettingRecordSections::WriteRoofs(profile, Roofs);
    RegistryReal::Write(profile, "Irimoya", "Iri_Length", GableLength);
    SettingRecordSections::WriteCatalogues(profile, CataloguePanels);
    DomerSection::Write(profile, Domer);
    saveAutoLayout(app);
    // Load reads the backup settings with one call, but writing them is split into two; both are
    // needed to store the whole record.
    SettingRecordSections::WriteAutoRec(profile, Backup);
    SettingRecordSections::WriteBackupFile(profile, Backup);
    profile.WriteProfileString("Environment", "2dlib", Library2dPath);
    profile.WriteProfileString("Environment", "Plot Dir", PlotFolder);
    saveSelectData(app);
    RecentItems.Save(profile);
    savePosition(app);
    saveStoryInfo(app);
    profile.WriteProfileInt("CatCheckPain", "Cat_ChkPain", CatalogueCheck);
    profile.WriteProfileInt("DrawTextDisp", "Text_StoyDisp", TextStoryDisplay);
    profile.WriteProfileInt("DrawTextDisp", "Text_PlanDisp", TextPlanDisplay);
    saveLineInfo(app);
    savePolyInfo(app);
    saveMeasureInfo(app);
    profile.WriteProfileInt("SaveBMPInfoSection", "SaveBMPSizeW", SaveBmpWidth);
    profile.WriteProfileInt("SaveBMPInfoSection", "SaveBMPSizeH", SaveBmpHeight);
    profile.WriteProfileInt("SaveBMPInfoSection", "SaveBMPCount", SaveBmpCount);
    saveStairPoly(app);
    FlooringSection::Write(profile, "HatchingData", Flooring);
    RegistryReal::Write(profile, "CompassData", "CompassAngle", CompassAngle);
    saveStoredTexts(app);
    // Taken from the host, since it may have changed there after Load set it.
    profile.WriteProfileInt("OLECOLOR_SECTION", "OLECOLOR_ENTRY", app.GetViewOption());
    saveInitialSettings(app);
    profile.WriteProfileInt("COMP_SECTION", "COMP_ENTRY_TYPE", CompassType);
    profile.WriteProfileInt("COMP_SECTION", "COMP_ENTRY_COLOR1", CompassColor1);
    profile.WriteProfileInt("COMP_SECTION", "COMP_ENTRY_COLOR2", CompassColor2);
    SavePrinter(app);
    return true;
}

// Stores the printer blocks as the host holds them at this moment, not the Printer members that
// loadPrinter filled. It can also be called by itself, without a full Save.
void CEnvData::SavePrinter(IEnvHost& app) const
{
    PrinterSection::Write(app.GetProfile(), app.PrinterDevNames(), app.PrinterDevMode());
}

// --- "HeimenPlan" ---

void CEnvData::loadPlan(IEnvHost& app)
{
    SettingRecordSections::ReadPlan(app.GetProfile(), {Grid, Snap, SiteSize, Colors, Display, Guides});
    // The host needs the background colour as soon as it is read; changing only the member would
    // not reach it.
    app.SetScreenColor(Colors.ScreenColor);
}

void CEnvData::savePlan(IEnvHost& app) const
{
    SettingRecordSections::WritePlan(app.GetProfile(), Grid, Snap, SiteSize, Colors, Display, Guides);
}

// The pattern goes both into the member and to the host. The member also serves as an argument
// when the room types are read in LoadRegisteredRooms and ReadRoomDefaults.
void CEnvData::loadFlooring(IEnvHost& app)
{
    FlooringSection::Read(app.GetProfile(), "HatchingData", Flooring, Flooring);
    app.SetFlooringPattern(Flooring);
}

// Makes a new pattern current in all three places at once: the member, the host and the registry.
// It doesn't wait for Save.
void CEnvData::ApplyFlooring(IEnvHost& app, const CHatchPattern& pattern)
{
    Flooring = pattern;
    // The lines are dropped before the pattern is handed on and stored, so host and registry get
    // the same reduced pattern. The caller's pattern is const and keeps its lines.
    Flooring.DiscardLines();
    app.SetFlooringPattern(Flooring);
    FlooringSection::Write(app.GetProfile(), "HatchingData", Flooring);
}

void CEnvData::loadHeimenPlanOutput(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    SettingRecordSections::ReadImageOutput(profile, ImageOutput, m_workPath);
    MonochromeMode = profile.GetProfileInt("HeimenPlan", "MonochroMode", 0);
    // The 100 appears twice for two cases: the inner one stands in for a missing value, the outer
    // one for a stored width that is not positive.
    WallWidthRight = PositiveOr(profile.GetProfileInt("HeimenPlan", "WallWidthRight", 100), 100);
    WallWidthLeft = PositiveOr(profile.GetProfileInt("HeimenPlan", "WallWidthLeft", 100), 100);
    // Must follow both reads, because the host is given the checked widths and not the raw
    // registry values.
    app.SetWallThicknessDefaults(WallWidthRight, WallWidthLeft);
}

void CEnvData::saveHeimenPlanOutput(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    SettingRecordSections::WriteImageOutput(profile, ImageOutput);
    profile.WriteProfileInt("HeimenPlan", "MonochroMode", MonochromeMode);
    profile.WriteProfileInt("HeimenPlan", "WallWidthRight", WallWidthRight);
    profile.WriteProfileInt("HeimenPlan", "WallWidthLeft", WallWidthLeft);
}

// --- library folders ---

bool CEnvData::LoadLibraryFolders(IEnvHost& app)
{
    // Only an empty folder gets the default below the work path; one that was set before the call
    // is kept and becomes the first candidate of the search.
    if (LibraryFolder.empty())
        LibraryFolder = FolderUnder(m_workPath, "datalib");
    if (ExtLibraryFolder.empty())
        ExtLibraryFolder = FolderUnder(m_workPath, "extlib");
    // The main library is searched first because the search for the extension library falls back
    // to a folder derived from LibraryFolder.
    FindLibraryFolder(app);
    FindExtLibraryFolder(app);
    // The folders are written whatever the searches returned, and the method reports true in each
    // case; whoever needs to know whether a library exists has to use IsLibraryFolder.
    SaveLibraryFolders(app);
    return true;
}

// A folder counts as a library when it contains the index file: for "datalib" the file tested is
// "datalib\scene\scene.idx". The path is put together with backslashes and resolved to a path of
// the running system only for the test.
bool CEnvData::IsLibraryFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::string index = folder;
    AddBackslash(index);
    index += "scene\\scene.idx";
    // The overload with an error code returns false for a path that is missing or can't be
    // examined, where the other one could throw.
    std::error_code error;
    return std::filesystem::is_regular_file(WindowsPath::Resolve(index), error);
}

// Looks one level down only: the folder itself need not be a library, but one of its direct
// subfolders has to be. The first match ends the search.
bool CEnvData::HasLibrarySubfolder(const std::string& folder)
{
    std::filesystem::path resolved = WindowsPath::Resolve(folder);
    for (const std::string& name : WindowsPath::ListMatching(resolved, "*.*")) {
        std::error_code error;
        // The check for a leading dot skips "." and ".." as well as hidden folders; without it
        // ".." would make the parent folder count as a subfolder.
        if (name.empty() || name.front() == '.' || !std::filesystem::is_directory(resolved / name, error))
            continue;
        if (IsLibraryFolder((resolved / name).string()))
            return true;
    }
    return false;
}

// Tries the configured folder, then the one below the work path, and asks the user only if neither
// holds an index. On success LibraryFolder is set without its trailing separator; if all fails it
// keeps its value, a message appears and the result is false.
bool CEnvData::FindLibraryFolder(IEnvHost& app)
{
    // There are no drive letters here, so there is no CD-ROM to scan: the
    // configured folder and the user data folder's "datalib" are the candidates.
    const std::string configured = LibraryFolder;
    const std::string userLibrary = FolderUnder(m_workPath, "datalib");
    // The candidates are copies, so assigning LibraryFolder inside the loop doesn't disturb them.
    // An empty configured folder is harmless here, since IsLibraryFolder rejects it.
    for (const std::string& candidate : {configured, userLibrary}) {
        if (IsLibraryFolder(candidate)) {
            LibraryFolder = WithoutSeparator(candidate);
            return true;
        }
    }
    // The dialog receives the configured folder as its starting value. The choice is tested like
    // any other candidate, so picking a folder without an index ends the same way as cancelling.
    std::string chosen = configured;
    if (app.ChooseLibraryFolder(chosen) && IsLibraryFolder(chosen)) {
        LibraryFolder = WithoutSeparator(chosen);
        return true;
    }
    KvMessageBox("ライブラリが見つかりません。動作は保証されません。\n正しくセットアップされていない可能性が"
                 "あります。",
                 MB_OK);
    return false;
}

// Never asks the user, hence the unnamed host parameter.
bool CEnvData::FindExtLibraryFolder(IEnvHost&)
{
    if (!ExtLibraryFolder.empty() && HasLibrarySubfolder(ExtLibraryFolder)) {
        ExtLibraryFolder = WithoutSeparator(ExtLibraryFolder);
        return true;
    }
    // Reached when the configured folder is empty or has no library below it. ExtLibraryFolder is
    // replaced by the folder derived from the main library, which is not tested; false tells the
    // caller that this happened.
    ExtLibraryFolder = LibraryFolderSearch::SiblingExtLibrary(LibraryFolder);
    return false;
}

// Both folders use the value name "Directory"; only the section tells them apart.
void CEnvData::SaveLibraryFolders(IEnvHost& app) const
{
    app.GetProfile().WriteProfileString("ArticleDB", "Directory", LibraryFolder);
    app.GetProfile().WriteProfileString("ExtArticleDB", "Directory", ExtLibraryFolder);
}

// --- room types ---

namespace {
// A registered version from here on means the types came from start-up data
// this edition understands.
constexpr int kCurrentRoomDataVersion = 300;
} // namespace

std::string CEnvData::RoomStartupDataPath(const IEnvHost& app)
{
    std::string path = app.GetProgramFolder();
    AddBackslash(path);
    return WindowsPath::Resolve(path + "Brivolenv3.dat").string();
}

// Chooses the source of the room types by two version numbers. With "Version" at 300 or more the
// data file is tried first and the registered types second. Below that, a positive
// "RoomInfoVersion" means types in the earlier layout, which are migrated. If neither applies, as
// on a first start, the data file is the only source. The result is false, after a message, when
// the chosen source gives no types.
bool CEnvData::LoadRoomStartupData(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    const std::string dataFile = RoomStartupDataPath(app);
    RoomTypes.Version = profile.GetProfileInt("RoomData", "Version", 0);
    if (RoomTypes.Version >= kCurrentRoomDataVersion) {
        // The file takes precedence over the registered types, and SaveRoomData then writes what
        // was read from it over them. The registry is the source only when the file can't be read.
        if (ReadRoomTypeFile(RoomTypes, dataFile)) {
            SaveRoomData(app);
            return true;
        }
        if (LoadRegisteredRooms(app))
            return true;
        KvMessageBox("部屋の初期情報が異常です。", MB_OK);
        return false;
    }
    if (profile.GetProfileInt("RoomInfo", "RoomInfoVersion", 0) > 0) {
        MigrateRoomInfo(app);
        // The migration is followed by a second pass that adds the material values of each type,
        // so the types must already be in the list.
        for (int i = 0; i < RoomTypes.GetCount(); ++i)
            ReadMaterialSection(app, *RoomTypes.GetAt(i));
        // Has to be set before SaveRoomData, which writes it: the next start then finds 300 and
        // takes the first branch instead of migrating again.
        RoomTypes.Version = kCurrentRoomDataVersion;
        SaveRoomData(app);
        return true;
    }
    // The result is kept because the types and the version are written in both cases, before the
    // message about a missing file.
    bool read = ReadRoomTypeFile(RoomTypes, dataFile);
    SaveRoomData(app);
    if (!read) {
        KvMessageBox(dataFile + " が見つかりません。", MB_OK);
        return false;
    }
    return true;
}

// Rebuilds the type list from the names under "RoomData" and the section that belongs to each
// name. It returns false when no usable name is found, and the list is then left as it was.
bool CEnvData::LoadRegisteredRooms(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    int count = profile.GetProfileInt("RoomData", "RoomCount", 0);
    // The names are the values "0" to count - 1. They are picked from the
    // values the section holds, so a damaged count cannot make loading ask
    // for billions of missing names.
    std::map<int, std::string> byIndex;
    CRegKey roomData = profile.SectionKey("RoomData", false);
    for (const std::string& valueName : roomData.ValueNames()) {
        // from_chars leaves the variable unchanged when it finds no number, so it starts at an
        // invalid index.
        int index = -1;
        auto [end, error] = std::from_chars(valueName.data(), valueName.data() + valueName.size(), index);
        // Accepts only names that are exactly a number from 0 to count - 1. "Version" and
        // "RoomCount" lie in the same section and fail to parse, "12a" leaves characters over, and
        // "007" is refused because 7 turns back into "7". A number too large for an int is
        // reported as an error.
        if (error != std::errc() || end != valueName.data() + valueName.size() || index < 0 ||
            index >= count || std::to_string(index) != valueName)
            continue;
        // Empty names are dropped and gaps between the numbers are allowed, so fewer types than
        // the count may result.
        if (std::string name = roomData.QueryString(valueName).value_or(""); !name.empty())
            byIndex[index] = std::move(name);
    }
    // The map hands the names over in numerical order, which keeps the order of the list as it was
    // saved; sorted as text, "10" would come before "2".
    std::vector<std::string> names;
    for (auto& [index, name] : byIndex)
        names.push_back(std::move(name));
    if (names.empty())
        return false;
    for (const std::string& name : names) {
        auto type = std::make_unique<CRoomData>();
        RoomTypeSections::ReadAtStartup(profile, RoomTypeSections::SectionOf(name), Flooring, *type);
        // Has to come before the next line, which moves the object into the list and leaves type
        // empty. After the loop the host holds the pattern of the last type.
        app.SetFlooringPattern(type->Pattern);
        RoomTypes.Add(std::move(type));
    }
    return true;
}

// Writes the version, then the name and section of each type, and the count at the end. Names left
// from a longer list are not deleted: after going from 30 types to 24, "24" to "29" remain, but
// LoadRegisteredRooms ignores them because they are not below the count.
void CEnvData::SaveRoomData(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("RoomData", "Version", RoomTypes.Version);
    int written = 0;
    for (int i = 0; i < RoomTypes.GetCount(); ++i, ++written) {
        const CRoomData* type = RoomTypes.GetAt(i);
        profile.WriteProfileString("RoomData", std::to_string(i), type->Name);
        WriteRoomDefaults(app, type);
    }
    profile.WriteProfileInt("RoomData", "RoomCount", written);
}

// The section is derived from the type's name, so two types with the same name would share one
// section. A null type writes nothing and gives false.
bool CEnvData::WriteRoomDefaults(IEnvHost& app, const CRoomData* type)
{
    if (!type)
        return false;
    RoomTypeSections::Write(app.GetProfile(), RoomTypeSections::SectionOf(type->Name), *type);
    return true;
}

// Name must be set before the call, because it selects the section that is read. Unlike
// WriteRoomDefaults this also reaches the host, which gets the type's pattern.
bool CEnvData::ReadRoomDefaults(IEnvHost& app, CRoomData* type)
{
    if (!type)
        return false;
    RoomTypeSections::ReadForRecall(app.GetProfile(), RoomTypeSections::SectionOf(type->Name), Flooring,
                                    *type);
    app.SetFlooringPattern(type->Pattern);
    return true;
}

// Works on the host's store itself and not on the profile, unlike its neighbours, and fills
// RoomTypes directly.
bool CEnvData::MigrateRoomInfo(IEnvHost& app)
{
    return RoomTypeSections::MigrateEarlierEdition(app.GetRegistryStore(), RoomTypes);
}

bool CEnvData::ReadMaterialSection(IEnvHost& app, CRoomData& type)
{
    return RoomTypeSections::ReadMaterialSection(app.GetProfile(), type);
}

// --- roofs, layout, environment, window ---

void CEnvData::loadIrimoya(IEnvHost& app)
{
    // The qualifier is needed: inside the class the plain name GableLength finds the member, not
    // the range rule of the same name. The raw number goes through that rule before it is kept.
    GableLength =
        EnvRangeRules::GableLength(RegistryReal::ReadNumber(app.GetProfile(), "Irimoya", "Iri_Length", ""));
}

namespace {
// Joins room, place and field with underscores: the sofa row and "nID" give "YOUSHITU_SOFA_nID".
// Loading and saving both use it, so their names can't drift apart.
std::string autoLayoutName(const CEnvData::AutoLayoutRow& row, std::string_view field)
{
    return std::string(row.room) + '_' + row.place + '_' + std::string(field);
}
} // namespace

void CEnvData::loadAutoLayout(IEnvHost& app)
{
    for (AutoLayoutRow& row : AutoLayoutTable()) {
        // The row's present value is the default, so a value missing from the registry leaves the
        // row unchanged. On a second load that is the value last in use, not the one the table was
        // built with.
        row.enable = app.GetProfile().GetProfileInt("AutoLayout", autoLayoutName(row, "Enable"), row.enable);
        row.itemId = app.GetProfile().GetProfileInt("AutoLayout", autoLayoutName(row, "nID"), row.itemId);
    }
}

void CEnvData::saveAutoLayout(IEnvHost& app) const
{
    for (const AutoLayoutRow& row : AutoLayoutTable()) {
        app.GetProfile().WriteProfileInt("AutoLayout", autoLayoutName(row, "Enable"), row.enable);
        app.GetProfile().WriteProfileInt("AutoLayout", autoLayoutName(row, "nID"), row.itemId);
    }
}

void CEnvData::loadEnvironment(IEnvHost& app)
{
    // "Nothing" is an ordinary text that marks a path not yet set. Save writes it back like any
    // other path, so a reader has to compare with it and not test for an empty string.
    Library2dPath = app.GetProfile().GetProfileString("Environment", "2dlib", "Nothing");
    PlotFolder = app.GetProfile().GetProfileString("Environment", "Plot Dir", "Nothing");
}

void CEnvData::saveSelectData(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    // Written in another order than the members'.
    profile.WriteProfileInt("SelectData", "RoomAndWall", SelectionPairing[0]);
    // The index ties a pairing to its name, not the place of the line: 1 is the fixture, 2 the
    // fitting and 3 the post. Renumbering the lines in sequence would swap the meaning of stored
    // values.
    profile.WriteProfileInt("SelectData", "RoomAndPost", SelectionPairing[3]);
    profile.WriteProfileInt("SelectData", "RoomAndFitting", SelectionPairing[2]);
    profile.WriteProfileInt("SelectData", "RoomAndFixture", SelectionPairing[1]);
    profile.WriteProfileInt("SelectData", "WallAndFitting", SelectionPairing[4]);
    profile.WriteProfileInt("SelectData", "WallAndPost", SelectionPairing[5]);
}

void CEnvData::loadPosition(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    // The array holds left, top, right, bottom and the maximized flag at 0 to 4, while the
    // registry order is left, right, top, bottom. With nothing stored, all five are 0, which is an
    // empty rectangle.
    MainWindow[0] = profile.GetProfileInt("Position", "Main:left", 0);
    MainWindow[2] = profile.GetProfileInt("Position", "Main:right", 0);
    MainWindow[1] = profile.GetProfileInt("Position", "Main:top", 0);
    MainWindow[3] = profile.GetProfileInt("Position", "Main:bottom", 0);
    MainWindow[4] = profile.GetProfileInt("Position", "Maximize", 0);
}

void CEnvData::savePosition(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("Position", "Main:left", MainWindow[0]);
    profile.WriteProfileInt("Position", "Main:right", MainWindow[2]);
    profile.WriteProfileInt("Position", "Main:top", MainWindow[1]);
    profile.WriteProfileInt("Position", "Main:bottom", MainWindow[3]);
    profile.WriteProfileInt("Position", "Maximize", MainWindow[4]);
}

void CEnvData::loadStoryInfo(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    FoundationHeight = profile.GetProfileInt("StoryInfo", "KisoHeight", 300);
    // A missing number and a stored 0 both end as the default, so a foundation can't be kept with
    // material 0. The height has no such check, and a stored 0 stays.
    FoundationMaterialOgl = NonZeroOr(profile.GetProfileInt("StoryInfo", "KisoMatelOGL", 139776), 139776);
    FoundationMaterialRen = NonZeroOr(profile.GetProfileInt("StoryInfo", "KisoMatelREN", 205312), 205312);
    // Floor 0 is the ground floor and 1 to 3 are the upper ones; StoryDefaults needs an entry for
    // each.
    for (int floor = 0; floor < 4; ++floor)
        readStoryDefaults(profile, floor, StoryDefaults[floor]);
}

void CEnvData::saveStoryInfo(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("StoryInfo", "KisoHeight", FoundationHeight);
    profile.WriteProfileInt("StoryInfo", "KisoMatelOGL", FoundationMaterialOgl);
    profile.WriteProfileInt("StoryInfo", "KisoMatelREN", FoundationMaterialRen);
    for (int floor = 0; floor < 4; ++floor)
        writeStoryDefaults(profile, floor, StoryDefaults[floor]);
}

// --- texts, lines, stairs ---

bool CEnvData::LoadDrawTextInfo(IEnvHost& app)
{
    // Fills the font in two shared steps, with the face name read in between. The values that the
    // stair texts don't have, the vertical switch and the frame colour, are read here and not in
    // the shared functions.
    const CRegistryProfile& profile = app.GetProfile();
    constexpr std::string_view section = "DrawTextInfo";
    readFontSize(profile, section, "400.0", "200.0", TextFont);
    TextFont.FaceName = profile.GetProfileString(section, "FaceName", kRoundedGothic);
    readFontFlags(profile, section, TextFont);
    TextVertical = profile.GetProfileInt(section, "Text_Vertical", 0);
    TextFont.TextFrmColor = static_cast<COLORREF>(profile.GetProfileInt(section, "TextFrmColor", 0));
    return true;
}

// Save doesn't call this: it stores only the two display switches of the texts. A change to the
// font is kept only if whoever makes it calls this method.
bool CEnvData::SaveDrawTextInfo(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    constexpr std::string_view section = "DrawTextInfo";
    writeFontSize(profile, section, TextFont);
    writeFontFlags(profile, section, TextFont);
    profile.WriteProfileString(section, "FaceName", TextFont.FaceName);
    profile.WriteProfileInt(section, "Text_Vertical", TextVertical);
    profile.WriteProfileInt(section, "TextFrmColor", static_cast<int>(TextFont.TextFrmColor));
    return true;
}

void CEnvData::loadLineInfo(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    // WallUpDown carries no prefix in any of the three sections, so each loader reads it itself
    // before calling the shared functions.
    LineInfo.WallUpDown = profile.GetProfileInt(kLineNames.section, "WallUpDown", 0);
    readLineStyle(profile, kLineNames, LineInfo);
    readLineShape(profile, kLineNames, LineInfo);
    // Only the line section has these widths. As with the wall widths, the inner 50 covers a
    // missing value and the outer one a width that is not positive.
    DrawWidthRight = PositiveOr(profile.GetProfileInt(kLineNames.section, "DrawWidthRight", 50), 50);
    DrawWidthLeft = PositiveOr(profile.GetProfileInt(kLineNames.section, "DrawWidthLeft", 50), 50);
    // Right comes before left, as in the registry order; both are ints, so the compiler wouldn't
    // notice a swap.
    app.SetShapeWidthDefaults(DrawWidthRight, DrawWidthLeft);
}

void CEnvData::saveLineInfo(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt(kLineNames.section, "WallUpDown", LineInfo.WallUpDown);
    writeLineStyle(profile, kLineNames, LineInfo);
    writeLineShape(profile, kLineNames, LineInfo);
    profile.WriteProfileInt(kLineNames.section, "DrawWidthRight", DrawWidthRight);
    profile.WriteProfileInt(kLineNames.section, "DrawWidthLeft", DrawWidthLeft);
}

void CEnvData::loadPolyInfo(IEnvHost& app)
{
    // Polygons use the same record and functions as lines, and only the names differ. There are no
    // drawing widths here, so nothing has to be passed to the host.
    PolyInfo.WallUpDown = app.GetProfile().GetProfileInt(kPolyNames.section, "WallUpDown", 0);
    readLineStyle(app.GetProfile(), kPolyNames, PolyInfo);
    readLineShape(app.GetProfile(), kPolyNames, PolyInfo);
}

void CEnvData::savePolyInfo(IEnvHost& app) const
{
    app.GetProfile().WriteProfileInt(kPolyNames.section, "WallUpDown", PolyInfo.WallUpDown);
    writeLineStyle(app.GetProfile(), kPolyNames, PolyInfo);
    writeLineShape(app.GetProfile(), kPolyNames, PolyInfo);
}

void CEnvData::loadMeasureInfo(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    const std::string_view section = kMeasureNames.section;
    // The three lengths and the parent switch exist only for measures and therefore have no
    // prefix, while the shared values in the same section start with "Meas".
    RegistryReal::ReadNumberIfPresent(profile, section, "HeadLength", "100.0", MeasureInfo.HeadLength);
    RegistryReal::ReadNumberIfPresent(profile, section, "FootLength", "500.0", MeasureInfo.FootLength);
    RegistryReal::ReadNumberIfPresent(profile, section, "ParentLength", "500.0", MeasureInfo.ParentLength);
    MeasureInfo.WallUpDown = profile.GetProfileInt(section, "WallUpDown", 0);
    readLineStyle(profile, kMeasureNames, MeasureInfo);
    MeasureInfo.Parent = profile.GetProfileInt(section, "Parent", 0);
    readLineShape(profile, kMeasureNames, MeasureInfo);
}

void CEnvData::saveMeasureInfo(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    const std::string_view section = kMeasureNames.section;
    RegistryReal::Write(profile, section, "HeadLength", MeasureInfo.HeadLength);
    RegistryReal::Write(profile, section, "FootLength", MeasureInfo.FootLength);
    RegistryReal::Write(profile, section, "ParentLength", MeasureInfo.ParentLength);
    profile.WriteProfileInt(section, "WallUpDown", MeasureInfo.WallUpDown);
    writeLineStyle(profile, kMeasureNames, MeasureInfo);
    profile.WriteProfileInt(section, "Parent", MeasureInfo.Parent);
    writeLineShape(profile, kMeasureNames, MeasureInfo);
}

// Reads the stair defaults into one record, in which the text font is nested and filled by the
// same functions as the font of drawn texts.
void CEnvData::loadStairPoly(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    constexpr std::string_view section = "StairPoly";
    RegistryReal::ReadNumberIfPresent(profile, section, "Width", "810.0", Stair.Width);
    RegistryReal::ReadNumberIfPresent(profile, section, "Val", "100.0", Stair.StepValue);
    // The registry names "Allow" and "AllowPos" belong to the members Arrow and ArrowPosition. The
    // names have to stay as they are, or stored values would no longer be found.
    Stair.Arrow = profile.GetProfileInt(section, "Allow", 1);
    Stair.Up = profile.GetProfileInt(section, "Up", 0);
    Stair.Down = profile.GetProfileInt(section, "Dn", 0);
    Stair.UpText = profile.GetProfileInt(section, "UpText", 1);
    Stair.DownText = profile.GetProfileInt(section, "DnText", 1);
    Stair.UpTextString = profile.GetProfileString(section, "StrUpText", "UP");
    Stair.DownTextString = profile.GetProfileString(section, "StrDnText", "DN");
    readFontSize(profile, section, "350", "175", Stair.Font);
    Stair.Font.FaceName = profile.GetProfileString(section, "FaceName", "ＭＳ Ｐゴシック");
    readFontFlags(profile, section, Stair.Font);
    Stair.Fill = profile.GetProfileInt(section, "Fill", 0);
    Stair.FillColor = profile.GetProfileInt(section, "FillColor", 0xFFFFFF);
    Stair.ArrowPosition = profile.GetProfileInt(section, "AllowPos", 1);
    // Comes last because the host is handed the whole record at once; a value read after this line
    // would not reach it.
    app.SetStairDefaults(Stair);
}

void CEnvData::saveStairPoly(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    constexpr std::string_view section = "StairPoly";
    RegistryReal::Write(profile, section, "Width", Stair.Width);
    RegistryReal::Write(profile, section, "Val", Stair.StepValue);
    profile.WriteProfileInt(section, "Allow", Stair.Arrow);
    profile.WriteProfileInt(section, "Up", Stair.Up);
    profile.WriteProfileInt(section, "Dn", Stair.Down);
    profile.WriteProfileInt(section, "UpText", Stair.UpText);
    profile.WriteProfileInt(section, "DnText", Stair.DownText);
    profile.WriteProfileString(section, "StrUpText", Stair.UpTextString);
    profile.WriteProfileString(section, "StrDnText", Stair.DownTextString);
    writeFontSize(profile, section, Stair.Font);
    writeFontFlags(profile, section, Stair.Font);
    profile.WriteProfileString(section, "FaceName", Stair.Font.FaceName);
    profile.WriteProfileInt(section, "Fill", Stair.Fill);
    profile.WriteProfileInt(section, "FillColor", Stair.FillColor);
    profile.WriteProfileInt(section, "AllowPos", Stair.ArrowPosition);
}

void CEnvData::loadStoredTexts(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    // The names count from 1 while the array counts from 0: StoredTexts[0] is "String1".
    // saveStoredTexts uses the same shift.
    for (size_t i = 0; i < StoredTexts.size(); ++i)
        StoredTexts[i] = profile.GetProfileString("String", "String" + std::to_string(i + 1), "");
    StoredTextFaceName = profile.GetProfileString("String", "FaceName", kRoundedGothic);
    StoredTextColor = profile.GetProfileInt("String", "TxtColor", 0);
    StoredFrameColor = profile.GetProfileInt("String", "FrmColor", 0);
    StoredTextFrame = profile.GetProfileInt("String", "TxtFrm", 0);
}

void CEnvData::saveStoredTexts(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    for (size_t i = 0; i < StoredTexts.size(); ++i)
        profile.WriteProfileString("String", "String" + std::to_string(i + 1), StoredTexts[i]);
    profile.WriteProfileString("String", "FaceName", StoredTextFaceName);
    profile.WriteProfileInt("String", "TxtColor", StoredTextColor);
    profile.WriteProfileInt("String", "FrmColor", StoredFrameColor);
    profile.WriteProfileInt("String", "TxtFrm", StoredTextFrame);
}

// --- wall, equipment and image defaults (also the dialogs' buttons) ---

bool CEnvData::ReadMaisokuDefaults(IEnvHost& app, int& color, int& black, int& thickLeft, int& thickRight,
                                   int& bothSides)
{
    const CRegistryProfile& profile = app.GetProfile();
    color = profile.GetProfileInt("Maisoku", "WallColor", 0);
    black = profile.GetProfileInt("Maisoku", "WallBlack", 0);
    // The defaults for the thicknesses and the two-sided flag are the present members, not fixed
    // numbers. When Load calls this, the arguments are those same members, so a missing value
    // leaves them unchanged; a caller with its own variables gets the settings in use.
    thickLeft = profile.GetProfileInt("Maisoku", "WallThickL", WallThickLeft);
    thickRight = profile.GetProfileInt("Maisoku", "WallThickR", WallThickRight);
    bothSides = profile.GetProfileInt("Maisoku", "ThickRL_F", WallThickBothSides);
    return true;
}

// Stores the arguments and leaves the members alone, so defaults can be saved without altering the
// settings in use. Left comes before right here, in contrast to WriteAllWallThickDefaults.
bool CEnvData::WriteMaisokuDefaults(IEnvHost& app, int color, int black, int thickLeft, int thickRight,
                                    int bothSides)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("Maisoku", "WallColor", color);
    profile.WriteProfileInt("Maisoku", "WallBlack", black);
    profile.WriteProfileInt("Maisoku", "WallThickL", thickLeft);
    profile.WriteProfileInt("Maisoku", "WallThickR", thickRight);
    profile.WriteProfileInt("Maisoku", "ThickRL_F", bothSides);
    return true;
}

// Fills the caller's variables and not the members, except when Load passes the members in. The
// order is both colours first, then both drawing switches.
bool CEnvData::ReadHouseFixDefaults(IEnvHost& app, int& fitColor, int& fixColor, int& fitDraw, int& fixDraw)
{
    const CRegistryProfile& profile = app.GetProfile();
    fitColor = profile.GetProfileInt("HouseFix", "HouseFitColor", 0);
    fixColor = profile.GetProfileInt("HouseFix", "HouseFixColor", 0);
    fitDraw = profile.GetProfileInt("HouseFix", "HouseFitDraw", 0);
    fixDraw = profile.GetProfileInt("HouseFix", "HouseFixDraw", 0);
    return true;
}

bool CEnvData::WriteHouseFixDefaults(IEnvHost& app, int fitColor, int fixColor, int fitDraw, int fixDraw)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("HouseFix", "HouseFitColor", fitColor);
    profile.WriteProfileInt("HouseFix", "HouseFixColor", fixColor);
    profile.WriteProfileInt("HouseFix", "HouseFitDraw", fitDraw);
    profile.WriteProfileInt("HouseFix", "HouseFixDraw", fixDraw);
    return true;
}

void CEnvData::loadImageSettings(IEnvHost& app)
{
    // The values go through a temporary record, so that ReadImgSetDefaults can serve other callers
    // without touching the members; StoreInto then transfers them.
    ImageSettings settings;
    ReadImgSetDefaults(app, settings);
    settings.StoreInto(*this);
}

// Reads the whole "ImgSet" section, whose values are written by two methods: WriteImgSetDefaults
// stores the first six settings and WriteImgOptionDefaults the other four.
bool CEnvData::ReadImgSetDefaults(IEnvHost& app, ImageSettings& settings)
{
    const CRegistryProfile& profile = app.GetProfile();
    settings.antialias = profile.GetProfileInt("ImgSet", "ImgSetAntialias", 1);
    settings.dpi = profile.GetProfileInt("ImgSet", "ImgSetDpi", 72);
    settings.pixels = profile.GetProfileInt("ImgSet", "ImgSetPix", 350);
    settings.format = profile.GetProfileString("ImgSet", "ImgSetExt", "JPG");
    settings.folder = profile.GetProfileString("ImgSet", "ImgSetDir", "");
    // An empty folder is replaced and written back at once, so this reading method can change the
    // registry, and the next read finds the folder. The choice is "data" below the work path from
    // Vista on and the program folder on older systems; the separator is added before storing.
    if (settings.folder.empty()) {
        settings.folder = IsVistaOrLater() ? FolderUnder(m_workPath, "data") : app.GetProgramFolder();
        AddBackslash(settings.folder);
        profile.WriteProfileString("ImgSet", "ImgSetDir", settings.folder);
    }
    settings.square = profile.GetProfileInt("ImgSet", "ImgSetDrawRect", 1);
    settings.monochrome = profile.GetProfileInt("ImgSet", "ImgMonoColor", 0);
    settings.gridLines = profile.GetProfileInt("ImgSet", "ImgGridMode", 0);
    settings.compass = profile.GetProfileInt("ImgSet", "ImgCompmas", 1);
    settings.jpegQuality = profile.GetProfileInt("ImgSet", "ImgJpegValue", 95);
    return true;
}

bool CEnvData::WriteImgSetDefaults(IEnvHost& app, int antialias, int dpi, int pixels,
                                   const std::string& extension, const std::string& folder, int drawRect)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("ImgSet", "ImgSetAntialias", antialias);
    profile.WriteProfileInt("ImgSet", "ImgSetDpi", dpi);
    profile.WriteProfileInt("ImgSet", "ImgSetPix", pixels);
    profile.WriteProfileString("ImgSet", "ImgSetExt", extension);
    profile.WriteProfileString("ImgSet", "ImgSetDir", folder);
    profile.WriteProfileInt("ImgSet", "ImgSetDrawRect", drawRect);
    return true;
}

// Stores the other half of the "ImgSet" section. Keeping the two apart lets one group be saved
// without having to supply the values of the other.
bool CEnvData::WriteImgOptionDefaults(IEnvHost& app, int monoColor, int gridMode, int compassMark,
                                      int jpegQuality)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("ImgSet", "ImgMonoColor", monoColor);
    profile.WriteProfileInt("ImgSet", "ImgGridMode", gridMode);
    profile.WriteProfileInt("ImgSet", "ImgCompmas", compassMark);
    profile.WriteProfileInt("ImgSet", "ImgJpegValue", jpegQuality);
    return true;
}

// Takes right before left, the reverse of ReadMaisokuDefaults. All arguments are int references,
// so a call in the wrong order compiles and silently exchanges the two sides.
bool CEnvData::ReadAllWallThickDefaults(IEnvHost& app, int& select, int& thickRight, int& thickLeft)
{
    const CRegistryProfile& profile = app.GetProfile();
    select = profile.GetProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_SELECT", 0);
    thickRight = profile.GetProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_THICKR", 50);
    thickLeft = profile.GetProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_THICKL", 50);
    return true;
}

// Same argument order as the reading method: selection, right, left. The members are not updated,
// so the caller has to set them if the new values are to apply at once.
bool CEnvData::WriteAllWallThickDefaults(IEnvHost& app, int select, int thickRight, int thickLeft)
{
    const CRegistryProfile& profile = app.GetProfile();
    profile.WriteProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_SELECT", select);
    profile.WriteProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_THICKR", thickRight);
    profile.WriteProfileInt("ALLWALLTHICK_SECTION", "ALLWALLTHICK_ENTRY_THICKL", thickLeft);
    return true;
}

// --- initial settings ---

void CEnvData::loadInitialSettings(IEnvHost& app)
{
    const CRegistryProfile& profile = app.GetProfile();
    // Only the file name of the stored path is used; the folder is rebuilt from the present work
    // path, so the setting stays valid when that path changes.
    InitialFilePath =
        InitialFilePathIn(m_workPath, profile.GetProfileString("INIT_SECTION", "INIT_ENTRY_PATH", ""));
    // Names, defaults and flags are walked with one index, so InitialApplyFlags must have at least
    // as many entries as there are names.
    for (size_t i = 0; i < kApplyFlagNames.size(); ++i)
        InitialApplyFlags[i] =
            profile.GetProfileInt("INIT_SECTION", kApplyFlagNames[i], kApplyFlagDefaults[i]);
}

void CEnvData::saveInitialSettings(IEnvHost& app) const
{
    const CRegistryProfile& profile = app.GetProfile();
    // Writes the full path, although loading takes only the name and extension from it.
    profile.WriteProfileString("INIT_SECTION", "INIT_ENTRY_PATH", InitialFilePath);
    for (size_t i = 0; i < kApplyFlagNames.size(); ++i)
        profile.WriteProfileInt("INIT_SECTION", kApplyFlagNames[i], InitialApplyFlags[i]);
}

// --- printer ---

void CEnvData::loadPrinter(IEnvHost& app)
{
    // An empty result means there are no stored printer settings; the members and the host's two
    // blocks are then left as they are.
    std::optional<PrinterSection::Settings> printer = PrinterSection::Read(app.GetProfile());
    if (!printer)
        return;
    PrinterDevice = printer->device;
    PrinterDriver = printer->driver;
    PrinterPort = printer->port;
    PrinterDevMode.fill(0);
    // The device names are rebuilt even if the device name turns out to be empty or the printer
    // can't be opened; in those cases only the host's device mode stays unchanged.
    app.PrinterDevNames() = PrinterSection::BuildDevNames(*printer);
    if (printer->device.empty())
        return;
    // Asks for the printer's own device mode as the starting point. It can fail, for instance when
    // the stored printer no longer exists, and then there is nothing to apply the settings to.
    std::optional<std::vector<uint8_t>> devMode = app.OpenPrinterDevMode(printer->device);
    if (!devMode)
        return;
    // The stored settings are laid over the printer's own mode before it is moved to the host, so
    // whatever they don't cover keeps the printer's value.
    PrinterSection::ApplyToDevMode(*printer, *devMode);
    app.PrinterDevMode() = std::move(*devMode);
}

// The user's initial-settings file: the stored file's name in the user data
// folder's "INITIAL_FILE" folder, whatever folder the stored path names.
std::string CEnvData::InitialFilePathIn(std::string_view workPath, const std::string& storedPath)
{
    std::string fileName(kInitialFileName);
    if (!storedPath.empty()) {
        std::string name;
        std::string extension;
        // The drive and folder parts are not requested, as they are to be ignored. With the work
        // path "C:\work", a stored "D:\old\My.ini" gives "C:\work\INITIAL_FILE\My.ini"; an empty
        // stored path gives the default name in that folder.
        SplitPath(storedPath, nullptr, nullptr, &name, &extension);
        fileName = name + extension;
    }
    std::string folder = FolderUnder(workPath, kInitialFileFolder);
    AddBackslash(folder);
    return folder + fileName;
}

bool CEnvData::WriteDefaultInitialFile(const std::filesystem::path& path)
{
    return DefaultInitialFile::Write(path);
}
