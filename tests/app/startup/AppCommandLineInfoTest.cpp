/*
 * Feeds parameter lists to CAppCommandLineInfo and checks how they are read: as switches of a
 * table with a value, shell commands, special requests, file names or unknown switches. parse
 * builds a new object per list, so results add up within one list and do not carry over to the
 * next. The order inside a list matters, because some switches claim the parameters that follow
 * them, and whether a path exists on disk can decide between file and switch.
 */
#include "CAppCommandLineInfo.h"
#include "LetterCase.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Line = CAppCommandLineInfo;

Line parse(const std::vector<std::string>& parameters)
{
    Line line;
    line.ParseCommandLine(parameters);
    return line;
}

// One spelling as typed, the table row it must set, and the text left over after the switch's
// name, such as "C:\plans" from "/SdC:\plans".
struct SwitchCase {
    std::string parameter;
    Line::Switch row;
    std::string value;
};

class SwitchMatching : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchMatching, SetsTheFirstMatchingRowWithTheRestAsValue)
{
    const SwitchCase& sample = GetParam();
    const Line line = parse({sample.parameter});
    EXPECT_EQ(line.GetLastSwitch(), sample.row);
    // The loop covers every row, so a sample may set its own row and no other: "/An" must leave
    // ClearRegistry unset although it also begins with "/A".
    for (int row = 0; row < Line::SwitchCount; ++row)
        EXPECT_EQ(line.IsSet(Line::Switch(row)), row == sample.row) << "row " << row;
    EXPECT_EQ(line.Value(sample.row), sample.value);
    EXPECT_TRUE(line.m_strFileName.empty());
}

// A value may follow the switch's name directly, so "/AB" is row ClearRegistry with "B", and
// "/print" is row Print with "rint". Quotation marks around a value are kept, as the sample with
// "x.ZCG" shows.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchMatching,
    testing::Values(SwitchCase{"/A", Line::ClearRegistry, ""}, SwitchCase{"/a", Line::ClearRegistry, ""},
                    SwitchCase{"-A", Line::ClearRegistry, ""}, SwitchCase{"/AB", Line::ClearRegistry, "B"},
                    SwitchCase{"/An", Line::An, ""}, SwitchCase{"/RL", Line::Linked, ""},
                    SwitchCase{"/rl", Line::Linked, ""},
                    SwitchCase{"/SdC:\\plans", Line::SourceFolder, "C:\\plans"},
                    SwitchCase{"-Sd/home/u/in", Line::SourceFolder, "/home/u/in"},
                    SwitchCase{"/NEW=C:\\in\\a.ZCH", Line::NewName, "C:\\in\\a.ZCH"},
                    SwitchCase{"/new=\"x.ZCG\"", Line::NewName, "\"x.ZCG\""},
                    SwitchCase{"/Embedding", Line::Embedding, ""}, SwitchCase{"/INET=abc", Line::Inet, "abc"},
                    SwitchCase{"/print", Line::Print, "rint"}, SwitchCase{"/zchconv", Line::ZchConv, ""}));

TEST(CommandLine, UnknownSwitchChangesNothing)
{
    const Line line = parse({"/xyz"});
    EXPECT_EQ(line.GetLastSwitch(), -1);
    for (int row = 0; row < Line::SwitchCount; ++row)
        EXPECT_FALSE(line.IsSet(Line::Switch(row)));
    EXPECT_EQ(line.m_nShellCommand, Line::FileNew);
    EXPECT_TRUE(line.m_bShowSplash);
    // Unknown switches are kept as typed, with their dash or slash, and in the order given.
    EXPECT_EQ(line.GetUnknownSwitches(), std::vector<std::string>{"/xyz"});
    // Every switch of the table, and a prefix match, is known; so is a file.
    EXPECT_TRUE(parse({"-RL", "/AB", "-print", "-Sd/in", "plan.ZCG"}).GetUnknownSwitches().empty());
    EXPECT_EQ(parse({"-x", "--xyz", "-RL"}).GetUnknownSwitches(), (std::vector<std::string>{"-x", "--xyz"}));
}

// "/AB" does set the ClearRegistry row, with the value "B", so the row alone is not enough to
// decide on clearing. ClearsRegistry has to be asked, which refuses when text follows the letter.
TEST(CommandLine, OnlyTheBareSwitchAClearsTheSettings)
{
    EXPECT_TRUE(parse({"/A"}).ClearsRegistry());
    EXPECT_TRUE(parse({"-a"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/AB"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/Abc"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/An"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/Automation"}).ClearsRegistry());
}

