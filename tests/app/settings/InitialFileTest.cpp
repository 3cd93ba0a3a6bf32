/*
 * Checks reading and writing of the initial settings file by passing small INI texts, or files
 * made by the writer, through settings holders built on a fake host. Two ways of reading are
 * compared: ReadInitialFileGroups takes a path, while ReadInitialFile takes the path from the
 * holder's InitialFilePath and, unless its second argument is true, obeys the holder's
 * InitialApplyFlags. Round trips use a fresh holder or a comparison of the file's text, so a value
 * that was never written or never read shows up as a difference.
 */
#include "InitialFile.h"

#include "AtomicFile.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CRoomData.h"
#include "Cp932.h"
#include "DefaultInitialFile.h"
#include "FakeEnvHost.h"
#include "FileSizeLimits.h"
#include "PrivateProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

// The host outlives the holders made in a test, and they share its temporary folder and registry.
class InitialFileTest : public ::testing::Test {
protected:
    // Loading looks in the program folder, so it is pointed at the shipped data; the host's own
    // program folder starts empty and has no room types such as 洋室 or 和室 to look up.
    InitialFileTest() { m_host.SetProgramFolder(KV_SHIPPED_DATA_DIR); }

    // A holder with the installation's room types, loaded as at start-up.
    std::unique_ptr<CEnvData> Holder()
    {
        auto holder = std::make_unique<CEnvData>(m_host);
        EXPECT_TRUE(holder->Load(m_host));
        return holder;
    }

    // Takes UTF-8 text and stores it as code page 932, the encoding in which these tests also read
    // the files back. Binary mode keeps each "\r\n" as written, and the temporary stream is closed
    // at the end of its statement, so the file is complete when the path is returned.
    std::string File(const std::string& name, const std::string& utf8Text)
    {
        const std::string path = (m_host.Root() / name).string();
        std::ofstream(path, std::ios::binary) << Cp932::FromUtf8(utf8Text);
        return path;
    }

    // Returns a reference into the holder, so assigning through it edits the holder's own room
    // type.
    static CRoomData& Type(CEnvData& holder, const std::string& name)
    {
        CRoomData* type = holder.RoomTypes.FindByName(name);
        EXPECT_NE(type, nullptr) << name;
        return *type;
    }

    // The header line is part of the result, and collecting stops at the next line that starts
    // with "[". For the lines "[A]", "x=1", "[B]", "y=2" and section "B" the result is "[B]",
    // "y=2". A section that is absent gives an empty list.
    static std::vector<std::string> SectionLines(const std::vector<std::string>& lines, const std::string& section)
    {
        std::vector<std::string> found;
        bool inside = false;
        for (const std::string& line : lines) {
            if (!line.empty() && line[0] == '[')
                inside = line == "[" + section + "]";
            if (inside)
                found.push_back(line);
        }
        return found;
    }

    // The file has to exist and fit in kMaxSettingsFileBytes, since the result of the read is
    // dereferenced directly.
    static std::vector<std::string> FileLines(const std::string& path)
    {
        return SplitLines(Cp932::ToUtf8(*AtomicFile::Read(path, kMaxSettingsFileBytes)));
    }

    // Only text closed by "\r\n" counts as a line: "a\r\nb\r\n" gives "a" and "b", while "a\r\nb"
    // gives just "a". Empty lines are kept, so indexes match the positions in the file.
    static std::vector<std::string> SplitLines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    CHeadlessMessages m_messages;
    FakeEnvHost m_host;
};

TEST_F(InitialFileTest, OnlyAFileNamedKalventoIsRead)
{
    auto holder = Holder();
    holder->WallColor = 123;
    // The four variants differ from the accepted line in one way each: lower case, an added
    // suffix, another key, and no name at all.
    for (const char* version : {"名称=kalvento", "名称=Kalvento2", "名前=Kalvento", ""}) {
        const std::string path = File("bad.ini", std::string("[Version]\r\n") + version + "\r\n[壁データ]\r\n壁色=9\r\n");
        EXPECT_FALSE(ReadInitialFileGroups(*holder, path)) << version;
        EXPECT_FALSE(IsInitialFile(path));
        holder->InitialFilePath = path;
        EXPECT_FALSE(ReadInitialFile(*holder, true)) << version;
    }
    EXPECT_FALSE(ReadInitialFileGroups(*holder, (m_host.Root() / "missing.ini").string()));
    // Each rejected file held 壁色=9, so the unchanged 123 shows that the name is checked before a
    // setting is taken over.
    EXPECT_EQ(holder->WallColor, 123);
}

