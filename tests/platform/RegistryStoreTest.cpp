/*
 * Drives the registry store through its key handles and through the profile layer, which maps
 * sections to keys and entries to values. Most tests write with one store and read with a second
 * one on the same file, so they prove what reached the disk and not just what is in memory. Each
 * store is passed explicitly to keep tests apart; one test uses the shared instance, whose file is
 * named by an environment variable. Damaged files, failed saves, deferred saves and two stores
 * changing one file are covered as well.
 */
#include "AtomicFile.h"
#include "CRegKey.h"
#include "CRegistryProfile.h"
#include "CRegistryStore.h"
#include "FileSizeLimits.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Holds a zero, a backslash (0x5C), 0x7F and bytes above it, which would not survive being handled
// as text.
const std::vector<uint8_t> kBarState{0x00, 0x01, 0x5C, 0x7F, 0x80, 0xFF};
// Mixes characters that a file of quoted lines has to escape: quotes, a backslash, a line feed, a
// tab and a control character.
const std::string kAwkwardText = "和室 \"quoted\" back\\slash\nline\ttab\x01 end";

// Writes the values that expectTypedValues looks for. Their order matters, because the names are
// expected back in the order of writing.
void writeTypedValues(CRegistryStore& store)
{
    CRegKey key = CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3\\Maisoku", &store);
    EXPECT_TRUE(key.SetInteger("WallColor", 0x00FF8040));
    EXPECT_TRUE(key.SetString("WallText", "5"));
    EXPECT_TRUE(key.SetString("FaceName", kAwkwardText));
    EXPECT_TRUE(key.SetBinary("Bars", kBarState));
    EXPECT_TRUE(key.SetInteger("Fixture\\Top", 12));
    EXPECT_TRUE(key.SetString("", "default value"));
}

// Asks for the key and several values in another letter case than they were written in, yet
// expects the names back in their first spelling. It runs before and after a reload, so both must
// give the same result.
void expectTypedValues(CRegistryStore& store)
{
    CRegKey key = CRegKey::Open(RegistryRoot::CurrentUser, "software\\VENMARO\\kalvento3\\maisoku", &store);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(key.IsOpen());
    EXPECT_EQ(key.QueryInteger("WallColor"), 0x00FF8040u);
    EXPECT_EQ(key.QueryString("walltext"), "5");
    EXPECT_EQ(key.QueryString("FaceName"), kAwkwardText);
    EXPECT_EQ(key.QueryBinary("Bars"), kBarState);
    EXPECT_EQ(key.QueryInteger("FIXTURE\\top"), 12u);
    EXPECT_EQ(key.QueryString(""), "default value");
    // Types stay apart: a text that looks like a number is not an integer.
    EXPECT_FALSE(key.QueryInteger("WallText"));
    EXPECT_FALSE(key.QueryString("WallColor"));
    EXPECT_FALSE(key.QueryBinary("FaceName"));
    EXPECT_EQ(key.ValueNames(),
              (std::vector<std::string>{"WallColor", "WallText", "FaceName", "Bars", "Fixture\\Top", ""}));
    // The backslash of a value name makes no subkey.
    EXPECT_FALSE(key.OpenSubKey("Fixture").IsOpen());
}

} // namespace

TEST(RegistryStore, TypedValuesSurviveARestart)
{
    TempDir dir;
    {
        CRegistryStore store(dir.file("registry"));
        writeTypedValues(store);
        expectTypedValues(store);
    }
    // The first store is gone by now, so everything found here comes from the file.
    CRegistryStore reloaded(dir.file("registry"));
    EXPECT_EQ(reloaded.SkippedLinesOnLoad(), 0u);
    expectTypedValues(reloaded);
}

