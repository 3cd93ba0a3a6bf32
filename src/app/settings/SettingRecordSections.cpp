/*
 * Reads and writes the setting records that have fixed registry sections: chimney, roof fixture,
 * rendering, plan, image output, roofs, catalogue panels and backup. Each reader fills a caller's
 * record in place and supplies a default for a missing entry; the matching writer puts the fields
 * back under the same names. Real numbers travel as text through RegistryReal, and many of them
 * then pass a rule from EnvRangeRules, so limits are applied on reading while the writers store
 * the fields as they are. Name tables with member pointers keep both directions in step for the
 * display switches and the panels.
 */
#include "SettingRecordSections.h"

#include "CBitmapData.h"
#include "CChimneyData.h"
#include "CColorData.h"
#include "CDBSData.h"
#include "CDispData.h"
#include "CGuideData.h"
#include "CRFixtureData.h"
#include "CRegistryProfile.h"
#include "CRenderData.h"
#include "CRoofData.h"
#include "CSettingInts.h"
#include "CSettingNamedInts.h"
#include "EnvRangeRules.h"
#include "GridSettings.h"
#include "LibraryFolderSearch.h"
#include "PathFunctions.h"
#include "RegistryReal.h"

using namespace EnvRangeRules;

namespace SettingRecordSections {

namespace {

// One section shared by the plan colours, display switches, guides and image output, so entry
// names have to be distinct across those functions.
constexpr std::string_view kPlan = "HeimenPlan";
// 100000 mm is 100 m, used for both sides of the site.
constexpr double kSiteSide = 100000.0; // mm
// Default materials for both the chimney and the roof fixture, one for the OpenGL entry and one
// for the LImage entry, so a change here affects both records.
constexpr int kWallMaterialOgl = 141060;
constexpr int kWallMaterialRen = 206596;

// Reads with an empty default text, so a missing entry and one that does not start with a number
// both arrive as 0. PositiveWholeSize gets that 0 together with the fallback, which is why the
// default is passed as a number here and not as a text.
double readSize(const CRegistryProfile& profile, std::string_view section, std::string_view entry,
                double fallback)
{
    return PositiveWholeSize(RegistryReal::ReadNumber(profile, section, entry, ""), fallback);
}

// Puts the floor index in front of the name: floor 2 with "RoofThick" gives "2FRoofThick". The
// index starts at 0, so the first roof is stored under "0F".
std::string floorName(int floor, std::string_view base)
{
    return std::to_string(floor) + "F" + std::string(base);
}

// A display switch and the member it is read into and written from.
struct DisplaySwitch {
    std::string_view name;
    int CDispData::*member;
    int defaultValue;
};

// In reading order; writing puts "DisplayFixture" before "DisplayOpening" and
// the current floor before the current roof.
constexpr std::array<DisplaySwitch, 11> kReadSwitches{{
    {"DisplayRoom", &CDispData::DisplayRoom, 1},
    {"DisplayWall", &CDispData::DisplayWall, 1},
    {"DisplayPost", &CDispData::DisplayPost, 1},
    {"DisplayOpening", &CDispData::DisplayOpening, 1},
    {"DisplayFixture", &CDispData::DisplayFixture, 1},
    {"DisplayLowFloor", &CDispData::DisplayLowFloor, 1},
    {"DisplayLowRoof", &CDispData::DisplayLowRoof, 0},
    {"DisplayCurRoof", &CDispData::DisplayCurRoof, 0},
    {"DisplayCurFloor", &CDispData::DisplayCurFloor, 1},
    {"DisplayUpFloor", &CDispData::DisplayUpFloor, 1},
    {"DisplayCompass", &CDispData::DisplayCompass, 1},
}};
// Positions in kReadSwitches: 4 stands before 3 and 8 before 7 to get the writing order. Each
// position from 0 to 10 must occur once; a switch added to the table but not here would be read
// and not written.
constexpr std::array<size_t, 11> kWriteOrder{0, 1, 2, 4, 3, 5, 6, 8, 7, 9, 10};

// Builds one colour and one display entry per kind, such as "Color:Assist0" and "AssistDisp0". The
// number is the index into both arrays, so reordering the kinds would attach stored values to
// other guides.
void readGuides(const CRegistryProfile& profile, CGuideData& guides)
{
    for (int kind = 0; kind < CGuideData::kKindCount; ++kind) {
        std::string number = std::to_string(kind);
        guides.Color[kind] = profile.GetProfileInt(kPlan, "Color:Assist" + number, 0xFF0000);
        guides.Display[kind] = profile.GetProfileInt(kPlan, "AssistDisp" + number, CGuideData::kShown);
    }
    guides.SnapCross = profile.GetProfileInt(kPlan, "SnapCross", 1);
    guides.SnapOnLine = profile.GetProfileInt(kPlan, "SnapOnLine", 1);
    guides.SnapGrid = profile.GetProfileInt(kPlan, "SnapGrid", 1);
    guides.SnapArea = profile.GetProfileInt(kPlan, "SnapArea", 10);
}

// Must build the numbered names exactly as readGuides does, or the guides would return to their
// defaults at the next reading.
void writeGuides(const CRegistryProfile& profile, const CGuideData& guides)
{
    for (int kind = 0; kind < CGuideData::kKindCount; ++kind) {
        std::string number = std::to_string(kind);
        profile.WriteProfileInt(kPlan, "Color:Assist" + number, guides.Color[kind]);
        profile.WriteProfileInt(kPlan, "AssistDisp" + number, guides.Display[kind]);
    }
    profile.WriteProfileInt(kPlan, "SnapCross", guides.SnapCross);
    profile.WriteProfileInt(kPlan, "SnapOnLine", guides.SnapOnLine);
    profile.WriteProfileInt(kPlan, "SnapGrid", guides.SnapGrid);
    profile.WriteProfileInt(kPlan, "SnapArea", guides.SnapArea);
}

// The values are given by position, so their order here must follow that of GridSettings: display,
// start, step.
GridSettings gridOf(const CDBSData& record)
{
    return {record.Display, record.Start, record.Step};
}

// Copies the three values that GridSettings carries and leaves the record's Mode alone, which is
// why ReadPlan sets the grid's Mode by itself.
void setGrid(CDBSData& record, const GridSettings& grid)
{
    record.Display = grid.Display;
    record.Step = grid.Step;
    record.Start = grid.Start;
}

} // namespace

// The sizes use readSize with a numeric fallback, while the rotation passes its default as text
// and goes through Degrees360. An unreadable rotation therefore becomes 0 before that rule, and so
// does a missing one, because its default is "0.0". The materials are taken as stored, with no
// range rule.
void ReadChimney(const CRegistryProfile& profile, CChimneyData& chimney)
{
    constexpr std::string_view section = "Chimney";
    chimney.Width = readSize(profile, section, "Width", 500.0);
    chimney.Height = readSize(profile, section, "Height", 500.0);
    chimney.Depth = readSize(profile, section, "Depth", 500.0);
    chimney.Rotate = Degrees360(RegistryReal::ReadNumber(profile, section, "Rotate", "0.0"));
    chimney.Thick = readSize(profile, section, "Thick", 100.0);
    chimney.OpenGLMaterial = profile.GetProfileInt(section, "OpenGLMaterial", kWallMaterialOgl);
    chimney.LImageMaterial = profile.GetProfileInt(section, "LImageMaterial", kWallMaterialRen);
}

// Stores the lengths and the angle with six decimals, which keeps whole sizes exact: a width of
// 500 is written as "500.000000".
void WriteChimney(const CRegistryProfile& profile, const CChimneyData& chimney)
{
    constexpr std::string_view section = "Chimney";
    RegistryReal::Write(profile, section, "Width", chimney.Width);
    RegistryReal::Write(profile, section, "Height", chimney.Height);
    RegistryReal::Write(profile, section, "Depth", chimney.Depth);
    RegistryReal::Write(profile, section, "Rotate", chimney.Rotate);
    RegistryReal::Write(profile, section, "Thick", chimney.Thick);
    profile.WriteProfileInt(section, "OpenGLMaterial", chimney.OpenGLMaterial);
    profile.WriteProfileInt(section, "LImageMaterial", chimney.LImageMaterial);
}

// FootWidth is the one field with a size rule; the existence switch and the materials are taken
// over as stored, and the foot is present when nothing is stored.
void ReadRoofFixture(const CRegistryProfile& profile, CRFixtureData& fixture)
{
    constexpr std::string_view section = "RoofFixture";
    fixture.FootWidth = readSize(profile, section, "FootWidth", 100.0);
    fixture.FootExistence = profile.GetProfileInt(section, "FootExistence", 1);
    fixture.FootOpenGLMaterial = profile.GetProfileInt(section, "FootOpenGLMaterial", kWallMaterialOgl);
    fixture.FootLImageMaterial = profile.GetProfileInt(section, "FootLImageMaterial", kWallMaterialRen);
}

void WriteRoofFixture(const CRegistryProfile& profile, const CRFixtureData& fixture)
{
    constexpr std::string_view section = "RoofFixture";
    RegistryReal::Write(profile, section, "FootWidth", fixture.FootWidth);
    profile.WriteProfileInt(section, "FootExistence", fixture.FootExistence);
    profile.WriteProfileInt(section, "FootOpenGLMaterial", fixture.FootOpenGLMaterial);
    profile.WriteProfileInt(section, "FootLImageMaterial", fixture.FootLImageMaterial);
}

// The view angle and the texture factors go through range rules, the integer modes do not, so code
// that uses the modes must cope with any stored integer. Compass and Alias start at 0, the other
// modes at 1.
void ReadRender(const CRegistryProfile& profile, CRenderData& render)
{
    constexpr std::string_view section = "Presen";
    // The entry is called "ViewAngle2" although the field is ViewAngle; WriteRender uses the same
    // name. A missing entry gives 60 to the rule, an unreadable one gives 0.
    render.ViewAngle = ViewAngle(RegistryReal::ReadNumber(profile, section, "ViewAngle2", "60.0"));
    render.Compass = profile.GetProfileInt(section, "Compass", 0);
    render.RendType = profile.GetProfileInt(section, "RendType", 1);
    render.CameraType = profile.GetProfileInt(section, "CameraType", 1);
    render.ModelType = profile.GetProfileInt(section, "ModelType", 1);
    render.ViewType = profile.GetProfileInt(section, "ViewType", 1);
    render.FixtureMode = profile.GetProfileInt(section, "FixtureMode", 1);
    render.FittingMode = profile.GetProfileInt(section, "FittingMode", 1);
    render.Exterior = profile.GetProfileInt(section, "Exterior", 1);
    render.Alias = profile.GetProfileInt(section, "Alias", 0);
    render.Roll = profile.GetProfileInt(section, "Roll", 1);
    render.WallCutHeight = profile.GetProfileInt(section, "WallCutHeight", 3000);
    // The defaults pass through the same parser and rule as stored texts, so with no entries
    // TextureFactor receives 0.7, 0.7 and 0.2.
    render.TexAmb = TextureFactor(RegistryReal::ReadNumber(profile, section, "TexAmb", "0.7"));
    render.TexDif = TextureFactor(RegistryReal::ReadNumber(profile, section, "TexDif", "0.7"));
    render.TexSpc = TextureFactor(RegistryReal::ReadNumber(profile, section, "TexSpc", "0.2"));
}

// Fields go out without a range rule; a value outside the limits is stored as it is and meets the
// rule when ReadRender loads it.
void WriteRender(const CRegistryProfile& profile, const CRenderData& render)
{
    constexpr std::string_view section = "Presen";
    RegistryReal::Write(profile, section, "ViewAngle2", render.ViewAngle);
    profile.WriteProfileInt(section, "Compass", render.Compass);
    profile.WriteProfileInt(section, "RendType", render.RendType);
    profile.WriteProfileInt(section, "CameraType", render.CameraType);
    profile.WriteProfileInt(section, "ModelType", render.ModelType);
    profile.WriteProfileInt(section, "ViewType", render.ViewType);
    profile.WriteProfileInt(section, "FixtureMode", render.FixtureMode);
    profile.WriteProfileInt(section, "FittingMode", render.FittingMode);
    profile.WriteProfileInt(section, "Exterior", render.Exterior);
    profile.WriteProfileInt(section, "Alias", render.Alias);
    profile.WriteProfileInt(section, "Roll", render.Roll);
    profile.WriteProfileInt(section, "WallCutHeight", render.WallCutHeight);
    RegistryReal::Write(profile, section, "TexAmb", render.TexAmb);
    RegistryReal::Write(profile, section, "TexDif", render.TexDif);
    RegistryReal::Write(profile, section, "TexSpc", render.TexSpc);
}

// The plan argument is const, yet its records are changed: it bundles references to records the
// caller owns, and these must outlive the call. Anything the records held in the members set here
// is overwritten.
void ReadPlan(const CRegistryProfile& profile, const PlanRecords& plan)
{
    GridSettings grid = GridSettings::ReadGrid(profile);
    setGrid(plan.grid, grid);
    // The stored grid type is not used: the grid is always drawn the one way.
    plan.grid.Mode = 1;
    // The snap reading is given the grid's step, so the grid has to be read first. The snap
    // record's Mode is not set here.
    setGrid(plan.snap, GridSettings::ReadSnap(profile, grid.Step));
    // The site is set to the fixed square, whatever size the record had before the call.
    plan.site = CVector2F(kSiteSide, kSiteSide);
    plan.colors.BackColor = static_cast<COLORREF>(profile.GetProfileInt(kPlan, "Color:Back", 0xFFFFFF));
    plan.colors.ScreenColor = static_cast<COLORREF>(profile.GetProfileInt(kPlan, "Color:Screen", 0xFFFFFF));
    plan.colors.GridColor = static_cast<COLORREF>(profile.GetProfileInt(kPlan, "Color:Grid", 0xC0C0C0));
    // The member selection in item.member binds tighter than the .* operator, so the expression
    // picks the int of plan.display that the table row points to.
    for (const DisplaySwitch& item : kReadSwitches)
        plan.display.*item.member = profile.GetProfileInt(kPlan, item.name, item.defaultValue);
    readGuides(profile, plan.guides);
}

// Takes the records one by one and not as PlanRecords, because it needs just read access. The grid
// and the snap settings are turned into temporary GridSettings, which know their own entry names.
void WritePlan(const CRegistryProfile& profile, const CDBSData& grid, const CDBSData& snap,
               const CVector2F& site, const CColorData& colors, const CDispData& display,
               const CGuideData& guides)
{
    gridOf(grid).WriteGrid(profile);
    profile.WriteProfileInt(kPlan, "Grid:Type", grid.Mode);
    gridOf(snap).WriteSnap(profile);
    RegistryReal::Write(profile, kPlan, "Shikichi:X", site.x);
    RegistryReal::Write(profile, kPlan, "Shikichi:Y", site.y);
    // Goes through kWriteOrder but takes name and member from the same kReadSwitches row, so the
    // order can change without a value landing under a wrong name.
    for (size_t index : kWriteOrder)
        profile.WriteProfileInt(kPlan, kReadSwitches[index].name, display.*kReadSwitches[index].member);
    profile.WriteProfileInt(kPlan, "Color:Back", static_cast<int>(colors.BackColor));
    profile.WriteProfileInt(kPlan, "Color:Screen", static_cast<int>(colors.ScreenColor));
    profile.WriteProfileInt(kPlan, "Color:Grid", static_cast<int>(colors.GridColor));
    writeGuides(profile, guides);
}

// The picture size defaults to 760 by 570, a ratio of 4 to 3, and its path to empty. The other
// output path defaults to the "Data" folder found from workPath, so workPath matters only while no
// path is stored.
void ReadImageOutput(const CRegistryProfile& profile, CBitmapData& output, const std::string& workPath)
{
    output.Width = profile.GetProfileInt(kPlan, "BmpOut:Width", 760);
    output.Height = profile.GetProfileInt(kPlan, "BmpOut:Height", 570);
    output.BmpOutPath = profile.GetProfileString(kPlan, "BmpOut:Path", "");
    std::string dataFolder = LibraryFolderSearch::FolderUnder(workPath, "Data");
    // The closing backslash is added to the default folder alone; a path that comes from the
    // registry is used just as it was stored.
    AddBackslash(dataFolder);
    output.ZacOutPath = profile.GetProfileString(kPlan, "ZacOut:Path", dataFolder);
}

// Once the ZacOut path has been written, the stored text wins over the default, so a later change
// of workPath no longer alters what ReadImageOutput returns.
void WriteImageOutput(const CRegistryProfile& profile, const CBitmapData& output)
{
    profile.WriteProfileInt(kPlan, "BmpOut:Width", output.Width);
    profile.WriteProfileInt(kPlan, "BmpOut:Height", output.Height);
    profile.WriteProfileString(kPlan, "BmpOut:Path", output.BmpOutPath);
    profile.WriteProfileString(kPlan, "ZacOut:Path", output.ZacOutPath);
}

// Reads the ten entries of each of the four floors. Lengths and gradient have fixed defaults, but
// the material codes fall back on what each roof already holds, so the array must carry usable
// codes before the call.
void ReadRoofs(const CRegistryProfile& profile, std::array<CRoofData, 4>& roofs)
{
    constexpr std::string_view section = "RoofInfo";
    for (int floor = 0; floor < 4; ++floor) {
        CRoofData& roof = roofs[floor];
        // The lambdas capture the loop's floor by reference, so they are meant for use inside this
        // pass of the loop.
        auto read = [&](std::string_view base, std::string_view defaultText) {
            return RegistryReal::ReadNumber(profile, section, floorName(floor, base), defaultText);
        };
        // The present code is used twice, as the default for a missing entry and as the second
        // argument of NonZeroOr, which also sees a stored 0.
        auto code = [&](std::string_view base, int current) {
            return NonZeroOr(profile.GetProfileInt(section, floorName(floor, base), current), current);
        };
        roof.RoofEaveWidth = RoofLength(read("RoofEaveWidth", "750.0"));
        roof.RoofThick = RoofLength(read("RoofThick", "200.0"));
        double gradient = read("RoofGrad", "4.5");
        // The gradient has a lower limit of 0 and no upper one: -1 becomes 0 and 4.5 stays 4.5. An
        // unreadable text also ends as 0, not as the default 4.5.
        roof.RoofGrad = gradient <= 0.0 ? 0.0 : gradient;
        roof.RoofTumaEaveWidth = RoofLength(read("RoofTumaEaveWidth", "750.0"));
        roof.SlopeOGL = code("SlopeOGL", roof.SlopeOGL);
        roof.RidgeOGL = code("RidgeOGL", roof.RidgeOGL);
        roof.EaveOGL = code("EaveOGL", roof.EaveOGL);
        roof.SlopeREN = code("SlopeREN", roof.SlopeREN);
        roof.RidgeREN = code("RidgeREN", roof.RidgeREN);
        roof.EaveREN = code("EaveREN", roof.EaveREN);
    }
}

// Builds its names with floorName as ReadRoofs does, giving 40 entries in one section; the floor
// prefix is what keeps the four roofs apart.
void WriteRoofs(const CRegistryProfile& profile, const std::array<CRoofData, 4>& roofs)
{
    constexpr std::string_view section = "RoofInfo";
    for (int floor = 0; floor < 4; ++floor) {
        const CRoofData& roof = roofs[floor];
        RegistryReal::Write(profile, section, floorName(floor, "RoofEaveWidth"), roof.RoofEaveWidth);
        RegistryReal::Write(profile, section, floorName(floor, "RoofThick"), roof.RoofThick);
        RegistryReal::Write(profile, section, floorName(floor, "RoofGrad"), roof.RoofGrad);
        RegistryReal::Write(profile, section, floorName(floor, "RoofTumaEaveWidth"), roof.RoofTumaEaveWidth);
        profile.WriteProfileInt(section, floorName(floor, "SlopeOGL"), roof.SlopeOGL);
        profile.WriteProfileInt(section, floorName(floor, "RidgeOGL"), roof.RidgeOGL);
        profile.WriteProfileInt(section, floorName(floor, "EaveOGL"), roof.EaveOGL);
        profile.WriteProfileInt(section, floorName(floor, "SlopeREN"), roof.SlopeREN);
        profile.WriteProfileInt(section, floorName(floor, "RidgeREN"), roof.RidgeREN);
        profile.WriteProfileInt(section, floorName(floor, "EaveREN"), roof.EaveREN);
    }
}

namespace {

// The position is the panel's index in the array of three, so reordering the prefixes would swap
// the stored layouts. The prefix becomes part of the entry name within "Catalog", as in
// "Fitting\PanelSize"; "Material\" here has nothing to do with the sections that hold a room's
// finish values.
constexpr std::array<std::string_view, 3> kCataloguePrefixes{"Fixture\\", "Fitting\\", "Material\\"};

// Links an entry name with the int it fills and the default for a missing entry. Reading and
// writing use the same rows, so a new panel value needs one row and no further code.
struct PanelValue {
    std::string_view name;
    int CSettingInts::*member;
    int defaultValue;
};

constexpr std::array<PanelValue, 8> kPanelValues{{
    {"Top", &CSettingInts::Top, 0},
    {"Bottom", &CSettingInts::Bottom, 0},
    {"Left", &CSettingInts::Left, 0},
    {"Right", &CSettingInts::Right, 0},
    {"SplitTop", &CSettingInts::SplitTop, 0},
    {"SplitLeft", &CSettingInts::SplitLeft, 0},
    {"PanelSize", &CSettingInts::PanelSize, 128},
    {"TreeItem", &CSettingInts::TreeItem, 1},
}};

} // namespace

// Each panel gets the same eight values and the same defaults, so with nothing stored the three
// panels are equal: PanelSize is 128, TreeItem is 1 and the rest are 0.
void ReadCatalogues(const CRegistryProfile& profile, std::array<CSettingInts, 3>& panels)
{
    for (size_t i = 0; i < panels.size(); ++i)
        for (const PanelValue& value : kPanelValues)
            panels[i].*value.member = profile.GetProfileInt(
                "Catalog", std::string(kCataloguePrefixes[i]) + std::string(value.name), value.defaultValue);
}

// The nested loops and the name building mirror ReadCatalogues; both have to change together if
// the form of the names changes.
void WriteCatalogues(const CRegistryProfile& profile, const std::array<CSettingInts, 3>& panels)
{
    for (size_t i = 0; i < panels.size(); ++i)
        for (const PanelValue& value : kPanelValues)
            profile.WriteProfileInt("Catalog", std::string(kCataloguePrefixes[i]) + std::string(value.name),
                                    panels[i].*value.member);
}

// Gathers one record from two sections, "AutoRec" and "BkFile", which are written by separate
// functions. With nothing stored the three flags are 0, while the numbers still get 10 and 100, so
// they hold usable values when a flag is turned on later. The default text "BAK" has no dot in
// front.
void ReadBackup(const CRegistryProfile& profile, CSettingNamedInts& backup)
{
    backup.Minute_flg = profile.GetProfileInt("AutoRec", "Minute_flg", 0);
    backup.Minute_int = profile.GetProfileInt("AutoRec", "Minute_int", 10);
    backup.CmdCnt_flg = profile.GetProfileInt("AutoRec", "CmdCnt_flg", 0);
    backup.CmdCnt_int = profile.GetProfileInt("AutoRec", "CmdCnt_int", 100);
    backup.Make_flg = profile.GetProfileInt("BkFile", "Make_flg", 0);
    backup.Kakutyo_str = profile.GetProfileString("BkFile", "Kakutyo_str", "BAK");
}

// Stores the "AutoRec" half of the record; changes to Make_flg or Kakutyo_str are not saved until
// WriteBackupFile is called as well.
void WriteAutoRec(const CRegistryProfile& profile, const CSettingNamedInts& backup)
{
    profile.WriteProfileInt("AutoRec", "Minute_flg", backup.Minute_flg);
    profile.WriteProfileInt("AutoRec", "Minute_int", backup.Minute_int);
    profile.WriteProfileInt("AutoRec", "CmdCnt_flg", backup.CmdCnt_flg);
    profile.WriteProfileInt("AutoRec", "CmdCnt_int", backup.CmdCnt_int);
}

// Stores the "BkFile" half and leaves the "AutoRec" entries as they are, so saving a whole record
// takes both calls, in either order.
void WriteBackupFile(const CRegistryProfile& profile, const CSettingNamedInts& backup)
{
    profile.WriteProfileInt("BkFile", "Make_flg", backup.Make_flg);
    profile.WriteProfileString("BkFile", "Kakutyo_str", backup.Kakutyo_str);
}

} // namespace SettingRecordSections
