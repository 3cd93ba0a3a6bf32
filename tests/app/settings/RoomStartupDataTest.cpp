/*
 * Checks how the room types are loaded at program start: from the data file in the program folder,
 * from the "RoomData" part of the registry, or from the keys of an earlier edition. The fixture's
 * host supplies both folder and registry, so several CEnvData objects built on it in one test act
 * as successive starts of one installation. A test prepares the host, runs loadRooms, then
 * compares the types in memory, the values left in the profile and the message boxes.
 */
#include "BuiltInRoomTypes.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CRegKey.h"
#include "CRoomData.h"
#include "Cp932.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Message boxes go to m_messages for the length of a test. TearDown resets the service before the
// fixture's members are destroyed, so it is not left with a pointer to a dead object.
class RoomStartupDataTest : public testing::Test {
protected:
    void SetUp() override { CMessageService::Install(&m_messages); }
    void TearDown() override { CMessageService::Install(nullptr); }

    // A start-up data file of the given version in the host's program folder.
    void writeDataFile(int version, const std::vector<std::string>& lines)
    {
        std::string text = "Version " + std::to_string(version) + "\r\n---- ROOM DATA ----\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        // The text is UTF-8 in the source and CP932 on disk; binary mode keeps "\r\n" as two
        // bytes. The temporary stream truncates an older file and closes with the statement, so a
        // following load finds the whole text.
        std::ofstream(CEnvData::RoomStartupDataPath(m_host), std::ios::binary) << Cp932::FromUtf8(text);
    }

    bool loadRooms(CEnvData& env) { return env.LoadRoomStartupData(m_host); }

    CHeadlessMessages m_messages;
    FakeEnvHost m_host;
};

// A first group needs text after its last comma to be applied.
const std::string kYoushitsu = "洋室,0,0,0,0,0,0,0,0,0";
// The eighteen codes from 1 to 12 are hexadecimal: after 9 come a to f, then 10, 11 and 12, so the
// last is 0x12, or 18. The tests expect 255 as the room colour 0xFF, 2400 as the ceiling height
// and the closing 和 as the user name.
const std::string kWashitsu =
    "和室,1,0,1,0,1,1,1,1,10,20,30,40,50,60,2400,"
    "1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,10,11,12,ＭＳ ゴシック,255,0,0,0,0,0,0,1,500,250,和";

TEST_F(RoomStartupDataTest, ShippedDataLoadsEveryBuiltInRoomType)
{
    m_host.SetProgramFolder(KV_SHIPPED_DATA_DIR);
    CEnvData env(m_host);
    ASSERT_TRUE(loadRooms(env));
    EXPECT_TRUE(m_messages.Boxes().empty());
    std::span<const BuiltInRoomType> builtIn = BuiltInRoomTypes();
    ASSERT_EQ(env.RoomTypes.GetCount(), static_cast<int>(builtIn.size()));
    EXPECT_GE(env.RoomTypes.Version, 300);
    // Type 0 is left out here because its name is empty, which is checked after the loop.
    for (size_t i = 1; i < builtIn.size(); ++i) {
        const CRoomData* type = env.RoomTypes.GetAt(static_cast<int>(i));
        SCOPED_TRACE(std::string(builtIn[i].section));
        EXPECT_EQ(type->Name, builtIn[i].section);
        EXPECT_EQ(type->RoomColor, builtIn[i].roomColor);
        EXPECT_EQ(type->FaceName, builtIn[i].faceName);
        EXPECT_EQ(type->TextHeight, builtIn[i].textHeight);
        EXPECT_EQ(type->TextWidth, builtIn[i].textWidth);
        EXPECT_EQ(type->BoxFrame, builtIn[i].boxFrame);
        if (type->Name != "ＲＣ躯体") {
            EXPECT_EQ(type->UserName, builtIn[i].shownName);
        }
    }
    EXPECT_EQ(env.RoomTypes.GetAt(0)->Name, "");
    EXPECT_EQ(env.RoomTypes.GetAt(22)->RoomNameOnOff, 0); // 出窓 shows no name
    EXPECT_NE(env.RoomTypes.GetDefault(), nullptr);
}