TEST(RegistryStore, ChangingAValueKeepsItsPlaceAndType)
{
    TempDir dir;
    CRegistryStore store(dir.file("registry"));
    CRegKey key = CRegKey::Create(RegistryRoot::CurrentUser, "A", &store);
    key.SetInteger("First", 1);
    key.SetInteger("Second", 2);
    // Setting a value again under another spelling replaces its data and type, but the first
    // spelling and the place in the list stay.
    key.SetString("FIRST", "now a text");
    EXPECT_EQ(key.ValueNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(key.QueryString("First"), "now a text");
    EXPECT_FALSE(key.QueryInteger("First"));
    EXPECT_TRUE(key.DeleteValue("second"));
    EXPECT_FALSE(key.DeleteValue("second"));
    EXPECT_EQ(key.ValueNames(), (std::vector<std::string>{"First"}));
}

TEST(RegistryStore, SubkeysEnumerateSortedAndEmptyKeysPersist)
{
    TempDir dir;
    {
        CRegistryStore store(dir.file("registry"));
        CRegKey converter =
            CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3\\2DConverter", &store);
        // Created out of order and without values, so the file has to record a key even when there
        // is nothing in it.
        for (const char* name : {"zeta", "Default", "alpha", "Beta", "和室"})
            converter.CreateSubKey(name);
    }
    CRegistryStore store(dir.file("registry"));
    CRegKey converter =
        CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3\\2DConverter", &store);
    // The order ignores case: alpha stands before Beta and Default, where a plain byte order would
    // put the capitals first.
    EXPECT_EQ(converter.SubKeyNames(),
              (std::vector<std::string>{"alpha", "Beta", "Default", "zeta", "和室"}));
    EXPECT_TRUE(converter.OpenSubKey("DEFAULT").IsOpen());
    EXPECT_TRUE(converter.OpenSubKey("DEFAULT").ValueNames().empty());
}

TEST(RegistryStore, DeletingAKeyRemovesEverythingBelowItAndStaysDeleted)
{
    TempDir dir;
    {
        CRegistryStore store(dir.file("registry"));
        CRegKey app = CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3", &store);
        // One call creates the whole path, here three levels below the application key.
        CRegKey room = app.CreateSubKey("RoomData\\和室\\Deeper");
        room.SetInteger("Bold", 1);
        app.CreateSubKey("Maisoku").SetInteger("WallBlack", 2);

        CRegKey held = app.OpenSubKey("RoomData\\和室");
        EXPECT_TRUE(app.DeleteSubKey("roomdata"));
        EXPECT_FALSE(app.DeleteSubKey("RoomData"));
        // A handle on a deleted key fails its calls.
        EXPECT_FALSE(held.IsOpen());
        EXPECT_FALSE(held.QueryInteger("Bold"));
        EXPECT_FALSE(held.SetInteger("Bold", 0));
        EXPECT_FALSE(app.OpenSubKey("RoomData\\和室\\Deeper").IsOpen());
    }
    // A fresh store shows that the deletion reached the file and left the neighbouring key Maisoku
    // alone.
    CRegistryStore store(dir.file("registry"));
    CRegKey app = CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3", &store);
    EXPECT_EQ(app.SubKeyNames(), std::vector<std::string>{"Maisoku"});
    EXPECT_EQ(app.OpenSubKey("Maisoku").QueryInteger("WallBlack"), 2u);
}

TEST(RegistryStore, RootsAreSeparate)
{
    TempDir dir;
    CRegistryStore store(dir.file("registry"));
    CRegKey::Create(RegistryRoot::LocalMachine, "SOFTWARE\\VENMARO", &store).SetString("UserPath", "/data");
    EXPECT_FALSE(CRegKey::Open(RegistryRoot::CurrentUser, "SOFTWARE\\VENMARO", &store).IsOpen());
    // An empty path names the root itself, which does not open here, where nothing was created
    // below it.
    EXPECT_FALSE(CRegKey::Open(RegistryRoot::ClassesRoot, "", &store).IsOpen());
    EXPECT_EQ(CRegKey::Open(RegistryRoot::LocalMachine, "Software\\Venmaro", &store).QueryString("userpath"),
              "/data");
}

TEST(RegistryStore, ADamagedFileLoadsWhatCanBeRead)
{
    TempDir dir;
    std::ofstream(dir.file("registry"), std::ios::binary) << "garbage first line\n"
                                                             "\"Orphan\"=dword:00000001\n"
                                                             "[HKEY_CURRENT_USER\\Good]\r\n"
                                                             "\"Int\"=dword:0000002a\n"
                                                             "\"BadInt\"=dword:xyz\n"
                                                             "\"TooLong\"=dword:123456789\n"
                                                             "\"BadHex\"=hex:0g,01\n"
                                                             "\"OddHex\"=hex:01,\n"
                                                             "\"Unterminated\"=\"abc\n"
                                                             "\"BadEscape\"=\"a\\qb\"\n"
                                                             "\"Trailing\"=\"a\" junk\n"
                                                             "\"Text\"=\"ok\"\n"
                                                             "[HKEY_CURRENT_USER\\Bad%zzKey]\n"
                                                             "\"Lost\"=dword:00000001\n"
                                                             "[HKEY_CURRENT_USER\\Good\\Child]\n"
                                                             "@=hex:\n"
                                                             "[HKEY_CURRENT_USER\\Cut";
    CRegistryStore store(dir.file("registry"));
    // The twelve are the garbage line, the value with no key above it, seven malformed values
    // under Good, the key line with a bad % escape, the value below that line, and the last key
    // line, cut off before its bracket. The value Lost is dropped with its key and must not end up
    // in Good, the key read before it.
    EXPECT_EQ(store.SkippedLinesOnLoad(), 12u);
    CRegKey good = CRegKey::Open(RegistryRoot::CurrentUser, "Good", &store);
    EXPECT_EQ(good.ValueNames(), (std::vector<std::string>{"Int", "Text"}));
    EXPECT_EQ(good.QueryInteger("Int"), 42u);
    // The @ stands for the value with the empty name. Nothing after hex: means an empty binary
    // value, which is different from no value.
    EXPECT_EQ(good.OpenSubKey("Child").QueryBinary(""), std::vector<uint8_t>{});
    EXPECT_EQ(CRegKey::Open(RegistryRoot::CurrentUser, "", &store).SubKeyNames(),
              std::vector<std::string>{"Good"});
}

TEST(RegistryStore, KeyNamesWithSpecialCharactersRoundTrip)
{
    TempDir dir;
    // Brackets enclose a key line in the file and % starts an escape, so a name holding them has
    // to be encoded to come back whole.
    const std::string name = "odd [name] 100% \"q\"\x7f";
    {
        CRegistryStore store(dir.file("registry"));
        CRegKey::Create(RegistryRoot::CurrentUser, "Top", &store).CreateSubKey(name).SetInteger("v", 1);
    }
    CRegistryStore store(dir.file("registry"));
    EXPECT_EQ(store.SkippedLinesOnLoad(), 0u);
    EXPECT_EQ(CRegKey::Open(RegistryRoot::CurrentUser, "Top", &store).SubKeyNames(),
              std::vector<std::string>{name});
}

TEST(RegistryStore, WritesAreDeferredWhileAGuardLives)
{
    TempDir dir;
    CRegistryStore store(dir.file("registry"));
    CRegKey key = CRegKey::Create(RegistryRoot::CurrentUser, "Batch", &store);
    {
        // Guards nest: the end of the inner one must not save, and the change reaches the file
        // when the outer one ends.
        CRegistryStore::DeferSaves outer(store);
        {
            CRegistryStore::DeferSaves inner(store);
            key.SetInteger("Count", 7);
        }
        // A new store on the same file shows what is on disk at this moment. The key was created
        // before the guards, so Find returns it, but Count is not there yet.
        EXPECT_EQ(CRegistryStore(dir.file("registry")).Find("HKEY_CURRENT_USER\\Batch")->FindValue("Count"),
                  nullptr);
    }
    CRegistryStore reloaded(dir.file("registry"));
    EXPECT_EQ(CRegKey::Open(RegistryRoot::CurrentUser, "Batch", &reloaded).QueryInteger("Count"), 7u);
}

TEST(RegistryStore, AFileThatCannotBeWrittenIsReported)
{
    TempDir dir;
    // A plain file in the place of the folder makes the save fail for every user, even one whom
    // file permissions do not stop.
    std::ofstream(dir.file("blocker")) << "a file where a folder should be";
    CRegistryStore store(dir.file("blocker") / "registry");
    CRegKey key = CRegKey::Create(RegistryRoot::CurrentUser, "K", &store);
    EXPECT_FALSE(key.SetInteger("v", 1));
    EXPECT_EQ(key.QueryInteger("v"), 1u); // kept in memory for the rest of the run
}

TEST(RegistryStore, TheUsersRegistryFileComesFromTheEnvironment)
{
    // Both variables have to be set before this test runs, as a string cannot be built from the
    // null that getenv gives for an unset name. The values are copied because changing the
    // environment can invalidate the pointers.
    std::string saved = std::getenv("KV_REGISTRY_FILE");
    std::string savedConfig = std::getenv("XDG_CONFIG_HOME");
    EXPECT_EQ(CRegistryStore::DefaultFilePath(), saved);
    // The file is looked for in three steps: KV_REGISTRY_FILE wins, then XDG_CONFIG_HOME, then
    // .config in the home folder. Each step is reached by removing the one before it.
    unsetenv("KV_REGISTRY_FILE");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
    EXPECT_EQ(CRegistryStore::DefaultFilePath(), "/tmp/xdg-config/Kalvento3/registry");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(CRegistryStore::DefaultFilePath(),
              std::filesystem::path(std::getenv("HOME")) / ".config/Kalvento3/registry");
    // Put back before the next step, which works on the shared store, and for the tests that
    // follow.
    setenv("KV_REGISTRY_FILE", saved.c_str(), 1);
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);

    // Without a store argument the key belongs to the shared instance.
    CRegKey::Create(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3").SetInteger("Seen", 1);
    EXPECT_EQ(CRegistryStore::Instance().FilePath(), saved);
    auto text = AtomicFile::Read(saved, kMaxSettingsFileBytes);
    ASSERT_TRUE(text);
    // Only this line is searched for, since the shared file may hold other keys.
    EXPECT_NE(text->find("\"Seen\"=dword:00000001"), std::string::npos);
}

TEST(RegistryProfile, SectionsAreKeysAndEntriesAreValues)
{
    TempDir dir;
    CRegistryStore store(dir.file("registry"));
    CRegistryProfile profile("Venmaro", "Kalvento3", &store);

    EXPECT_EQ(profile.GetProfileInt("Maisoku", "WallColor", 77), 77);
    EXPECT_EQ(profile.GetProfileString("Maisoku", "Name", "none"), "none");
    EXPECT_FALSE(
        CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3\\Maisoku", &store).IsOpen())
        << "reading must not create the section";

    // A dword has no sign, so this also checks that a negative number comes back as -1.
    profile.WriteProfileInt("Maisoku", "WallColor", -1);
    // A backslash in a section name leads to a subkey, while one in an entry name, as in
    // Fixture\Top below, is part of the name.
    profile.WriteProfileString("RoomData\\和室", "FaceName", "ＭＳ ゴシック");
    profile.WriteProfileInt("Catalog", "Fixture\\Top", 3);
    profile.WriteProfileBinary("ToolBar310-Bar0", "State", {1, 2, 3});

    EXPECT_EQ(profile.GetProfileInt("maisoku", "wallcolor", 0), -1);
    // A value of another type counts as missing, so the text default is returned for an integer.
    EXPECT_EQ(profile.GetProfileString("Maisoku", "WallColor", "text default"), "text default");
    EXPECT_EQ(profile.GetProfileInt("Catalog", "Fixture\\Top", 0), 3);
    EXPECT_EQ(profile.GetProfileBinary("ToolBar310-Bar0", "State"), (std::vector<uint8_t>{1, 2, 3}));
    CRegKey room = CRegKey::Open(RegistryRoot::CurrentUser, "Software\\Venmaro\\Kalvento3\\RoomData", &store);
    EXPECT_EQ(room.SubKeyNames(), std::vector<std::string>{"和室"});
    EXPECT_EQ(room.OpenSubKey("和室").QueryString("FaceName"), "ＭＳ ゴシック");

    EXPECT_TRUE(profile.DeleteEntry("Catalog", "fixture\\top"));
    EXPECT_EQ(profile.GetProfileInt("Catalog", "Fixture\\Top", 9), 9);
    // The section's subkeys go with it, so the font name stored one level down is gone too.
    EXPECT_TRUE(profile.DeleteSection("RoomData"));
    EXPECT_EQ(profile.GetProfileString("RoomData\\和室", "FaceName", ""), "");
}

TEST(RegistryValue, RawBytesAreTheUntypedData)
{
    // Integers come out low byte first, strings with a closing zero byte, and binary data as it
    // is.
    EXPECT_EQ(CRegistryValue::Integer(0x01020304).RawBytes(), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(CRegistryValue::String("ab").RawBytes(), (std::vector<uint8_t>{'a', 'b', 0}));
    EXPECT_EQ(CRegistryValue::Binary({9}).RawBytes(), std::vector<uint8_t>{9});
}

TEST(RegistryStore, TwoProcessesSeeEachOthersChanges)
{
    TempDir dir;
    // Two stores on one file stand in for two processes. Both start before the key exists, so the
    // second must pick up the change from the file when it opens the key.
    CRegistryStore first(dir.file("registry"));
    CRegistryStore second(dir.file("registry"));
    CRegKey::Create(RegistryRoot::CurrentUser, "Shared", &first).SetInteger("FromFirst", 1);
    CRegKey inSecond = CRegKey::Open(RegistryRoot::CurrentUser, "Shared", &second);
    EXPECT_EQ(inSecond.QueryInteger("FromFirst"), 1u);
    inSecond.SetInteger("FromSecond", 2);
    CRegKey inFirst = CRegKey::Open(RegistryRoot::CurrentUser, "Shared", &first);
    EXPECT_EQ(inFirst.ValueNames(), (std::vector<std::string>{"FromFirst", "FromSecond"}));

    // Changes held back by a guard are not thrown away by a refresh.
    {
        CRegistryStore::DeferSaves guard(first);
        // From here the first store holds an unsaved change while the second one saves its own.
        // Reading Held must not reload the file, which does not contain it.
        inFirst.SetInteger("Held", 3);
        inSecond.SetInteger("Lost", 4);
        EXPECT_EQ(inFirst.QueryInteger("Held"), 3u);
    }
    EXPECT_EQ(CRegistryStore(dir.file("registry"))
                  .Find("HKEY_CURRENT_USER\\Shared")
                  ->FindValue("Held")
                  ->AsInteger(),
              3u);
}
