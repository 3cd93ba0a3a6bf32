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
    // The server takes the first free display itself and then names it
    // (-displayfd): runs started at once, by these tests or by anyone else on
    // the machine, cannot take the same one. It repeats no key (-r): on a busy
    // machine xdotool may let go of a key long after pressing it, and the
    // program would take the repeats for more presses.
    const std::string screenOption = screen.empty() ? "" : " -screen 0 " + screen;
    const std::string launcher =
        "named=$(mktemp) || exit 1\n"
        "Xvfb -displayfd 3 -nolisten tcp -r" +
        screenOption +
        " 3>\"$named\" 2>/dev/null & server=$!\n"
        "until [ -s \"$named\" ]; do kill -0 $server 2>/dev/null || exit 1; sleep 0.05; done\n"
        "export DISPLAY=:$(cat \"$named\"); rm -f \"$named\"\n"
        "/bin/sh -c \"$0\"; status=$?\n"
        "kill $server; wait $server; exit $status";
    return {"/bin/sh", "-c", launcher, script};
}

namespace {

// Whether a process of the group still runs; zombies, which nobody may reap
// in a container, do not count.
bool GroupRuns(pid_t group)
{
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", unreadable)) {
        const std::string stat = ReadFile(entry.path() / "stat");
        const size_t end = stat.rfind(')');
        if (end == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(end + 1));
        char state = 0;
        pid_t parent = 0, processGroup = 0;
        fields >> state >> parent >> processGroup;
        if (processGroup == group && state != 'Z')
            return true;
    }
    return false;
}

// Ends what is left of the process group: asked first, so that a virtual X
// server removes its lock file, then killed.
void EndGroup(pid_t group)
{
    if (kill(-group, SIGTERM) != 0)
        return;
    for (int i = 0; i < 100 && GroupRuns(group); ++i)
        usleep(20000);
    kill(-group, SIGKILL);
}

} // namespace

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
            EndGroup(child);
            waitpid(child, &status, 0);
            return {false,
                    -1,
                    ReadFile(errorFile) + "\n(killed after " + std::to_string(limit.count()) + " s)",
                    {}};
        }
        usleep(20000);
    }
    EndGroup(child);
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errorFile),
            outputFile.empty() ? std::string() : ReadFile(outputFile)};
}

RunResult RunScenarioScript(const std::string& script, const std::string& screen,
                            std::vector<std::string> environment, const std::filesystem::path& errorFile,
                            std::chrono::seconds limit)
{
    const std::filesystem::path stepFile = errorFile.string() + ".step";
    environment.push_back(std::string("KV_WAIT_FOR_IDLE=") + KV_WAIT_FOR_IDLE_PATH);
    environment.push_back("KV_STEP_FILE=" + stepFile.string());
    const std::string steps = std::string(". '") + KV_SCENARIO_STEPS_PATH + "'\n";
    RunResult result =
        RunProgram(OnVirtualScreen(steps + script + "\nexit 0", screen), environment, errorFile, limit);
    if (!result.exited) {
        // The step file notes each awaited state on a line, with the time it began.
        std::string steps = ReadFile(stepFile);
        steps.erase(steps.find_last_not_of('\n') + 1);
        result.errors = "killed after " + std::to_string(limit.count()) +
                        " s; the last state awaited, since " + steps.substr(steps.rfind('\n') + 1) + "\n" +
                        result.errors;
    } else if (result.exitCode != 0) {
        // The failed step first: the program may have said a lot before.
        std::istringstream lines(result.errors);
        std::string waited;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("waited "))
                waited += line + "\n";
        result.errors = waited + result.errors;
    }
    return result;
}

} // namespace ProgramRunner