TEST(CommandLine, AnExistingAbsolutePathIsAFileNameNotASwitch)
{
    TempDir temp;
    // "Sd…" and "A…" would be switches if the leading slash were read as one.
    const std::string drawing = (temp.path() / "A.ZCH").string();
    // The file has to exist, since that is what makes a path with a leading slash a file name and
    // not a switch.
    std::ofstream(drawing) << "x";
    const Line line = parse({drawing});
    EXPECT_EQ(line.m_strFileName, drawing);
    EXPECT_EQ(line.m_nShellCommand, Line::FileOpen);
    EXPECT_FALSE(line.IsSet(Line::ClearRegistry));
    EXPECT_TRUE(line.GetUnknownSwitches().empty());

    // A folder that does not exist makes it a switch with a value.
    const Line sourceFolder = parse({"/Sd/no/such/folder"});
    EXPECT_TRUE(sourceFolder.m_strFileName.empty());
    EXPECT_EQ(sourceFolder.Value(Line::SourceFolder), "/no/such/folder");
}

// Every switch is taken after "-", "--" or "/", in lower, upper and mixed case.
TEST(CommandLine, EverySwitchIsTakenWithEachStartAndInAnyCase)
{
    struct Case {
        std::string name;
        int row;               // the table row set, or -1
        Line::Request request; // what the command line asks for
    };
    std::vector<Case> cases;
    // This object parses nothing; it gives access to the switch table, so a row added there is
    // tested without a change here.
    const Line names;
    for (int row = 0; row < Line::SwitchCount; ++row)
        cases.push_back({names.GetSwitch(Line::Switch(row)).name, row, Line::Request::Start});
    for (const char* help : {"help", "h", "?"})
        cases.push_back({help, -1, Line::Request::Help});
    cases.push_back({"version", -1, Line::Request::Version});
    cases.push_back({"Thumbnail", -1, Line::Request::Thumbnail});
    // Three starts in three letter cases make nine spellings of a name.
    for (const Case& sample : cases)
        for (const char* start : {"-", "/", "--"})
            for (LetterCase letterCase : {LetterCase::Lower, LetterCase::Upper, LetterCase::Mixed}) {
                const std::string parameter = start + InLetterCase(sample.name, letterCase);
                SCOPED_TRACE(parameter);
                const Line line = parse({parameter});
                EXPECT_TRUE(line.GetUnknownSwitches().empty());
                EXPECT_EQ(line.GetRequest(), sample.request);
                EXPECT_TRUE(line.m_strFileName.empty());
                if (sample.row >= 0) {
                    EXPECT_EQ(line.GetLastSwitch(), sample.row);
                    // Given its whole name, a switch has no value. A shorter name that matched
                    // first would show here as leftover text, such as "n" from "/An".
                    EXPECT_TRUE(line.Value(Line::Switch(sample.row)).empty());
                }
            }
}

