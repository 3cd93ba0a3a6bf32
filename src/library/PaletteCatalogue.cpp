/*
 * Holds the tool palette as constant tables: pages contain groups, and groups contain up to ten
 * entries that name a command, a bitmap and two values. For a room the two values are indices into
 * kRoomNames and kSizes; for a part they are its code and the paired code. Small constexpr
 * builders fill the entries so that each kind sets its values alike. Page, RoomName and Size give
 * access to the tables, and FindPairedCode searches the part entries to swap a code for its
 * partner.
 */
#include "PaletteCatalogue.h"

#include "CommandIds.h"

namespace {

using Entries = std::array<PaletteEntry, 10>;

// Room-name indices.
enum : std::uint32_t {
    kWestern,
    kJapanese,
    kKitchen,
    kEntrance,
    kStorage,
    kBath,
    kWashroom,
    kToilet,
    kStairs,
    kVeranda,
    kCorridor,
    kOther,
    kBayWindow,
    kUnitBath
};

// Must keep the order of the indices above, because an entry stores only the number. A new name
// goes into both lists at the same place.
constexpr const char* kRoomNames[] = {"洋室",   "和室", "台所",     "玄関", "収納",   "浴室", "洗面所",
                                      "トイレ", "階段", "ベランダ", "廊下", "その他", "出窓", "ＵＢ"};

// Room entries refer to these by position, so a new size belongs at the end. Positions 5 and 6 are
// equal, but removing one would shift all later ones. Sizes match captions by area: position 8,
// 3640 by 2730, equals six mats of 910 by 1820, as in "洋室６帖".
constexpr RoomSize kSizes[] = {{910, 910},   {910, 1820},  {2730, 910},  {3640, 910},  {1820, 1820},
                               {2730, 1820}, {2730, 1820}, {2730, 2730}, {3640, 2730}, {3640, 3640},
                               {4550, 3640}, {5460, 3640}, {1820, 910},  {910, 2730},  {3640, 1820},
                               {1820, 1365}, {1365, 1820}, {910, 1365}};

constexpr int kFreeRectangleBitmap = 377;
constexpr int kFreePolygonBitmap = 398;

// The third and fourth values are the name and size indices, in the places where Part puts its
// code and pair.
constexpr PaletteEntry Room(const char* text, std::uint32_t name, std::uint32_t size, int bitmap)
{
    return {true, bitmap, name, size, 0, CommandId::Room, text};
}
// Size 0 is also the valid index of 910 by 910, so the flag, not the size, marks an entry whose
// rectangle is drawn freely.
constexpr PaletteEntry FreeRectangle(const char* text, std::uint32_t name)
{
    return {true, kFreeRectangleBitmap, name, 0, kFreeRectangle, CommandId::Room, text};
}
constexpr PaletteEntry FreePolygon(const char* text, std::uint32_t name)
{
    return {true, kFreePolygonBitmap, name, 0, kFreePolygon, CommandId::Room, text};
}
// A rooms-page entry that starts another tool; its values make "洋室" current.
constexpr PaletteEntry RoomPageTool(const char* text, int command, int bitmap)
{
    return {true, bitmap, kWestern, 0, 0, command, text};
}
constexpr PaletteEntry Part(const char* text, int command, std::uint32_t code, std::uint32_t pair,
                            std::uint32_t flags, int bitmap)
{
    return {true, bitmap, code, pair, flags, command, text};
}
// The pair is the code that FindPairedCode swaps to. A part without a counterpart gives its own
// code twice, which can go together with the handed flag, as for "両開き" with 0x940F.
constexpr PaletteEntry Fitting(const char* text, std::uint32_t code, std::uint32_t pair, bool handed,
                               int bitmap)
{
    return Part(text, CommandId::Fitting, code, pair, handed ? kHandedFitting : 0, bitmap);
}
// Passes the code as its own pair, so FindPairedCode returns it unchanged. Fixtures with a real
// counterpart, or with another command, call Part directly.
constexpr PaletteEntry Fixture(const char* text, std::uint32_t code, int bitmap)
{
    return Part(text, CommandId::Fixture, code, code, 0, bitmap);
}
// Shapes carry no codes. Their zeros are never compared, because FindPairedCode does not search
// the drawing page.
constexpr PaletteEntry Shape(const char* text, int command, int bitmap)
{
    return {true, bitmap, 0, 0, 0, command, text};
}
// Keeps a slot empty in the middle of a group so that later entries hold their positions. Slots
// after the last listed entry are value-initialised and so equal this one.
constexpr PaletteEntry kAbsent{};

// Page 0: rooms.
constexpr Entries kWesternRooms{FreeRectangle("洋室 四角形自由作成", kWestern),
                                FreePolygon("洋室 多角形自由作成", kWestern),
                                Room("洋室４．５帖", kWestern, 7, 401),
                                Room("洋室６帖", kWestern, 8, 402),
                                Room("洋室８帖", kWestern, 9, 403),
                                Room("洋室１０帖", kWestern, 10, 404),
                                Room("洋室１２帖", kWestern, 11, 405)};
// All ten slots are taken, so one more entry would not compile. The two "２帖" rooms have the same
// area in different shapes: 3640 by 910 and 1820 by 1820.
constexpr Entries kJapaneseRooms{FreeRectangle("和室 四角形自由作成", kJapanese),
                                 FreePolygon("和室 多角形自由作成", kJapanese),
                                 Room("和室２帖横", kJapanese, 3, 646),
                                 Room("和室２帖", kJapanese, 4, 647),
                                 Room("和室４帖", kJapanese, 14, 648),
                                 Room("和室４．５帖", kJapanese, 7, 416),
                                 Room("和室６帖", kJapanese, 8, 417),
                                 Room("和室８帖", kJapanese, 9, 418),
                                 Room("和室１０帖", kJapanese, 10, 419),
                                 Room("和室１２帖", kJapanese, 11, 420)};
// Uses the same size positions as the other room groups; 7, 8 and 9 are again 4.5, 6 and 8 mats.
// The name index is what makes the room a kitchen.
constexpr Entries kKitchens{FreeRectangle("台所 四角形自由作成", kKitchen),
                            FreePolygon("台所 多角形自由作成", kKitchen),
                            Room("台所３帖", kKitchen, 5, 421),
                            Room("台所４．５帖", kKitchen, 7, 422),
                            Room("台所６帖", kKitchen, 8, 423),
                            Room("台所８帖", kKitchen, 9, 424)};
// The gap in the eighth slot puts the two stair tools into the last two. Those start commands of
// their own and carry the name index of "洋室", not of the stairs.
constexpr Entries kStairsAndCorridors{
    FreeRectangle("四角形自由作成", kStairs),
    FreePolygon("多角形自由作成", kStairs),
    Room("階段２帖", kStairs, 3, 431),
    Room("階段２．５帖", kStairs, 5, 432),
    Room("廊下１帖", kCorridor, 12, 441),
    Room("廊下１．５帖", kCorridor, 2, 442),
    Room("廊下２帖", kCorridor, 3, 443),
    kAbsent,
    RoomPageTool("階段( 階段は右回りに生成されます )", CommandId::StairPolygon, 591),
    RoomPageTool("階段設定", CommandId::StairSetup, 592)};
// The group mixes two room names, so its free shapes take the neutral "その他".
constexpr Entries kEntranceAndStorage{
    FreeRectangle("四角形自由作成", kOther),  FreePolygon("多角形自由作成", kOther),
    Room("玄関０．５帖", kEntrance, 0, 425),  Room("玄関１帖", kEntrance, 12, 426),
    Room("玄関２帖 四角", kEntrance, 4, 428), Room("玄関２帖 長方形", kEntrance, 3, 427),
    Room("収納０．５帖", kStorage, 0, 429),   Room("収納１帖", kStorage, 12, 430),
    Room("収納１．５帖", kStorage, 2, 611)};
// Positions 15 and 16 are one size turned by 90 degrees: 1820 by 1365 for the bath and 1365 by
// 1820 for the washroom. The "和風" toilets share name and size with the plain ones, so only caption
// and bitmap tell them apart.
constexpr Entries kBathAndToilet{FreeRectangle("四角形自由作成", kOther),
                                 FreePolygon("多角形自由作成", kOther),
                                 Room("浴室１．５帖", kBath, 15, 653),
                                 Room("浴室２帖", kBath, 4, 433),
                                 Room("洗面所１．５帖", kWashroom, 16, 654),
                                 Room("洗面所２帖", kWashroom, 4, 435),
                                 Room("トイレ０．７５帖", kToilet, 17, 655),
                                 Room("トイレ１帖", kToilet, 1, 436),
                                 Room("和風トイレ０．７５帖", kToilet, 17, 2038),
                                 Room("和風トイレ１帖", kToilet, 1, 2039)};
// Each caption occurs twice with the same name and size; such twins differ only in their bitmap,
// for example 2058 and 2060. Neither caption nor values can identify an entry here.
constexpr Entries kUnitBaths{
    FreeRectangle("四角形自由作成", kUnitBath),          FreePolygon("多角形自由作成", kUnitBath),
    Room("ユニットバスＡ１．５帖", kUnitBath, 15, 2058), Room("ユニットバスＡ２帖", kUnitBath, 4, 2059),
    Room("ユニットバスＡ１．５帖", kUnitBath, 15, 2060), Room("ユニットバスＡ２帖", kUnitBath, 4, 2061),
    Room("ユニットバスＢ１．５帖", kUnitBath, 15, 2062), Room("ユニットバスＢ２帖", kUnitBath, 4, 2063),
    Room("ユニットバスＢ１．５帖", kUnitBath, 15, 2064), Room("ユニットバスＢ２帖", kUnitBath, 4, 2065)};
// The captions say "バルコニー", but RoomName gives "ベランダ" for the index these entries carry.
constexpr Entries kCorridorsAndOthers{
    FreeRectangle("四角形自由作成", kOther), FreePolygon("多角形自由作成", kOther),
    Room("バルコニー１帖", kVeranda, 12, 438), Room("バルコニー１．５帖", kVeranda, 2, 439),
    Room("バルコニー２帖", kVeranda, 3, 440)};
constexpr Entries kWalls{RoomPageTool("壁の作成", CommandId::Wall, 528),
                         RoomPageTool("壁開口部", CommandId::WallCut, 529),
                         RoomPageTool("白抜き壁の作成", CommandId::WhiteWall, 702)};

// Page 1: fittings.
constexpr Entries kDoors{Fitting("開き戸", 0x9500, 0x9502, true, 521),
                         Fitting("親子ドア", 0x940B, 0x940D, true, 522),
                         Fitting("両開き", 0x940F, 0x940F, true, 523)};
// Each window is its own pair and is not handed, so swapping leaves its code as it is.
constexpr Entries kWindows{
    Fitting("２枚", 0x9706, 0x9706, false, 524), Fitting("３枚", 0x9708, 0x9708, false, 525),
    Fitting("４枚", 0x9704, 0x9704, false, 526), Fitting("はめ殺し", 0x961A, 0x961A, false, 527),
    Fitting("ジャロジー", 0x9620, 0x9620, false, 533)};
constexpr Entries kSingleSliding{
    Fitting("１枚", 0xA130, 0xA131, true, 612), Fitting("２枚", 0xA140, 0xA141, true, 613),
    Fitting("３枚", 0xA142, 0xA143, true, 614), Fitting("両引き", 0xA144, 0xA144, true, 615)};
// Pairs follow no formula: 0x9739 goes with 0x9738, but 0x920E with 0x930E. That is why both codes
// are listed and looked up.
constexpr Entries kShuttered{Fitting("２枚", 0x9739, 0x9738, true, 576),
                             Fitting("３枚", 0x973F, 0x973E, true, 574),
                             Fitting("４枚", 0x920E, 0x930E, true, 571)};
constexpr Entries kFolding{Fitting("片折れ戸", 0xA360, 0xA341, true, 616),
                           Fitting("折れ戸", 0xA344, 0xA344, true, 569),
                           Fitting("アコーディオン", 0x9100, 0x9100, false, 651)};
// The first two entries are rooms on a fittings page. Their values are name and size indices,
// which FindPairedCode must not take for part codes.
constexpr Entries kBayWindows{
    FreeRectangle("和室 四角形自由作成", kBayWindow), FreePolygon("和室 多角形自由作成", kBayWindow),
    Fitting("出窓", 0x9617, 0x9617, true, 617),       Fitting("格子出窓", 0x960F, 0x960F, true, 577),
    Fitting("角出窓", 0x9640, 0x9619, true, 578),     Fitting("ボーウインド", 0xA325, 0xA325, true, 800)};

// Page 2: fixtures.
constexpr Entries kCounters{
    Fixture("調理台", 0x9C05, 626),
    Fixture("流し台", 0x9C49, 801),
    Part("シンク", CommandId::FixtureSink, 0x9C51, 0x9C51, 0, 803),
    kAbsent,
    Part("コンロ", CommandId::FixtureStove, 0x9D47, 0x9D47, 0, 802),
    Part("電気コンロ", CommandId::FixtureStove, 0xFFE0, 0xFFE0, 0, 2040),
    Part("流し台 多角形自由作成", CommandId::SinkPolygon, 0xC000, 0xC000, kFreePolygon, kFreePolygonBitmap),
    Fixture("150流し台", 0x9C40, 618),
    Fixture("180流し台", 0x9C19, 558),
    Fixture("240流し台", 0x9C41, 619)};
// Left and right models are separate entries and not paired with each other: FindPairedCode gives
// 0x9C43 for 0x9C43, not 0x9C52.
constexpr Entries kGasStoves{Fixture("150ｶﾞｽｺﾝﾛ1口左", 0x9C43, 621), Fixture("150ｶﾞｽｺﾝﾛ1口右", 0x9C52, 670),
                             Fixture("180ｶﾞｽｺﾝﾛ2口左", 0x9C45, 623), Fixture("180ｶﾞｽｺﾝﾛ2口右", 0x9C53, 671),
                             Fixture("240ｶﾞｽｺﾝﾛ3口左", 0x9C48, 659), Fixture("240ｶﾞｽｺﾝﾛ3口右", 0x9C46, 624),
                             Fixture("240ｶﾞｽｺﾝﾛ4口左", 0x9C47, 625), Fixture("240ｶﾞｽｺﾝﾛ4口右", 0x9C54, 672)};
// As with the gas models, left and right are chosen as entries of their own. The codes are not in
// sequence, so each must be listed.
constexpr Entries kElectricStoves{
    Fixture("150電気ｶﾞｽｺﾝﾛ1口左", 0x9C50, 2050), Fixture("150電気ｶﾞｽｺﾝﾛ1口右", 0x9C5B, 2051),
    Fixture("180電気ｶﾞｽｺﾝﾛ2口左", 0x9C59, 2052), Fixture("180電気ｶﾞｽｺﾝﾛ2口右", 0x9C5A, 2053),
    Fixture("240電気ｶﾞｽｺﾝﾛ3口左", 0x9C55, 2054), Fixture("240電気ｶﾞｽｺﾝﾛ3口右", 0x9C58, 2055),
    Fixture("240電気ｶﾞｽｺﾝﾛ4口左", 0x9C56, 2056), Fixture("240電気ｶﾞｽｺﾝﾛ4口右", 0x9C57, 2057)};
constexpr Entries kSanitary{Fixture("角型洗面台", 0x9825, 627), Fixture("丸型洗面台", 0x9830, 628),
                            Fixture("浴槽", 0x9810, 629),       Fixture("洗濯パン", 0x9818, 564),
                            Fixture("洋式便器", 0x9F04, 630),   Fixture("和式便器", 0x9F01, 561),
                            Fixture("小便器", 0x9F05, 700),     Fixture("手洗い器", 0x9F00, 560)};
constexpr Entries kCarsAndPlants{Fixture("車", 0x9C90, 804), Fixture("植栽1", 0x9C91, 805),
                                 Fixture("植栽2", 0x9C92, 806)};
// Two entries have a real counterpart, 0xA025 with 0xA021 and 0xA026 with 0xA024, and therefore
// use Part instead of Fixture.
constexpr Entries kOtherFixtures{Fixture("冷蔵庫", 0x9C1C, 559),
                                 Fixture("下駄箱", 0x9A02, 631),
                                 Fixture("壁掛けクーラー", 0xA019, 568),
                                 Fixture("板", 0xA020, 656),
                                 Part("半円板", CommandId::Fixture, 0xA025, 0xA021, 0, 657),
                                 Fixture("半円板1", 0xA022, 667),
                                 Fixture("半円板2", 0xA023, 668),
                                 Part("半円板3", CommandId::Fixture, 0xA026, 0xA024, 0, 669)};

// Page 3: drawing shapes.
constexpr Entries kShapes{
    Shape("線分", CommandId::DrawLine, 548),   Shape("連続線", CommandId::DrawPolyLine, 549),
    Shape("四角形", CommandId::DrawRect, 550), Shape("円", CommandId::DrawCircle, 551),
    Shape("円弧", CommandId::DrawArc, 552),    Shape("３点円弧", CommandId::DrawArc3, 607)};
// Same order as kShapes, slot for slot. The command ids have no fixed distance, however: 46
// between the two line tools, 23 between the two rectangle tools.
constexpr Entries kWideShapes{Shape("幅付き線", CommandId::DrawWideLine, 601),
                              Shape("幅付き連続線", CommandId::DrawWidePolyLine, 602),
                              Shape("幅付き四角形", CommandId::DrawWideRect, 603),
                              Shape("幅付き円", CommandId::DrawWideCircle, 604),
                              Shape("幅付き円弧", CommandId::DrawWideArc, 605),
                              Shape("幅付き３点円弧", CommandId::DrawWideArc3, 606)};

// Both bitmaps are given because the pressed one cannot be derived: 507 goes with 508, 636 with
// 641, and 532 with 531.
constexpr PaletteGroup Group(int normal, int pressed, const Entries& entries, const char* toolTip)
{
    return {true, normal, pressed, entries, toolTip};
}
// Fills up a page that uses fewer than the nine groups listed for each.
constexpr PaletteGroup kNoGroup{};

// The rows must stand in the order of the page constants, because FindPairedCode uses
// kFittingsPage and kFixturesPage as positions in this array.
const PalettePage kPages[PaletteCatalogue::kPageCount] = {
    {"部 屋",
     kRoomsPage,
     {Group(507, 508, kWesternRooms, "洋室の選択"), Group(509, 510, kJapaneseRooms, "和室の選択"),
      Group(511, 512, kKitchens, "台所の選択"), Group(539, 540, kStairsAndCorridors, "階段の選択"),
      Group(513, 514, kEntranceAndStorage, "玄関・収納の選択"),
      Group(515, 516, kBathAndToilet,
            "浴室・洗面所・トイレの選択 (浴槽・ﾄｲﾚ等はマークであって方向等は関係ありません)"),
      Group(2034, 2035, kUnitBaths, "ユニットバスの選択"),
      Group(517, 518, kCorridorsAndOthers, "廊下・ﾊﾞﾙｺﾆｰ・その他の選択"),
      Group(532, 531, kWalls, "壁の選択")}},
    {"建 具",
     kFittingsPage,
     {Group(541, 542, kDoors, "扉・開き戸"), Group(636, 641, kWindows, "窓・引き戸"),
      Group(637, 642, kSingleSliding, "片引き戸"), Group(638, 643, kShuttered, "雨戸付き"),
      Group(639, 644, kFolding, "折れ戸"), Group(640, 645, kBayWindows, "出窓"), kNoGroup, kNoGroup,
      kNoGroup}},
    {"備 品",
     kFixturesPage,
     {Group(543, 544, kCounters, "流し台"), Group(660, 661, kGasStoves, "コンロ"),
      Group(2041, 2042, kElectricStoves, "電気コンロ"), Group(583, 584, kSanitary, "浴室洗面トイレ"),
      Group(807, 808, kCarsAndPlants, "車・植栽"), Group(633, 635, kOtherFixtures, "その他"), kNoGroup,
      kNoGroup, kNoGroup}},
    {"作 画",
     kDrawingPage,
     {Group(545, 546, kShapes, "図形の選択"), Group(609, 610, kWideShapes, "幅付き図形の選択"), kNoGroup,
      kNoGroup, kNoGroup, kNoGroup, kNoGroup, kNoGroup, kNoGroup}},
};

} // namespace