TEST_F(InitialFileTest, MissingKeysTakeTheReaderDefaults)
{
    auto holder = Holder();
    holder->ImageFolder = "/home/user/images/";
    // The holder starts with values unlike the expected ones, 1 against 700 pixels and 7 against
    // flags of 0 or 1, so a reader that simply kept the current values would fail.
    holder->ImagePixels = 1;
    holder->InitialApplyFlags.fill(7);
    // 保存形式 and 保存場所 are present but empty, the other image keys are absent. The empty format gives
    // "JPG" below, whereas the empty folder changes nothing.
    const std::string path = File("empty.ini", "[Version]\r\n名称=Kalvento\r\n[画像設定]\r\n保存形式=\r\n保存場所=\r\n");
    ASSERT_TRUE(ReadInitialFileGroups(*holder, path));
    EXPECT_EQ(holder->ImagePixels, 700);
    EXPECT_EQ(holder->ImageDpi, 72);
    EXPECT_EQ(holder->ImageCompassMark, 1);
    EXPECT_EQ(holder->ImageJpegQuality, 95);
    EXPECT_EQ(holder->ImageExtension, "JPG");
    EXPECT_EQ(holder->ImageFolder, "/home/user/images/"); // an empty folder keeps the current one
    EXPECT_EQ(holder->WallThickRight, 50);
    EXPECT_EQ(holder->InitialApplyFlags[0], 1);  // R1
    EXPECT_EQ(holder->InitialApplyFlags[5], 0);  // R6
    EXPECT_EQ(holder->InitialApplyFlags[22], 1); // D5
}

TEST_F(InitialFileTest, AWrittenFileReadsBackTheSameSettings)
{
    auto written = Holder();
    written->WallThickRight = 62;
    written->WallThickLeft = 75;
    written->WallColor = 0x123456;
    written->TextFont.Rotate = 12.5;
    // The leading "@" matters as well as the length: TextVertical is not set here, yet the reading
    // holder must end with 1, derived from the "@".
    written->TextFont.FaceName = "@ＭＳ Ｐ明朝 とても長い書体の名前"; // far over 19 bytes
    written->TextFont.TextWidth = 150.25;
    written->HouseFitColor = static_cast<int>(0xFFFFFFu);
    written->ImageFolder = "/tmp/out/";
    written->InitialApplyFlags.fill(0);
    written->InitialApplyFlags[6] = 1;
    Type(*written, "和室").RoomColor = 0x00AABBCC;
    Type(*written, "和室").UserName = "和室A";
    Type(*written, "和室").Pattern.PitchX = 303.03;
    Type(*written, "和室").TextWidth = 200;
    const std::string path = (m_host.Root() / "round.ini").string();
    ASSERT_TRUE(WriteInitialFile(*written, path));

    // A second holder, loaded from the host and not from the file, so the edited values can only
    // reach it through the file.
    auto read = Holder();
    ASSERT_TRUE(ReadInitialFileGroups(*read, path));
    EXPECT_EQ(read->WallThickRight, 62);
    EXPECT_EQ(read->WallThickLeft, 75);
    EXPECT_EQ(read->WallColor, 0x123456);
    EXPECT_DOUBLE_EQ(read->TextFont.Rotate, 12.5);
    EXPECT_EQ(read->TextFont.FaceName, written->TextFont.FaceName);
    EXPECT_EQ(read->TextVertical, 1);
    EXPECT_DOUBLE_EQ(read->TextFont.TextWidth, 150.25);
    EXPECT_EQ(read->HouseFitColor, written->HouseFitColor);
    EXPECT_EQ(read->ImageFolder, "/tmp/out/");
    EXPECT_EQ(read->InitialApplyFlags, written->InitialApplyFlags);
    EXPECT_EQ(Type(*read, "和室").RoomColor, 0x00AABBCCu);
    EXPECT_EQ(Type(*read, "和室").UserName, "和室A");
    // The pitch passes through decimal text in the file, so it is compared with a tolerance and
    // not exactly.
    EXPECT_NEAR(Type(*read, "和室").Pattern.PitchX, 303.03, 1e-5);
    EXPECT_EQ(GetPrivateProfileString("和室", "部屋名文字ｻｲｽﾞ", "", path),
              "8.000000"); // width 200 x 0.04, written for other programs only
}

