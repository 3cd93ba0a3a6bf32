/*
 * Tests the registration of the document type with the desktop, writing below a temporary data
 * folder and answering the desktop's tools from a script instead of running them. Registration
 * takes the document string, writes the type, the entries and the icon, then refreshes the
 * databases and asks for the current default program. The tests compare the files' contents and
 * the exact list of tool calls, including the cases where few calls or none may be made.
 */
#include "CShellRegistration.h"
#include "StringTable.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the test.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kType = "application/x-kalvento3-document";

// The desktop's tools, answered from a script; xdg-mime's default as set.
struct FakeDesktop {
    // Logs the call as one line, then plays xdg-mime: a query returns the stored default, and
    // setting one stores it with a line end, as the real query would print it. Other programs
    // answer with empty output. An xdg-mime call must have at least one argument, and its default
    // command two.
    std::optional<std::string> run(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::string call = program;
        for (const std::string& argument : arguments)
            call += " " + argument;
        calls.push_back(call);
        if (program == "xdg-mime" && arguments[0] == "query")
            return defaultApplication;
        if (program == "xdg-mime" && arguments[0] == "default")
            defaultApplication = arguments[1] + "\n";
        return std::string();
    }
    // Empty means that no program is the default yet.
    std::string defaultApplication;
    std::vector<std::string> calls;
};

} // namespace

TEST(ShellRegistrationTest, TheDocumentStringNamesTheType)
{
    EXPECT_EQ(StringTable::Load(129),
              "\nKalvento3\nKalvento3\nKalvento3（圧縮形式）(*.ZCH)\n.ZCH\nKalvento3.Document\nKalvento3 Document");
    // The identifier is put in lower case and its dot becomes a hyphen, so Kalvento3.Document ends
    // as x-kalvento3-document.
    EXPECT_EQ(CShellRegistration::MimeTypeOf("Kalvento3.Document"), kType);
}

TEST(ShellRegistrationTest, WritesTheTypeTheEntriesAndTheIconAndBecomesTheDefaultWhenThereIsNone)
{
    TempDir temp;
    const fs::path data = temp.file("data");
    std::ofstream(temp.file("kalvento3.svg")) << "<svg/>";
    FakeDesktop desktop;
    // The program path contains a space, so the Exec lines checked below work only if the path is
    // quoted.
    CShellRegistration registration({data.string(), "/opt/Kalvento 3/kalvento3", temp.file("kalvento3.svg").string()},
                                    [&desktop](const std::string& program, const std::vector<std::string>& arguments) {
                                        return desktop.run(program, arguments);
                                    });
    ASSERT_TRUE(registration.RegisterShellFileTypes(StringTable::Load(129)));

    const std::string mime = readFile(data / "mime" / "packages" / "kalvento3.xml");
    for (const char* part : {"type=\"application/x-kalvento3-document\"", "<comment>Kalvento3 Document</comment>",
                             "*.ZCH", "*.zch", "*.ZCG", "*.zcg", "TAG_LZHFILE", "\\xd0\\xcf\\x11\\xe0"})
        EXPECT_NE(mime.find(part), std::string::npos) << part;
    const std::string entry = readFile(data / "applications" / "kalvento3.desktop");
    EXPECT_NE(entry.find("Exec=\"/opt/Kalvento 3/kalvento3\" %f\n"), std::string::npos)
        << "the drawing is one argument";
    EXPECT_NE(entry.find(std::string("MimeType=") + kType + ";"), std::string::npos);
    EXPECT_NE(readFile(data / "thumbnailers" / "kalvento3.thumbnailer")
                  .find("Exec=\"/opt/Kalvento 3/kalvento3\" -Thumbnail %s %i %o"),
              std::string::npos);
    EXPECT_EQ(readFile(data / "icons" / "hicolor" / "scalable" / "apps" / "kalvento3.svg"), "<svg/>");
    // The databases are refreshed before the default is asked for. The query returns nothing here,
    // and only therefore does the fourth call follow.
    EXPECT_EQ(desktop.calls, (std::vector<std::string>{
                                 "update-mime-database " + (data / "mime").string(),
                                 "update-desktop-database " + (data / "applications").string(),
                                 std::string("xdg-mime query default ") + kType,
                                 std::string("xdg-mime default kalvento3.desktop ") + kType,
                             }));

    // The second registration has the same string and target, so the files already hold the right
    // contents and not even the default is queried.
    desktop.calls.clear();
    ASSERT_TRUE(registration.RegisterShellFileTypes(StringTable::Load(129)));
    EXPECT_TRUE(desktop.calls.empty()) << "nothing changed: the desktop is left alone";
}

TEST(ShellRegistrationTest, AnotherProgramsDefaultStaysAndNewRegistersNothing)
{
    TempDir temp;
    FakeDesktop desktop;
    desktop.defaultApplication = "other.desktop\n";
    CShellRegistration registration({temp.path().string(), "/usr/bin/kalvento3", ""},
                                    [&desktop](const std::string& program, const std::vector<std::string>& arguments) {
                                        return desktop.run(program, arguments);
                                    });
    ASSERT_TRUE(registration.RegisterShellFileTypes(StringTable::Load(129)));
    EXPECT_EQ(desktop.defaultApplication, "other.desktop\n");
    // The query being the last call shows that no attempt to set the default followed it.
    EXPECT_EQ(desktop.calls.back(), std::string("xdg-mime query default ") + kType);

    TempDir empty;
    // No runner is given, because an empty document string must make registration return before it
    // writes a file or calls a tool.
    CShellRegistration none({empty.path().string(), "/usr/bin/kalvento3", ""}, nullptr);
    EXPECT_FALSE(none.RegisterShellFileTypes("")) << "the template of a NEW= drawing has no document string";
    EXPECT_TRUE(fs::is_empty(empty.path()));
}