namespace PaletteCatalogue {

// The number is not checked, so it must lie between 0 and kPageCount - 1.
const PalettePage& Page(int page)
{
    return kPages[page];
}

const char* RoomName(std::uint32_t index)
{
    // Indices from 14 upwards give nullptr, so callers must test the result before using it as
    // text.
    return index < std::size(kRoomNames) ? kRoomNames[index] : nullptr;
}

const RoomSize* Size(std::uint32_t index)
{
    // Points into the constant table, so the result stays valid for the whole run; indices from 18
    // upwards give nullptr.
    return index < std::size(kSizes) ? &kSizes[index] : nullptr;
}

} // namespace PaletteCatalogue

// Swaps in both directions: 0x9500 gives 0x9502, and 0x9502 gives 0x9500. The first matching entry
// decides, with fittings searched before fixtures.
std::uint32_t FindPairedCode(std::uint32_t code)
{
    // Groups 0-5 of the fittings page, then of the fixtures page.
    for (int page : {kFittingsPage, kFixturesPage}) {
        // Both pages fill exactly their first six groups. Parts placed in a seventh would not be
        // found until this bound is raised.
        for (int g = 0; g < 6; ++g) {
            for (const PaletteEntry& entry : kPages[page].groups[g].entries) {
                // Absent entries and the room entries of the bay-window group carry no part codes.
                if (!entry.present || entry.command == CommandId::Room)
                    continue;
                if (code == entry.first)
                    return entry.second;
                if (code == entry.second)
                    return entry.first;
            }
        }
    }
    // An unknown code comes back unchanged, just like a part that is its own pair, so the result
    // does not show whether the code is in the palette.
    return code;
}
