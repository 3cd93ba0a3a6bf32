/*
 * Runs path splitting, composing, root finding, separator handling, shortening and file lookup
 * through mostly table-driven cases, each naming its input on failure. The split helper gathers
 * the four parts into one Split, so a whole result is compared at once and printed by the stream
 * operator. Results follow the style of the path: those with a drive or server use backslashes,
 * those starting with a slash keep forward slashes. The relative path test expects a current
 * folder of the second kind, as on a POSIX system.
 */
#include "PathFunctions.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Split {
    std::string drive, dir, name, ext;
    bool operator==(const Split&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and prints both sides of a failed
// comparison with it. The bars make a stray blank at the edge of a part visible.
std::ostream& operator<<(std::ostream& out, const Split& s)
{
    return out << "[" << s.drive << "|" << s.dir << "|" << s.name << "|" << s.ext << "]";
}

// EXPECT rather than ASSERT, since ASSERT works only in functions returning void. After a failed
// split the caller still gets whatever was written and compares it too.
Split split(std::string_view path, TextEncoding encoding = TextEncoding::Utf8)
{
    Split s;
    EXPECT_EQ(SplitPath(path, &s.drive, &s.dir, &s.name, &s.ext, encoding), 1) << path;
    return s;
}

const std::string kHyou = "\x95\x5C"; // 表 in CP932: its second byte is "\"
const std::string kSo = "\x83\x5C";   // ソ in CP932

} // namespace

