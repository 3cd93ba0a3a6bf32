/*
 * Moves room types between CRoomData and the registry, and takes over types and finish values kept
 * under older names. ReadAtStartup and Write handle the same set of entries, while ReadForRecall
 * reads a subset with other defaults. The tables of names and member pointers drive these
 * functions, so a position in a table decides which finish part a value lands in.
 * ReadMaterialSection looks up its section by the type's Name, which must therefore be filled in
 * first. MigrateEarlierEdition walks the older key, builds one CRoomData per subkey, and passes
 * its values through earlierValue and applyEarlierValue before handing the object to the list.
 */
#include "RoomTypeSections.h"

#include "CRegKey.h"
#include "CRegistryProfile.h"
#include "CRoomData.h"
#include "CRoomDataList.h"
#include "FlooringSection.h"
#include "RegistryReal.h"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace RoomTypeSections {

namespace {

// The nine finish parts in code-pair order, as the registry names them.
constexpr std::array<std::string_view, 9> kPairNames{"Nage", "Tuke",  "Mikiri", "Koshi", "Haba",
                                                     "Wall", "Floor", "Ceil",   "Buchi"};

// Ties an entry name to the getter and setter of one finish size. Reading, writing and migration
// all loop over kSizes, so a row added there takes part in all three; the migration also needs its
// name in kEarlierValueNames.
struct FinishSize {
    std::string_view name;
    int (CRoomFinish::*get)() const;
    void (CRoomFinish::*set)(int);
};

// "Mikiri" and "Koshi" are the parts the start-up data calls "Kasa" and "Hame".
constexpr std::array<FinishSize, 7> kSizes{{
    {"NageHeight", &CRoomFinish::GetDimension1, &CRoomFinish::SetDimension1},
    {"NageWidth", &CRoomFinish::GetDimension2, &CRoomFinish::SetDimension2},
    {"MikiriWidth", &CRoomFinish::GetDimension3, &CRoomFinish::SetDimension3},
    {"KoshiHeight", &CRoomFinish::GetDimension4, &CRoomFinish::SetDimension4},
    {"HabaHeight", &CRoomFinish::GetDimension5, &CRoomFinish::SetDimension5},
    {"YukaHeight", &CRoomFinish::GetFloorLevel, &CRoomFinish::SetFloorLevel},
    {"CeilHeight", &CRoomFinish::GetHeight, &CRoomFinish::SetHeight},
}};

// Builds the entry name from a zero-based pair and a member: pair 0 with member 0 gives "NageOGL",
// pair 6 with member 1 gives "FloorREN".
std::string codeName(size_t pair, int member)
{
    return std::string(kPairNames[pair]) + (member == 0 ? "OGL" : "REN");
}

// Fills the 18 codes, nine pairs with two members each. The present code is passed as the default,
// so a missing entry leaves that code as it was; ReadForRecall relies on this too, although it
// resets most other values.
void readCodes(const CRegistryProfile& profile, const std::string& section, CRoomData& type)
{
    for (int member = 0; member < 2; ++member)
        for (size_t pair = 0; pair < kPairNames.size(); ++pair) {
            // GetCode and SetCode count the parts from 1 while kPairNames counts from 0, so "Nage"
            // is number 1 and "Buchi" number 9.
            int number = static_cast<int>(pair) + 1;
            type.SetCode(
                number, member,
                profile.GetProfileInt(section, codeName(pair, member), type.GetCode(number, member)));
        }
}

// Colours are stored as plain integers, so callers cast a COLORREF to int for the default and cast
// the result back.
int readColor(const CRegistryProfile& profile, const std::string& section, std::string_view entry,
              int defaultValue)
{
    return profile.GetProfileInt(section, entry, defaultValue);
}

} // namespace

std::string SectionOf(const std::string& typeName)
{
    return "RoomData\\" + typeName;
}