TEST_F(InitialFileTest, TheGroupReadChangesOnlyTheGroupsWhoseFlagsAreSet)
{
    auto source = Holder();
    // Each room type gets values for several groups at once, so the read below can show that the
    // colour is taken while width, name and face name are left.
    for (int index = 0; index < source->RoomTypes.GetCount(); ++index) {
        CRoomData& type = *source->RoomTypes.GetAt(index);
        type.RoomColor = 0x010203;
        type.TextWidth = 999;
        type.UserName = "changed";
        type.FaceName = "@Changed";
    }
    source->WallColor = 77;
    source->TextFont.TextWidth = 555;
    const std::string path = (m_host.Root() / "groups.ini").string();
    ASSERT_TRUE(WriteInitialFile(*source, path));

    auto holder = Holder();
    holder->InitialApplyFlags.fill(0);
    holder->InitialApplyFlags[0] = 1; // R1: room colours
    // The file carries the source holder's flags too. This copy proves that reading with flags
    // does not replace the flags that steer it.
    const auto flags = holder->InitialApplyFlags;
    const double width = Type(*holder, "洋室").TextWidth;
    const std::string name = Type(*holder, "洋室").UserName;
    holder->InitialFilePath = path;
    ASSERT_TRUE(ReadInitialFile(*holder, false));
    EXPECT_EQ(Type(*holder, "洋室").RoomColor, 0x010203u);
    EXPECT_EQ(Type(*holder, "洋室").TextWidth, width);
    EXPECT_EQ(Type(*holder, "洋室").UserName, name);
    // The file's face name is "@Changed", but for a room type the "@" has no effect while its
    // group is off. The general text font behaves differently, as the next test shows.
    EXPECT_EQ(Type(*holder, "洋室").Vertical, 0);
    EXPECT_NE(holder->WallColor, 77);
    EXPECT_NE(holder->TextFont.TextWidth, 555);
    EXPECT_EQ(holder->InitialApplyFlags, flags);
    // A leading "@" turns the text vertical whatever the face-name flag says.
    EXPECT_EQ(holder->TextVertical, 0);

    // The same holder and file as above, so the differences that follow come from the second
    // argument alone.
    ASSERT_TRUE(ReadInitialFile(*holder, true)); // every group, whatever the flags
    EXPECT_EQ(Type(*holder, "洋室").TextWidth, 999);
    EXPECT_EQ(Type(*holder, "洋室").Vertical, 1);
    EXPECT_EQ(holder->TextFont.TextWidth, 555);
}

TEST_F(InitialFileTest, AFaceNameWithAnAtTurnsTheTextVerticalEvenWhenTheFaceIsNotRead)
{
    auto holder = Holder();
    holder->InitialApplyFlags.fill(0);
    holder->TextFont.FaceName = "Gothic";
    // The file holds a face name and nothing else to apply. With all flags 0 the name "Gothic" has
    // to stay, while the "@" of "@Mincho" must still set TextVertical.
    holder->InitialFilePath = File("at.ini", "[Version]\r\n名称=Kalvento\r\n[文字入力]\r\nﾌｫﾝﾄ名=@Mincho\r\n");
    ASSERT_TRUE(ReadInitialFile(*holder, false));
    EXPECT_EQ(holder->TextVertical, 1);
    EXPECT_EQ(holder->TextFont.FaceName, "Gothic");
}