// What a parameter is depends on its place: after "-p" the drawing, after
// "-Thumbnail" its three arguments, after "--" a drawing; elsewhere a "/"
// that names no existing file must name a switch.
TEST(CommandLine, ThePlaceOfAParameterDecidesWhetherItIsAPath)
{
    using Argument = Line::Argument;
    struct Case {
        std::vector<std::string> parameters;
        std::string fileName;
        std::string printer;
        std::vector<std::string> unknown;
        std::optional<Argument> missing;
    };
    // A parameter claimed by a switch is not read as a switch itself: in {"/P", "/RL"} the drawing
    // is "/RL". A drawing given earlier also satisfies "-p". After "--" the first parameter
    // becomes the file name, and the second is neither used as the name nor called unknown.
    // "-print" matches "p" just as a prefix, so it asks for no drawing.
    const Case cases[] = {
        {{"-p", "/nonexistent.ZCG"}, "/nonexistent.ZCG", "", {}, {}},
        {{"/P", "/RL"}, "/RL", "", {}, {}},
        {{"-p", "-A"}, "-A", "", {}, {}},
        {{"-p"}, "", "", {}, Argument::Drawing},
        {{"a.ZCG", "-p"}, "a.ZCG", "", {}, {}},
        {{"-pt", "/no/plan.ZCG", "/printer"}, "/no/plan.ZCG", "/printer", {}, {}},
        {{"-pt", "plan.ZCG"}, "plan.ZCG", "", {}, Argument::Printer},
        {{"--pt"}, "", "", {}, Argument::Drawing},
        {{"-Thumbnail"}, "", "", {}, Argument::ThumbnailSize},
        {{"-Thumbnail", "64"}, "", "", {}, Argument::ThumbnailDrawing},
        {{"/thumbnail", "64", "/a.ZCG"}, "", "", {}, Argument::ThumbnailImage},
        {{"--", "-RL", "/xyz"}, "-RL", "", {}, {}},
        {{"/nonexistent.ZCG"}, "", "", {"/nonexistent.ZCG"}, {}},
        {{"/xyz"}, "", "", {"/xyz"}, {}},
        // A name of one letter followed by a path is a path, not the switch.
        {{"/private/plan.ZCG"}, "", "", {"/private/plan.ZCG"}, {}},
        {{"/Apple/plan.ZCG"}, "", "", {"/Apple/plan.ZCG"}, {}},
        {{"-print"}, "", "", {}, {}},
        {{"/NEW=/home/u/a.ZCH"}, "", "", {}, {}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(testing::PrintToString(sample.parameters));
        const Line line = parse(sample.parameters);
        EXPECT_EQ(line.m_strFileName, sample.fileName);
        EXPECT_EQ(line.m_strPrinterName, sample.printer);
        EXPECT_EQ(line.GetUnknownSwitches(), sample.unknown);
        // Both sides must agree before the values are read, because an empty optional may not be
        // dereferenced.
        ASSERT_EQ(line.GetMissingArgument().has_value(), sample.missing.has_value());
        if (sample.missing) {
            EXPECT_EQ(line.GetMissingArgument()->argument, *sample.missing);
            // The switch is reported as typed; in the samples that lack an argument it is the
            // first parameter.
            EXPECT_EQ(line.GetMissingArgument()->switchText, sample.parameters.front());
        }
    }
}

TEST(CommandLine, AThumbnailTakesItsThreeArgumentsAndStandsAlone)
{
    const Line alone = parse({"-Thumbnail", "128", "/in/a.ZCG", "/out/a.png"});
    EXPECT_EQ(alone.GetRequest(), Line::Request::Thumbnail);
    EXPECT_EQ(alone.GetThumbnail().size, "128");
    EXPECT_EQ(alone.GetThumbnail().drawing, "/in/a.ZCG");
    EXPECT_EQ(alone.GetThumbnail().image, "/out/a.png");
    EXPECT_TRUE(alone.GetParametersBesideThumbnail().empty());
    EXPECT_TRUE(alone.GetUnknownSwitches().empty());

    // The switch takes the three parameters after it. What stands before and after them, "-RL" and
    // "b.ZCG", is collected in order.
    const Line withMore = parse({"-RL", "--thumbnail", "128", "a.ZCG", "a.png", "b.ZCG"});
    EXPECT_EQ(withMore.GetParametersBesideThumbnail(), (std::vector<std::string>{"-RL", "b.ZCG"}));
    // Help wins wherever it stands, as long as it is not an argument.
    EXPECT_EQ(parse({"-Thumbnail", "1", "2", "3", "/HELP"}).GetRequest(), Line::Request::Help);
    // "--help" stands where the size is expected, so it is taken as the size and asks for nothing.
    EXPECT_EQ(parse({"-Thumbnail", "--help", "2", "3"}).GetRequest(), Line::Request::Thumbnail);
}

TEST(CommandLine, PlainParameterOpensTheFile)
{
    const Line line = parse({"plan.ZCG"});
    EXPECT_EQ(line.m_strFileName, "plan.ZCG");
    EXPECT_EQ(line.m_nShellCommand, Line::FileOpen);
}

TEST(CommandLine, ShellSwitchesKeepTheirMeaning)
{
    const Line embedded = parse({"/Embedding"});
    EXPECT_TRUE(embedded.m_bRunEmbedded);
    EXPECT_FALSE(embedded.m_bShowSplash);

    const Line automated = parse({"-automation"});
    EXPECT_TRUE(automated.m_bRunAutomated);
    EXPECT_FALSE(automated.m_bShowSplash);

    // Parameters after "/pt" are taken by position: drawing, printer, driver, port.
    const Line printTo = parse({"/pt", "a.ZCG", "printer", "driver", "port"});
    EXPECT_EQ(printTo.m_nShellCommand, Line::FilePrintTo);
    EXPECT_EQ(printTo.m_strFileName, "a.ZCG");
    EXPECT_EQ(printTo.m_strPrinterName, "printer");
    EXPECT_EQ(printTo.m_strDriverName, "driver");
    EXPECT_EQ(printTo.m_strPortName, "port");

    EXPECT_EQ(parse({"/Unregserver"}).m_nShellCommand, Line::AppUnregister);
    // A prefix of a shell switch is recorded in the table but is no shell command.
    EXPECT_EQ(parse({"/print"}).m_nShellCommand, Line::FileNew);
}

TEST(CommandLine, BatchNeedsTheSourceFolderAndDefaultsTheDestinationToIt)
{
    struct Case {
        std::vector<std::string> parameters;
        Line::Batch batch;
        std::string destination;
    };
    // A batch needs both a kind and a source folder. "/Dd" without a value counts as no
    // destination, so the source folder is used. The last sample has a destination but no batch,
    // so a caller has to look at GetBatch first.
    const Case cases[] = {
        {{"/ZCHConv", "/SdD:\\in", "/DdD:\\out"}, Line::Batch::ToZch, "D:\\out"},
        {{"/ZCHConv", "/SdD:\\in"}, Line::Batch::ToZch, "D:\\in"},
        {{"/ZCGConv", "/SdD:\\in", "/Dd"}, Line::Batch::ToZcg, "D:\\in"},
        {{"-Image", "-Sd/srv/in"}, Line::Batch::Image, "/srv/in"},
        {{"/Image"}, Line::Batch::None, ""},
        {{"/SdD:\\in"}, Line::Batch::None, "D:\\in"},
    };
    for (const Case& sample : cases) {
        const Line line = parse(sample.parameters);
        EXPECT_EQ(line.GetBatch(), sample.batch) << sample.parameters.front();
        EXPECT_EQ(line.BatchDestination(), sample.destination) << sample.parameters.front();
    }
}

} // namespace