// Three starts on one host: version 300 is read from the file and registered, the same version is
// then taken from the registry, and version 301 replaces what was registered.
TEST_F(RoomStartupDataTest, FirstStartRegistersTheFileAndLaterStartsReadTheRegistry)
{
    writeDataFile(300, {kYoushitsu, kWashitsu});
    CEnvData first(m_host);
    ASSERT_TRUE(loadRooms(first));
    const CRegistryProfile& profile = m_host.GetProfile();
    EXPECT_EQ(profile.GetProfileInt("RoomData", "Version", 0), 300);
    EXPECT_EQ(profile.GetProfileInt("RoomData", "RoomCount", 0), 2);
    EXPECT_EQ(profile.GetProfileString("RoomData", "1"), "和室");
    EXPECT_EQ(profile.GetProfileInt("RoomData\\和室", "RoomColor", 0), 0xFF);
    EXPECT_EQ(profile.GetProfileInt("RoomData\\和室", "CeilHeight", 0), 2400);
    EXPECT_EQ(profile.GetProfileInt("RoomData\\和室", "BuchiREN", 0), 0x12);

    // The same file is not newer: the registered types come back unchanged.
    CEnvData later(m_host);
    ASSERT_TRUE(loadRooms(later));
    ASSERT_EQ(later.RoomTypes.GetCount(), 2);
    const CRoomData& original = *first.RoomTypes.GetAt(1);
    const CRoomData& reloaded = *later.RoomTypes.GetAt(1);
    EXPECT_EQ(reloaded.Name, "和室");
    EXPECT_EQ(reloaded.UserName, "和");
    EXPECT_EQ(reloaded.GetFlags(), original.GetFlags());
    EXPECT_EQ(reloaded.GetHeight(), 2400);
    EXPECT_EQ(reloaded.GetCode(9, 1), 0x12);
    EXPECT_EQ(reloaded.TextHeight, original.TextHeight);
    EXPECT_EQ(reloaded.BoxFrame, 1);
    EXPECT_TRUE(m_messages.Boxes().empty());

    // A newer file is read again and overwrites the registered sections.
    writeDataFile(301, {"和室,0,0,0,0,0,0,0,0,0"});
    CEnvData upgraded(m_host);
    ASSERT_TRUE(loadRooms(upgraded));
    EXPECT_EQ(upgraded.RoomTypes.GetCount(), 1);
    EXPECT_EQ(profile.GetProfileInt("RoomData", "Version", 0), 301);
    EXPECT_EQ(profile.GetProfileInt("RoomData", "RoomCount", 0), 1);
    // The section 和室 exists from version 300, so its flags must be replaced. The comparison below
    // shows that old and new flags differ; if they were equal, this check would also pass on an
    // untouched section.
    EXPECT_EQ(profile.GetProfileInt("RoomData\\和室", "FinishType", -1),
              upgraded.RoomTypes.GetAt(0)->GetFlags());
    EXPECT_NE(upgraded.RoomTypes.GetAt(0)->GetFlags(), original.GetFlags());
}

TEST_F(RoomStartupDataTest, FirstStartWithoutTheFileFails)
{
    CEnvData env(m_host);
    EXPECT_FALSE(loadRooms(env));
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes()[0].text, CEnvData::RoomStartupDataPath(m_host) + " が見つかりません。");
    // "RoomData" is written all the same.
    EXPECT_EQ(m_host.GetProfile().GetProfileInt("RoomData", "RoomCount", -1), 0);

    // The whole loading fails, but the other groups are loaded.
    m_host.GetProfile().WriteProfileInt("Position", "Maximize", 1);
    CEnvData holder(m_host);
    // Load reports the failure of the room types yet still fills the window position: element 4
    // holds the "Maximize" value written above.
    EXPECT_FALSE(holder.Load(m_host));
    EXPECT_EQ(holder.MainWindow[4], 1);
}

TEST_F(RoomStartupDataTest, RegisteredVersionWithoutTypesIsReported)
{
    // A version without "RoomCount" or names is a registration that holds no types. The message is
    // about the registered data, not about a missing file as on a first start.
    m_host.GetProfile().WriteProfileInt("RoomData", "Version", 300);
    CEnvData env(m_host);
    EXPECT_FALSE(loadRooms(env));
    ASSERT_EQ(m_messages.Boxes().size(), 1u);
    EXPECT_EQ(m_messages.Boxes()[0].text, "部屋の初期情報が異常です。");
}

// The first start accepts version 299. The second, with the same file still in place, fails, which
// is why the shipped data is required to be at least 300.
TEST_F(RoomStartupDataTest, DataVersionBelow300BreaksTheNextStart)
{
    writeDataFile(299, {kYoushitsu});
    CEnvData first(m_host);
    EXPECT_TRUE(loadRooms(first));
    CEnvData second(m_host);
    EXPECT_FALSE(loadRooms(second));
}

// No data file is written here, so the types come from the registry. With a count of 3 the numbers
// 0 to 2 are read; the empty name at 1 is dropped, and 和室 moves from number 2 to index 1.
TEST_F(RoomStartupDataTest, EmptyRegisteredNamesAreSkipped)
{
    const CRegistryProfile& profile = m_host.GetProfile();
    profile.WriteProfileInt("RoomData", "Version", 300);
    profile.WriteProfileInt("RoomData", "RoomCount", 3);
    profile.WriteProfileString("RoomData", "0", "洋室");
    profile.WriteProfileString("RoomData", "1", "");
    profile.WriteProfileString("RoomData", "2", "和室");
    profile.WriteProfileString("RoomData", "3", "beyond the count");
    profile.WriteProfileInt("RoomData\\和室", "Bold", 1);

    CEnvData env(m_host);
    ASSERT_TRUE(loadRooms(env));
    ASSERT_EQ(env.RoomTypes.GetCount(), 2);
    // The stored "Name" is missing: the section's own value is the only name source.
    EXPECT_EQ(env.RoomTypes.GetAt(1)->Bold, 1);
    // No "TextHeight" is stored in this section, so 360.0 is the default.
    EXPECT_EQ(env.RoomTypes.GetAt(1)->TextHeight, 360.0);

    // A damaged count reads the names there are, at once.
    profile.WriteProfileInt("RoomData", "RoomCount", 0x7FFFFFFF);
    CEnvData damaged(m_host);
    ASSERT_TRUE(damaged.LoadRegisteredRooms(m_host));
    // Number 3 now lies within the count, so its name is taken as well, which makes three types
    // with the empty name still dropped. Trying some two billion numbers one by one would stall
    // the start.
    EXPECT_EQ(damaged.RoomTypes.GetCount(), 3);
}

