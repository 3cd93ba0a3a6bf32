#include "CAppCommandLineInfo.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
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
    for (int row = 0; row < Line::SwitchCount; ++row)
        EXPECT_EQ(line.IsSet(Line::Switch(row)), row == sample.row) << "row " << row;
    EXPECT_EQ(line.Value(sample.row), sample.value);
    EXPECT_TRUE(line.m_strFileName.empty());
}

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
    EXPECT_EQ(line.GetUnknownSwitches(), std::vector<std::string>{"/xyz"});
    // Every switch of the table, and a prefix match, is known; so is a file.
    EXPECT_TRUE(parse({"-RL", "/AB", "-print", "-Sd/in", "plan.ZCG"}).GetUnknownSwitches().empty());
    EXPECT_EQ(parse({"-h", "--help", "-RL"}).GetUnknownSwitches(),
              (std::vector<std::string>{"-h", "--help"}));
}

TEST(CommandLine, OnlyTheBareSwitchAClearsTheSettings)
{
    EXPECT_TRUE(parse({"/A"}).ClearsRegistry());
    EXPECT_TRUE(parse({"-a"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/AB"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/Abc"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/An"}).ClearsRegistry());
    EXPECT_FALSE(parse({"/Automation"}).ClearsRegistry());
}

TEST(CommandLine, AbsolutePathInAnExistingFolderIsAFileNameNotASwitch)
{
    TempDir temp;
    // "Sd…" and "A…" would be switches if the leading slash were read as one.
    const std::string drawing = (temp.path() / "A.ZCH").string();
    std::ofstream(drawing) << "x";
    const Line line = parse({drawing});
    EXPECT_EQ(line.m_strFileName, drawing);
    EXPECT_EQ(line.m_nShellCommand, Line::FileOpen);
    EXPECT_FALSE(line.IsSet(Line::ClearRegistry));

    // A missing drawing is still meant as one: opening it reports it.
    const std::string none = (temp.path() / "none.ZCH").string();
    const Line missing = parse({none});
    EXPECT_EQ(missing.m_strFileName, none);
    EXPECT_EQ(missing.m_nShellCommand, Line::FileOpen);
    // A folder that does not exist makes it a switch with a value.
    const Line sourceFolder = parse({"/Sd/no/such/folder"});
    EXPECT_TRUE(sourceFolder.m_strFileName.empty());
    EXPECT_EQ(sourceFolder.Value(Line::SourceFolder), "/no/such/folder");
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