TEST(SplitPath, SplitsDriveFolderNameAndExtension)
{
    struct Case {
        const char* path;
        Split expected;
    };
    // Blanks around the whole path and around folder names go, but the blank in "name .txt" stays
    // with the name. Only the last dot starts the extension, so "plan.v2.zcg" gives ".zcg". For a
    // network path the server takes the place of the drive and the share opens the folder.
    const Case cases[] = {
        {" C:\\My Files\\plan.zcg ", {"C:", "\\My Files\\", "plan", ".zcg"}},
        {"plan", {"", "", "plan", ""}},
        {"plan.v2.zcg", {"", "", "plan.v2", ".zcg"}},
        {"C:\\plan", {"C:", "\\", "plan", ""}},
        {"C:\\data\\", {"C:", "\\data\\", "", ""}},
        {"C:/a /b/x.txt", {"C:", "\\a\\b\\", "x", ".txt"}},
        {"D:\\ spaced \\ name .txt", {"D:", "\\spaced\\", "name ", ".txt"}},
        {"\\\\server\\share\\dir\\f.ini", {"\\\\server", "\\share\\dir\\", "f", ".ini"}},
        {"/home/user/plan.ZCH", {"", "/home/user/", "plan", ".ZCH"}},
        {"C:\\和室\\間取り.zcg", {"C:", "\\和室\\", "間取り", ".zcg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.path), c.expected) << c.path;
}

TEST(SplitPath, KeepsDoubleByteCharactersWholeInCp932)
{
    // The path holds four 0x5C bytes, but only two are separators; the others are the second
    // halves of the two characters. A plain byte search would cut both.
    std::string path = "C:\\" + kHyou + "\\" + kSo + ".zcg";
    EXPECT_EQ(split(path, TextEncoding::Cp932), (Split{"C:", "\\" + kHyou + "\\", kSo, ".zcg"}));
}

TEST(SplitPath, RelativePathsAreTakenFromTheCurrentFolder)
{
    // A relative path with a folder in it is completed from the current folder, unlike the bare
    // "plan" of the first table, whose folder stays empty.
    Split s = split("sub\\plan.zcg");
    EXPECT_EQ(s.dir, fs::current_path().string() + "/sub/");
    EXPECT_EQ(s.name, "plan");

    std::string folder, file;
    // With a drive, ".." is left standing in the folder. The slash path below is resolved instead:
    // "/tmp/./a/../x.zcg" gives "/tmp/".
    EXPECT_EQ(SplitFullPath("C:\\a\\..\\b\\x.zcg", folder, file), 1);
    EXPECT_EQ(folder, "C:\\a\\..\\b\\");
    EXPECT_EQ(file, "x.zcg");
    EXPECT_EQ(SplitFullPath("/tmp/./a/../x.zcg", folder, file), 1);
    EXPECT_EQ(folder, "/tmp/");
}

TEST(SplitPath, OnlyWantedPartsAreWritten)
{
    std::string name;
    EXPECT_EQ(SplitPath("C:\\a\\plan.zcg", nullptr, nullptr, &name, nullptr), 1);
    EXPECT_EQ(name, "plan");

    std::array<char, 3> drive{};
    // Room for four bytes and the terminator. The folder is six bytes long, and its fourth byte is
    // the first half of the second character, so only three are kept.
    std::array<char, 5> dir{};
    std::array<char, 64> base{};
    EXPECT_EQ(
        SplitPathToBuffers("C:\\" + kHyou + kHyou + "\\x.txt", drive, dir, base, {}, TextEncoding::Cp932), 1);
    EXPECT_STREQ(drive.data(), "C:");
    // Cut to fit, never inside a double-byte character.
    EXPECT_EQ(std::string(dir.data()), "\\" + kHyou);
    EXPECT_STREQ(base.data(), "x");
}

TEST(MakePath, ComposesWhatSplitPathTakesApart)
{
    struct Case {
        const char *drive, *dir, *name, *ext, *expected;
    };
    // The drive argument is cut down to a drive or a server: "C" gains its colon, "C:\ignored"
    // loses its tail, and "xC:" counts as none. A server without a folder is dropped. A drive or
    // server inside the folder argument is removed, and of "archive.tar.gz " only ".gz" is used.
    const Case cases[] = {
        {"C:", "\\My Files\\", "plan", ".zcg", "C:\\My Files\\plan.zcg"},
        {"C", "My Files", "plan", "zcg", "C:\\My Files\\plan.zcg"},
        {"C:\\ignored", "", "plan", "", "C:plan"},
        {"xC:", "\\d\\", "n", ".e", "\\d\\n.e"},
        {"\\\\server\\share", "\\share\\d\\", "f", "ini", "\\\\server\\share\\d\\f.ini"},
        {"\\\\s", "", "f", "", "f"},
        {"server\\x", "d", "f", "", "\\\\server\\d\\f"},
        {"", "C:\\a\\b\\", "f", ".txt", "\\a\\b\\f.txt"},
        {"", "\\\\server\\share\\d\\", "f", "", "\\share\\d\\f"},
        {"", " a / b ", "f", "", "\\a/b\\f"},
        {"", "/home/u", "plan", ".zcg", "/home/u/plan.zcg"},
        {"", "", "sub\\plan.zcg", "", "plan"},
        {"", "", "plan", "archive.tar.gz ", "plan.gz"},
        {"", "", "plan", "zcg.", "plan"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Old content must not show in the result, not even in the last case, where all parts are
        // empty.
        std::string out = "old";
        EXPECT_EQ(MakePath(out, c.drive, c.dir, c.name, c.ext), c.expected) << c.drive << "|" << c.dir;
    }

    Split s = split(" C:\\My Files\\plan.zcg ");
    std::string out;
    EXPECT_EQ(MakePath(out, s.drive, s.dir, s.name, s.ext), "C:\\My Files\\plan.zcg");
}

TEST(PathRoot, IsTheFirstComponentOrTheShare)
{
    struct Case {
        const char *path, *root;
    };
    // A share counts as part of the root. The closing separator is included only if the path has
    // one there, so "\\srv\share" comes back as it is.
    const Case cases[] = {
        {"C:\\a\\b", "C:\\"},
        {"\\\\srv\\share\\a", "\\\\srv\\share\\"},
        {"\\\\srv\\share", "\\\\srv\\share"},
        {"/home/u", "/"},
        {"rel\\x", "rel\\"},
        {"name", "name"},
    };
    for (const Case& c : cases) {
        std::string root;
        GetPathRoot(c.path, root);
        EXPECT_EQ(root, c.root) << c.path;
    }
}

TEST(Backslash, IsAddedAndRemovedOnlyWhereNeeded)
{
    struct Case {
        std::string path;
        TextEncoding encoding;
        std::string added;
    };
    // The separator added matches the path's style, and an empty path stays empty. In CP932 the
    // character ending in 0x5C still needs one, because that byte is no separator.
    const Case cases[] = {
        {"C:\\data", TextEncoding::Utf8, "C:\\data\\"},
        {"C:\\data\\", TextEncoding::Utf8, "C:\\data\\"},
        {"", TextEncoding::Utf8, ""},
        {"/home/u", TextEncoding::Utf8, "/home/u/"},
        {"/home/u/", TextEncoding::Utf8, "/home/u/"},
        {"C:\\" + kHyou, TextEncoding::Cp932, "C:\\" + kHyou + "\\"},
        {"C:\\表", TextEncoding::Utf8, "C:\\表\\"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        AddBackslash(path, c.encoding);
        EXPECT_EQ(path, c.added) << c.path;
    }

    std::string cp932 = "C:\\" + kHyou;
    RemoveBackslash(cp932, TextEncoding::Cp932);
    EXPECT_EQ(cp932, "C:\\" + kHyou) << "the trail byte is not a separator";
    std::string folder = "C:\\data\\";
    RemoveBackslash(folder);
    EXPECT_EQ(folder, "C:\\data");
    // A lone slash is kept: without it the root would turn into an empty path.
    std::string root = "/";
    RemoveBackslash(root);
    EXPECT_EQ(root, "/");
}

TEST(AbbreviatePath, ReplacesTheFirstFoldersWithDots)
{
    struct Case {
        const char* path;
        size_t max;
        bool atLeastName;
        const char* expected;
    };
    // "C:\...\third\plan.zcg" is 21 long and fits 24; keeping "second\" makes 28, which fits 29,
    // one short of the full path. At 12 even "C:\...\plan.zcg" with 15 is too long, so the bare
    // name is left, and at 5 the flag decides between name and nothing. The last result takes 20
    // bytes but 14 characters, so the limit of 16 counts characters.
    const Case cases[] = {
        {"C:\\a\\b\\plan.zcg", 40, true, "C:\\a\\b\\plan.zcg"},
        {"C:\\first\\second\\third\\plan.zcg", 24, true, "C:\\...\\third\\plan.zcg"},
        {"C:\\first\\second\\third\\plan.zcg", 29, true, "C:\\...\\second\\third\\plan.zcg"},
        {"C:\\first\\second\\third\\plan.zcg", 12, true, "plan.zcg"},
        {"C:\\first\\second\\third\\plan.zcg", 5, true, "plan.zcg"},
        {"C:\\first\\second\\third\\plan.zcg", 5, false, ""},
        {"/home/user/documents/plans/plan.zcg", 22, true, "/.../plans/plan.zcg"},
        {"C:\\一二三四五\\六七八九十\\間取り.zcg", 16, true, "C:\\...\\間取り.zcg"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        AbbreviatePath(path, c.max, c.atLeastName);
        EXPECT_EQ(path, c.expected) << c.path << " " << c.max;
    }
}

TEST(FileExists, FindsFilesFoldersAndPatternsWithoutRegardToCase)
{
    TempDir dir;
    fs::create_directories(dir.file("Scene"));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // lookups. They differ from "Scene/plan.ZCG" in case and partly use a backslash, so an exact
    // lookup on a case-sensitive file system would miss it.
    std::ofstream(dir.file("Scene") / "plan.ZCG") << "x";
    EXPECT_TRUE(FileExists((dir.path() / "SCENE").string()));
    EXPECT_TRUE(FileExists((dir.path() / "scene\\PLAN.zcg").string()));
    EXPECT_TRUE(FileExists((dir.path() / "scene\\*.zc?").string()));
    EXPECT_FALSE(FileExists((dir.path() / "scene\\*.bmp").string()));
    EXPECT_FALSE(FileExists((dir.path() / "other").string()));
    EXPECT_FALSE(FileExists(""));
}
