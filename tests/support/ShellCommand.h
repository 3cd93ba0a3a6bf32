#pragma once

#include <cstdio>
#include <string>

// Runs the outside programs that check what the program writes.
namespace Shell {

// A path or argument in single quotes for the shell.
inline std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The standard output of a command, with its exit status.
inline std::string Output(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    const int result = ::pclose(pipe);
    if (status)
        *status = result;
    return output;
}

} // namespace Shell