TEST_F(RoomStartupDataTest, RecallAndRegisterOfOneType)
{
    CEnvData env(m_host);
    CRoomData type;
    type.Name = "洋室";
    type.TextHeight = 420.0;
    type.TextColor = 0x00FF00;
    EXPECT_FALSE(env.ReadRoomDefaults(m_host, nullptr));
    EXPECT_FALSE(env.WriteRoomDefaults(m_host, nullptr));

    // The section now exists but holds nothing except its name. Missing values are treated
    // differently by field: the text height keeps the caller's 420.0, while the colour falls from
    // 0x00FF00 to 0.
    m_host.GetProfile().WriteProfileString("RoomData\\洋室", "Name", "洋室");
    ASSERT_TRUE(env.ReadRoomDefaults(m_host, &type));
    EXPECT_EQ(type.TextHeight, 420.0);
    EXPECT_EQ(type.TextColor, 0u);
    EXPECT_EQ(type.SheetViewOnOff, 1);

    type.Bold = 1;
    type.SetHeight(2500);
    ASSERT_TRUE(env.WriteRoomDefaults(m_host, &type));
    CRoomData recalled;
    recalled.Name = "洋室";
    env.ReadRoomDefaults(m_host, &recalled);
    EXPECT_EQ(recalled.Bold, 1);
    EXPECT_EQ(recalled.TextHeight, 420.0);
    // The recall does not read the finish values.
    EXPECT_NE(recalled.GetHeight(), 2500);
}

TEST_F(RoomStartupDataTest, EarlierEditionIsTakenOverOnce)
{
    CRegKey earlier = CRegKey::Create(RegistryRoot::CurrentUser,
                                      "Software\\Venmaro\\KalventoTK\\RoomInfo\\洋室", &m_host.Store());
    // The type is later found as 洋室, so its name comes from the subkey and not from this text.
    earlier.SetString("Name", "other text");
    earlier.SetInteger("RoomColor", 0x123456);
    earlier.SetString("TextHeight", "450.5");
    earlier.SetInteger("CeilHeight", 2600);
    earlier.SetInteger("HabaEnable", 1);
    CRegKey washitsu = CRegKey::Create(RegistryRoot::CurrentUser,
                                       "Software\\Venmaro\\KalventoTK\\RoomInfo\\和室", &m_host.Store());
    washitsu.SetString("Name", "和室");
    CRegKey unknown = CRegKey::Create(RegistryRoot::CurrentUser,
                                      "Software\\Venmaro\\KalventoTK\\RoomInfo\\蔵", &m_host.Store());
    unknown.SetInteger("NageHeight", 90);
    const CRegistryProfile& profile = m_host.GetProfile();
    // These material values end up in the type 和室, whose earlier key lacks them: 450 arrives as
    // the floor level, 33 as the third dimension.
    profile.WriteProfileInt("Material\\WASHITU", "YukaHeight", 450);
    profile.WriteProfileInt("Material\\WASHITU", "KasaWidth", 33);
    profile.WriteProfileInt("RoomInfo", "RoomInfoVersion", 1);

    CEnvData env(m_host);
    // No data file exists on this host, so success rests on the earlier keys. The types are then
    // registered as version 300 with a count of 3.
    ASSERT_TRUE(loadRooms(env));
    ASSERT_EQ(env.RoomTypes.GetCount(), 3);
    const CRoomData* youshitsu = env.RoomTypes.FindByName("洋室");
    ASSERT_NE(youshitsu, nullptr);
    EXPECT_EQ(youshitsu->RoomColor, 0x123456u);
    EXPECT_EQ(youshitsu->TextHeight, 450.5);
    EXPECT_EQ(youshitsu->GetHeight(), 2600);
    EXPECT_TRUE(youshitsu->IsSwitch(5));
    const CRoomData* washitsuType = env.RoomTypes.FindByName("和室");
    ASSERT_NE(washitsuType, nullptr);
    EXPECT_EQ(washitsuType->GetFloorLevel(), 450);
    EXPECT_EQ(washitsuType->GetDimension3(), 33);
    // A name without a material key keeps what was taken over; a subkey
    // without "Name" gives a type without a name.
    EXPECT_EQ(env.RoomTypes.GetAt(2)->GetDimension1(), 90);
    EXPECT_EQ(env.RoomTypes.Version, 300);
    EXPECT_EQ(profile.GetProfileInt("RoomData", "Version", 0), 300);
    EXPECT_EQ(profile.GetProfileInt("RoomData", "RoomCount", 0), 3);
}

} // namespace
