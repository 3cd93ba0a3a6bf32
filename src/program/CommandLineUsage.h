#pragma once

#include "CAppCommandLineInfo.h"

#include <iosfwd>
#include <string>
#include <vector>

// What the program says about its command line on the terminal, without
// starting anything: the switches (--help), the version, and the texts of a
// command line it cannot run.
namespace CommandLineUsage {

void PrintHelp(std::ostream& out);
void PrintVersion(std::ostream& out);

// A windowed start where no display can be reached.
void ReportNoDisplay(std::ostream& out);
// Switches that match no switch of the program; one starting with "/" is
// neither a drawing that exists nor a switch.
void ReportUnknownSwitches(std::ostream& out, const std::vector<std::string>& switches);
// A switch whose argument the command line lacks, with how it is written.
void ReportMissingArgument(std::ostream& out, const CAppCommandLineInfo::MissingArgument& missing);
// A thumbnail request with other parameters beside it.
void ReportBesideThumbnail(std::ostream& out, const std::vector<std::string>& parameters);

} // namespace CommandLineUsage