// Lays the stored values over a type that already holds its defaults, so the caller must prepare
// the type first. A missing number, switch, size or code keeps what the type has. FaceName and
// Name differ: they become empty when their entry is missing.
void ReadAtStartup(const CRegistryProfile& profile, const std::string& section,
                   const CHatchPattern& flooringDefaults, CRoomData& type)
{
    // The empty default text holds no number, so a missing or unreadable height leaves TextHeight
    // untouched instead of setting it to 0.
    RegistryReal::ReadNumberIfPresent(profile, section, "TextHeight", "", type.TextHeight);
    RegistryReal::ReadNumberIfPresent(profile, section, "TextWidth", "", type.TextWidth);
    type.TextColor =
        static_cast<COLORREF>(readColor(profile, section, "TextColor", static_cast<int>(type.TextColor)));
    type.RoomColor =
        static_cast<COLORREF>(readColor(profile, section, "RoomColor", static_cast<int>(type.RoomColor)));
    type.Bold = profile.GetProfileInt(section, "Bold", type.Bold);
    type.Italic = profile.GetProfileInt(section, "Italic", type.Italic);
    type.Reverse = profile.GetProfileInt(section, "Reverse", type.Reverse);
    type.BoxFrame = profile.GetProfileInt(section, "BoxFrame", type.BoxFrame);
    type.Vertical = profile.GetProfileInt(section, "Vertical", type.Vertical);
    type.FaceName = profile.GetProfileString(section, "FaceName", "");
    type.Name = profile.GetProfileString(section, "Name", "");
    // Name must be read before this line because it is the default here: a section with Name "A"
    // and no UserName yields "A" for both.
    type.UserName = profile.GetProfileString(section, "UserName", type.Name);
    type.AutoJyousuu = profile.GetProfileInt(section, "AutoJyousuu", type.AutoJyousuu);
    FlooringSection::Read(profile, section, flooringDefaults, type.Pattern);
    type.SetFlags(profile.GetProfileInt(section, "FinishType", type.GetFlags()));
    // The pointers to members are called on type: the getter supplies the default and the setter
    // stores the result, so a missing size is written back unchanged.
    for (const FinishSize& size : kSizes)
        (type.*size.set)(profile.GetProfileInt(section, size.name, (type.*size.get)()));
    readCodes(profile, section, type);
    type.ClosetOnOff = profile.GetProfileInt(section, "ClosetOnOff", type.ClosetOnOff);
    type.RoomNameOnOff = profile.GetProfileInt(section, "RoomNameOnOff", type.RoomNameOnOff);
    type.SheetViewOnOff = profile.GetProfileInt(section, "SheetViewOnOff", type.SheetViewOnOff);
    type.RoomXOnOff = profile.GetProfileInt(section, "RoomXOnOff", type.RoomXOnOff);
}

// Replaces what the type held, so that a value missing from the section does not survive from the
// type shown before. The exceptions are the text height and width and the finish codes, which keep
// their present values when missing. FinishType and the sizes in kSizes are left alone.
void ReadForRecall(const CRegistryProfile& profile, const std::string& section,
                   const CHatchPattern& flooringDefaults, CRoomData& type)
{
    RegistryReal::ReadNumberIfPresent(profile, section, "TextHeight", "", type.TextHeight);
    RegistryReal::ReadNumberIfPresent(profile, section, "TextWidth", "", type.TextWidth);
    type.TextColor = static_cast<COLORREF>(readColor(profile, section, "TextColor", 0));
    type.RoomColor = static_cast<COLORREF>(readColor(profile, section, "RoomColor", 0));
    type.Bold = profile.GetProfileInt(section, "Bold", 0);
    type.Italic = profile.GetProfileInt(section, "Italic", 0);
    type.Reverse = profile.GetProfileInt(section, "Reverse", 0);
    type.BoxFrame = profile.GetProfileInt(section, "BoxFrame", 0);
    type.Vertical = profile.GetProfileInt(section, "Vertical", 0);
    type.FaceName = profile.GetProfileString(section, "FaceName", "");
    type.Name = profile.GetProfileString(section, "Name", "");
    type.UserName = profile.GetProfileString(section, "UserName", "");
    type.AutoJyousuu = profile.GetProfileInt(section, "AutoJyousuu", 0);
    FlooringSection::Read(profile, section, flooringDefaults, type.Pattern);
    type.ClosetOnOff = profile.GetProfileInt(section, "ClosetOnOff", 0);
    type.RoomNameOnOff = profile.GetProfileInt(section, "RoomNameOnOff", 0);
    // The one switch here that falls back to 1; the other switches go to 0 when their entry is
    // missing.
    type.SheetViewOnOff = profile.GetProfileInt(section, "SheetViewOnOff", 1);
    type.RoomXOnOff = profile.GetProfileInt(section, "RoomXOnOff", 0);
    readCodes(profile, section, type);
}