TEST_F(InitialFileTest, TheCurrentFileLeavesATypeWithoutARoomColourAsItIsButForItsName)
{
    auto holder = Holder();
    // A reference kept across the read: the checks below look at the same object, so they also
    // need the reader to update room types in place.
    CRoomData& western = Type(*holder, "洋室");
    western.TextWidth = 123;
    const COLORREF colour = western.RoomColor;
    // 洋室 has a name and a width but no 部屋色, so its width of 400 is ignored and only the name is
    // taken. 和室 has a colour, and its name "__未設定" counts as no name, so the current one stays
    // while the colour becomes 5.
    holder->InitialFilePath = File("nocolour.ini", "[Version]\r\n名称=Kalvento\r\n[洋室]\r\n部屋名称=寝室\r\n"
                                                  "部屋名文字幅=400\r\n[和室]\r\n部屋名称=__未設定\r\n部屋色=5\r\n");
    const std::string japaneseName = Type(*holder, "和室").UserName;
    ASSERT_TRUE(ReadInitialFile(*holder, true));
    EXPECT_EQ(western.UserName, "寝室");
    EXPECT_EQ(western.TextWidth, 123);
    EXPECT_EQ(western.RoomColor, colour);
    EXPECT_EQ(Type(*holder, "和室").UserName, japaneseName);
    EXPECT_EQ(Type(*holder, "和室").RoomColor, 5u);
}

TEST_F(InitialFileTest, AnImportWithFewerTypesOrDamagedValuesKeepsTheRest)
{
    auto holder = Holder();
    const COLORREF kitchen = Type(*holder, "台所").RoomColor;
    const double height = Type(*holder, "洋室").TextHeight;
    holder->WallThickRight = 60;
    // Three kinds of gap in one file: no section for 台所, a height of "abc" and a wall thickness of
    // "x". Each keeps the holder's current value, and the valid colour 42 beside the bad height is
    // still read.
    const std::string path = File("few.ini", "[Version]\r\n名称=Kalvento\r\n[洋室]\r\n部屋色=42\r\n"
                                             "部屋名文字高さ=abc\r\n[壁データ]\r\n内壁厚さ=x\r\n");
    ASSERT_TRUE(ReadInitialFileGroups(*holder, path));
    EXPECT_EQ(Type(*holder, "洋室").RoomColor, 42u);
    EXPECT_EQ(Type(*holder, "洋室").TextHeight, height);
    EXPECT_EQ(Type(*holder, "台所").RoomColor, kitchen);
    EXPECT_EQ(holder->WallThickRight, 60);
}

TEST_F(InitialFileTest, TheWriterKeepsForeignKeysAndReportsFailureWithoutHarmingTheFile)
{
    auto holder = Holder();
    // The section [Other] belongs to no setting, so it survives only if the writer edits the
    // existing text instead of replacing it.
    const std::string path = File("keep.ini", "[Version]\r\n名称=Kalvento\r\n[Other]\r\nmine=1\r\n");
    ASSERT_TRUE(WriteInitialFile(*holder, path));
    EXPECT_EQ(GetPrivateProfileString("Other", "mine", "", path), "1");
    EXPECT_EQ(GetPrivateProfileInt("壁データ", "内壁厚さ", 0, path), holder->WallThickRight);

    const auto before = AtomicFile::Read(path, kMaxSettingsFileBytes);
    // An INI value ends with its line, so a name with a line break cannot be stored. The writer
    // has to refuse it before the file on disk is touched, which the comparison with the earlier
    // bytes confirms.
    holder->TextFont.FaceName = "Face\nwith a line break";
    EXPECT_FALSE(WriteInitialFile(*holder, path));
    EXPECT_EQ(AtomicFile::Read(path, kMaxSettingsFileBytes), before);
    // A missing parent folder is reported as a failure and not created.
    EXPECT_FALSE(WriteInitialFile(*Holder(), (m_host.Root() / "no/such/folder/x.ini").string()));
}

