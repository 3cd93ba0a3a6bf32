#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What the program says about its command line on the terminal, without
// starting anything: the switches (--help), the version, and the texts of a
// command line it cannot run.
namespace CommandLineUsage {

enum class Request { None, Help, Version };

// --help, -h or -? (also with "/") asks for the switches, --version for the
// version, wherever they stand; none of the program's switches starts so.
Request FindRequest(const std::vector<std::string>& parameters);

void PrintHelp(std::ostream& out);
void PrintVersion(std::ostream& out);

// A windowed start where no display can be reached.
void ReportNoDisplay(std::ostream& out);
// Switches that match no switch of the program.
void ReportUnknownSwitches(std::ostream& out, const std::vector<std::string>& switches);

} // namespace CommandLineUsage