// Stores the entries that ReadAtStartup reads, under the same names, so an entry added to one
// needs its counterpart in the other. The text sizes are kept with six decimals, so finer digits
// are lost on the way through the registry.
void Write(const CRegistryProfile& profile, const std::string& section, const CRoomData& type)
{
    RegistryReal::Write(profile, section, "TextHeight", type.TextHeight);
    RegistryReal::Write(profile, section, "TextWidth", type.TextWidth);
    profile.WriteProfileInt(section, "TextColor", static_cast<int>(type.TextColor));
    profile.WriteProfileInt(section, "RoomColor", static_cast<int>(type.RoomColor));
    profile.WriteProfileInt(section, "Bold", type.Bold);
    profile.WriteProfileInt(section, "Italic", type.Italic);
    profile.WriteProfileInt(section, "Reverse", type.Reverse);
    profile.WriteProfileInt(section, "BoxFrame", type.BoxFrame);
    profile.WriteProfileInt(section, "Vertical", type.Vertical);
    profile.WriteProfileString(section, "FaceName", type.FaceName);
    profile.WriteProfileString(section, "Name", type.Name);
    profile.WriteProfileString(section, "UserName", type.UserName);
    profile.WriteProfileInt(section, "AutoJyousuu", type.AutoJyousuu);
    FlooringSection::Write(profile, section, type.Pattern);
    profile.WriteProfileInt(section, "FinishType", type.GetFlags());
    for (const FinishSize& size : kSizes)
        profile.WriteProfileInt(section, size.name, (type.*size.get)());
    for (int member = 0; member < 2; ++member)
        for (size_t pair = 0; pair < kPairNames.size(); ++pair)
            profile.WriteProfileInt(section, codeName(pair, member),
                                    type.GetCode(static_cast<int>(pair) + 1, member));
    profile.WriteProfileInt(section, "ClosetOnOff", type.ClosetOnOff);
    profile.WriteProfileInt(section, "RoomNameOnOff", type.RoomNameOnOff);
    profile.WriteProfileInt(section, "SheetViewOnOff", type.SheetViewOnOff);
    profile.WriteProfileInt(section, "RoomXOnOff", type.RoomXOnOff);
}

// --- the earlier edition ---

