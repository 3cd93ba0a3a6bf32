#include "ProgramRunner.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ProgramRunner {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value)
            result.push_back(name + "=" + *value);
    return result;
}

std::vector<std::string> OnVirtualScreen(const std::string& script, const std::string& screen)
{
    // xvfb-run takes the first free display from its start number; two runs
    // from one number could both take the same one.
    const std::string start = std::to_string(100 + getpid() % 800);
    std::vector<std::string> command{"/usr/bin/xvfb-run", "-a", "-n", start};
    if (!screen.empty())
        command.insert(command.end(), {"-s", "-screen 0 " + screen});
    command.insert(command.end(), {"/bin/sh", "-c", script});
    return command;
}

RunResult RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const std::filesystem::path& errorFile, std::chrono::seconds limit,
                     const std::filesystem::path& outputFile)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (FILE* errors = std::freopen(errorFile.c_str(), "w", stderr); !errors)
            _exit(127);
        if (!outputFile.empty() && !std::freopen(outputFile.c_str(), "w", stdout))
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return {false,
                    -1,
                    ReadFile(errorFile) + "\n(killed after " + std::to_string(limit.count()) + " s)",
                    {}};
        }
        usleep(20000);
    }
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errorFile),
            outputFile.empty() ? std::string() : ReadFile(outputFile)};
}

} // namespace ProgramRunner
