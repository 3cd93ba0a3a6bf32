/*
 * Starts the manual command on top of the select tool and checks what is launched and which tool
 * is left. The help object receives the program folder, a viewer lookup and a launcher, and both
 * functions are lambdas here, so no real viewer opens.
 */
#include "CActProc.h"
#include "EditBench.h"
#include "TempDir.h"
#include "ToolMessages.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr int kSelectCommand = 32805;
constexpr int kManualCommand = 33139;

} // namespace

TEST(ManualCommand, OpensTheManualAndTheToolBelowCarriesOn)
{
    EditBench bench;
    TempDir programFolder;
    std::ofstream(programFolder.file("KALVENTO3.CHM")) << "manual";
    std::vector<std::string> started;
    bench.app.Help().SetUp(
        programFolder.path().string() + "/", [](const std::string&) { return std::string("/usr/bin/viewer"); },
        [&started](const std::string& program, const std::vector<std::string>& arguments) {
            // Program and arguments go into one flat list, so the comparison below checks their
            // order and count too.
            started.push_back(program);
            started.insert(started.end(), arguments.begin(), arguments.end());
            return true;
        });

    // Gives the manual command a tool to return to.
    bench.Start(kSelectCommand);
    bench.Start(kManualCommand);
    EXPECT_EQ(started,
              (std::vector<std::string>{"/usr/bin/viewer", programFolder.file("KALVENTO3.CHM").string()}));
    ASSERT_NE(bench.manager.GetCurrentProc(), nullptr);
    EXPECT_EQ(bench.manager.GetCurrentProc()->GetCommandId(), kSelectCommand)
        << "the command ended at once; clicks reach the tool below again";
}