namespace {

// Pairs the section name used under "Material" with the room name shown to the user. The room name
// is what a lookup compares, the key is what the registry path gets: "和室" leads to
// "Material\WASHITU".
struct MaterialKey {
    std::string_view key;
    std::string_view roomName;
};

constexpr MaterialKey kMaterialKeys[] = {
    {"YOUSHITU", "洋室"},    {"WASHITU", "和室"},   {"DAIDOKORO", "台所"},   {"SHOKUDOU", "食堂"},
    {"TYUBO", "厨房"},       {"IMA", "居間"},       {"KITCHEN", "キッチン"}, {"DINING", "ダイニング"},
    {"LIVING", "リビング"},  {"OUSETU", "応接間"},  {"ROUKA", "廊下"},       {"HALL", "ホール"},
    {"KAJI", "家事室"},      {"REST", "洗面所"},    {"WC", "ＷＣ"},          {"YOKUSHITSU", "浴室"},
    {"DATSUI", "脱衣所"},    {"SENTAKU", "洗濯室"}, {"HIROEN", "広縁"},      {"SYOIN", "書院"},
    {"TOKONOMA", "床の間"},  {"OSHIIRE", "押入"},   {"MONOIRE", "物入れ"},   {"NANDO", "納戸"},
    {"GENKAN", "玄関"},      {"KATTE", "勝手口"},   {"KAIDAN", "階段"},      {"SYAKO", "車庫"},
    {"TENPO", "店舗"},       {"JIMU", "事務室"},    {"SOUKO", "倉庫"},       {"KIKAI", "機械室"},
    {"CHIKA", "地下室"},     {"BOUON", "防音室"},   {"NONE", "欠番"},        {"ETC", "その他"},
    {"TERRACE", "ベランダ"}, {"PORCH", "ポーチ"},   {"GRASS", "敷地"},
};

// The earlier edition's switch names, in finish-switch order 1 to 8.
constexpr std::array<std::string_view, 8> kEarlierSwitches{"NageEnable",  "TukeKamoiEnable", "MikiriEnable",
                                                           "KoshiEnable", "HabaEnable",      "YukaEnable",
                                                           "CeilEnable",  "BuchiEnable"};

// The "Material" sections name the parts as the start-up data does.
constexpr std::array<std::string_view, 8> kMaterialSwitches{"NageEnable", "TukeKamoiEnable", "KasaEnable",
                                                            "HameEnable", "HabaEnable",      "YukaEnable",
                                                            "CeilEnable", "BuchiEnable"};
// Pairs and switches are numbered differently because there is no switch for "Wall": "Floor" is
// pair 7 but its switch "YukaEnable" is number 6, and "Buchi" is pair 9 but switch 8. A number
// from one series must not be used in the other.
constexpr std::array<std::string_view, 9> kMaterialPairs{"Nage", "Tuke",  "Kasa", "Hame", "Haba",
                                                         "Wall", "Floor", "Ceil", "Buchi"};

// Compares the whole name exactly, so the full-width "ＷＣ" is found and a plain "WC" is not. The
// result points into the constant table, so it stays valid and is not to be freed; nullptr means
// no match.
const MaterialKey* findMaterialKey(const std::string& roomName)
{
    for (const MaterialKey& entry : kMaterialKeys)
        if (entry.roomName == roomName)
            return &entry;
    return nullptr;
}

// The number runs from 1 to 8 and is used as an index without a range check. A missing entry keeps
// the present state, which is turned into 1 or 0 to serve as the default.
void readMaterialSwitch(const CRegistryProfile& profile, const std::string& section, CRoomData& type,
                        int number)
{
    type.SetSwitch(
        number, profile.GetProfileInt(section, kMaterialSwitches[number - 1], type.IsSwitch(number) ? 1 : 0));
}

// Takes the entry name apart from the kSizes row because the two can differ: "KasaWidth" is stored
// through row 2, whose own name is "MikiriWidth". The sizeIndex must be 0 to 6, and a missing
// entry keeps the present size.
void readMaterialSize(const CRegistryProfile& profile, const std::string& section, CRoomData& type,
                      std::string_view name, size_t sizeIndex)
{
    const FinishSize& size = kSizes[sizeIndex];
    (type.*size.set)(profile.GetProfileInt(section, name, (type.*size.get)()));
}

// Holds both readings of one raw value. The bytes carry no type at this point, so
// applyEarlierValue chooses the number or the text by the value's name.
struct EarlierValue {
    uint32_t number = 0;
    std::string text;
};

EarlierValue earlierValue(const CRegistryValue& value)
{
    // The earlier edition's values are read untyped: up to 256 bytes, the
    // first four as a number and the whole as a text.
    std::vector<uint8_t> bytes = value.RawBytes();
    if (bytes.size() > 256)
        bytes.resize(256);
    EarlierValue result;
    // Starts as zeros so that a value shorter than four bytes still gives a number: the single
    // byte 0x10 becomes 16.
    std::array<uint8_t, 4> head{};
    std::memcpy(head.data(), bytes.data(), std::min<size_t>(bytes.size(), head.size()));
    // Puts the bytes together with the lowest first: FF 80 00 00 gives 255 + 128 * 256 = 33023.
    // The top byte is widened before its shift because 0x80 shifted by 24 no longer fits a signed
    // int.
    result.number = head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<uint32_t>(head[3]) << 24);
    size_t length = 0;
    // The text ends at the first zero byte or, when there is none, at the end of the kept bytes,
    // so a text without a terminator is not read past its end.
    while (length < bytes.size() && bytes[length] != 0)
        ++length;
    result.text.assign(reinterpret_cast<const char*>(bytes.data()), length);
    return result;
}

// Sends one value to the member its name stands for; a name that matches nothing changes nothing.
// Colours keep the unsigned number, other numeric members take it as an int. Text sizes come from
// the text and become 0 when it does not start with a number, unlike in ReadAtStartup, where they
// would stay.
void applyEarlierValue(const std::string& name, const std::string& keyName, const EarlierValue& value,
                       CRoomData& type)
{
    int number = static_cast<int>(value.number);
    // The type is named after its registry key; the content stored under "Name" is ignored, and
    // without such a value the name is not set here.
    if (name == "Name")
        type.Name = keyName;
    else if (name == "TextColor")
        type.TextColor = value.number;
    else if (name == "RoomColor")
        type.RoomColor = value.number;
    else if (name == "Reverse")
        type.Reverse = number;
    else if (name == "Bold")
        type.Bold = number;
    else if (name == "Italic")
        type.Italic = number;
    else if (name == "BoxFrame")
        type.BoxFrame = number;
    else if (name == "TextWidth")
        type.TextWidth = RegistryReal::LeadingNumber(value.text).value_or(0.0);
    else if (name == "TextHeight")
        type.TextHeight = RegistryReal::LeadingNumber(value.text).value_or(0.0);
    else if (name == "FaceName")
        type.FaceName = value.text;
    // These loops need no else because the switch, size and code names end differently and do not
    // overlap with the names above, so at most one assignment happens per call.
    for (size_t i = 0; i < kEarlierSwitches.size(); ++i)
        if (name == kEarlierSwitches[i])
            type.SetSwitch(static_cast<int>(i) + 1, number);
    for (const FinishSize& size : kSizes)
        if (name == size.name)
            (type.*size.set)(number);
    for (int member = 0; member < 2; ++member)
        for (size_t pair = 0; pair < kPairNames.size(); ++pair)
            if (name == codeName(pair, member))
                type.SetCode(static_cast<int>(pair) + 1, member, number);
}