TEST_F(InitialFileTest, TheBuiltInSettingsWrittenBackGiveTheBuiltInText)
{
    const std::string builtIn = (m_host.Root() / "builtin.ini").string();
    ASSERT_TRUE(DefaultInitialFile::Write(builtIn));
    auto holder = Holder();
    // Replaces the settings the holder got from loading by those of the built-in text, so the
    // second file can be compared with that text.
    ASSERT_TRUE(ReadInitialFileGroups(*holder, builtIn));
    const std::string written = (m_host.Root() / "written.ini").string();
    ASSERT_TRUE(WriteInitialFile(*holder, written));

    // Compared section by section, because sections whose keys come in another order would differ
    // line by line even with equal values.
    const std::vector<std::string> expected = DefaultInitialFile::Lines();
    const std::vector<std::string> actual = FileLines(written);
    // The sections whose keys the built-in text holds in the writer's order.
    for (const char* section : {"Version", "壁データ", "文字入力", "建具", "備品", "INIT_SECTION"})
        EXPECT_EQ(SectionLines(actual, section), SectionLines(expected, section)) << section;
}

// Writing back settings read from a file, with nothing changed, leaves the
// file as it was to the byte, its blanks and missing keys included, the
// first time as every later one; a change rewrites only its own line.
TEST_F(InitialFileTest, SettingsWrittenBackUnchangedLeaveTheFileAsItWas)
{
    const std::string path = (m_host.Root() / "Kalvento.ini").string();
    ASSERT_TRUE(DefaultInitialFile::Write(path));
    const std::optional<std::string> original = AtomicFile::Read(path, kMaxSettingsFileBytes);
    ASSERT_TRUE(original.has_value());
    // Makes sure the hard case is really in the text: a value of one blank, which would be lost if
    // the writer trimmed it or took it for an empty one.
    ASSERT_NE(original->find(Cp932::FromUtf8("部屋名称= \r\n")), std::string::npos)
        << "the built-in text has a name of one blank";
    // Equal bytes could also come from rewriting the file. The time stamp shows that an unchanged
    // write leaves the file alone altogether.
    const auto modified = std::filesystem::last_write_time(path);
    auto holder = Holder();
    // A user who never chose a folder for images: the file has none either.
    holder->ImageFolder.clear();
    holder->InitialFilePath = path;
    ASSERT_TRUE(ReadInitialFile(*holder, true));
    // The second round would catch a writer whose own output changes the result of the next write.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(WriteInitialFile(*holder, path));
        const std::vector<std::string> written = FileLines(path),
                                       expected = SplitLines(Cp932::ToUtf8(*original));
        // Goes line by line up to the longer of the two, so a failure names the line. The byte
        // comparison after the loop also covers what splitting hides, such as text behind the last
        // line end.
        for (size_t i = 0; i < std::max(written.size(), expected.size()); ++i)
            EXPECT_EQ(i < written.size() ? written[i] : "", i < expected.size() ? expected[i] : "")
                << "line " << i << ", write " << time;
        EXPECT_TRUE(AtomicFile::Read(path, kMaxSettingsFileBytes) == original) << "write " << time;
        EXPECT_EQ(std::filesystem::last_write_time(path), modified) << "write " << time;
    }
    // Adding to the current value guarantees a difference whatever the built-in thickness is.
    holder->WallThickRight += 5;
    ASSERT_TRUE(WriteInitialFile(*holder, path));
    const std::vector<std::string> before = SplitLines(Cp932::ToUtf8(*original));
    const std::vector<std::string> after = FileLines(path);
    // The count below pairs lines by index, which means something only if no line was added or
    // removed.
    ASSERT_EQ(after.size(), before.size());
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    EXPECT_EQ(changed, 1u);
}

TEST_F(InitialFileTest, TheWholeDefaultFileIsWrittenAndReadQuickly)
{
    auto holder = Holder();
    const std::string path = (m_host.Root() / "speed.ini").string();
    // A steady clock, so that a change of the system time cannot spoil the measurement.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WriteInitialFile(*holder, path));
    ASSERT_TRUE(ReadInitialFileGroups(*holder, path));
    // One document written once; a key-per-write file took seconds. Generous
    // for sanitizer builds on a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