// The values the migration asks for. A branch or table row in applyEarlierValue has no effect
// until its name stands here too, and the array size must match the number of names, since surplus
// elements would be empty names.
constexpr std::array<std::string_view, 44> kEarlierValueNames{
    "Name",        "TextColor",       "Reverse",      "Bold",        "Italic",      "BoxFrame",
    "TextWidth",   "TextHeight",      "FaceName",     "RoomColor",   "NageEnable",  "NageHeight",
    "NageWidth",   "TukeKamoiEnable", "MikiriEnable", "MikiriWidth", "KoshiEnable", "KoshiHeight",
    "HabaEnable",  "HabaHeight",      "YukaEnable",   "YukaHeight",  "CeilEnable",  "CeilHeight",
    "BuchiEnable", "HeimenColor",     "NageOGL",      "TukeOGL",     "MikiriOGL",   "KoshiOGL",
    "HabaOGL",     "WallOGL",         "FloorOGL",     "CeilOGL",     "BuchiOGL",    "NageREN",
    "TukeREN",     "MikiriREN",       "KoshiREN",     "HabaREN",     "WallREN",     "FloorREN",
    "CeilREN",     "BuchiREN"};

} // namespace

// Overwrites the switches, sizes and codes of a type whose Name is in kMaterialKeys; its other
// members are not touched. Entries missing from the section keep their values, so true means that
// the name is known, not that anything was stored. On false the type is unchanged.
bool ReadMaterialSection(const CRegistryProfile& profile, CRoomData& type)
{
    const MaterialKey* key = findMaterialKey(type.Name);
    if (!key)
        return false;
    const std::string section = "Material\\" + std::string(key->key);
    readMaterialSwitch(profile, section, type, 1);
    // The last argument is the row in kSizes, where the height comes first: row 1 is the width and
    // row 0 the height.
    readMaterialSize(profile, section, type, "NageWidth", 1);
    readMaterialSize(profile, section, type, "NageHeight", 0);
    readMaterialSwitch(profile, section, type, 2);
    readMaterialSwitch(profile, section, type, 3);
    readMaterialSize(profile, section, type, "KasaWidth", 2);
    readMaterialSwitch(profile, section, type, 4);
    readMaterialSize(profile, section, type, "HameHeight", 3);
    readMaterialSwitch(profile, section, type, 5);
    readMaterialSize(profile, section, type, "HabaWidth", 4);
    readMaterialSwitch(profile, section, type, 6);
    readMaterialSize(profile, section, type, "YukaHeight", 5);
    readMaterialSwitch(profile, section, type, 7);
    readMaterialSize(profile, section, type, "CeilHeight", 6);
    readMaterialSwitch(profile, section, type, 8);
    for (int member = 0; member < 2; ++member)
        for (size_t pair = 0; pair < kMaterialPairs.size(); ++pair) {
            int number = static_cast<int>(pair) + 1;
            std::string name = std::string(kMaterialPairs[pair]) + (member == 0 ? "OGL" : "REN");
            type.SetCode(number, member, profile.GetProfileInt(section, name, type.GetCode(number, member)));
        }
    return true;
}

// Adds to the list without clearing it, so what it already holds stays in front of or beside the
// migrated types, and a second call would hand over the same types again. True means that the key
// was opened, even when it has no subkeys.
bool MigrateEarlierEdition(CRegistryStore* store, CRoomDataList& list)
{
    CRegKey roomInfo =
        CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\KalventoTK\\RoomInfo", store);
    if (!roomInfo.IsOpen())
        return false;
    for (const std::string& keyName : roomInfo.SubKeyNames()) {
        // A subkey that is too long or cannot be opened is passed over, so one bad entry does not
        // stop the others from being taken.
        if (keyName.size() > 256)
            continue;
        CRegKey typeKey = roomInfo.OpenSubKey(keyName);
        if (!typeKey.IsOpen())
            continue;
        auto type = std::make_unique<CRoomData>();
        // Values that are absent are skipped, which leaves the member as the CRoomData constructor
        // set it.
        for (std::string_view name : kEarlierValueNames)
            if (auto value = typeKey.QueryValue(name))
                applyEarlierValue(std::string(name), keyName, earlierValue(*value), *type);
        // Ownership goes to the list here, so type must not be used after this line.
        list.Add(std::move(type));
    }
    return true;
}

} // namespace RoomTypeSections
