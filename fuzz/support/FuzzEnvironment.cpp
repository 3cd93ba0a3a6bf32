#include "FuzzEnvironment.h"

#include "CMessageService.h"

#include <cstdlib>
#include <fstream>

FuzzEnvironment& FuzzEnvironment::Get()
{
    static FuzzEnvironment environment;
    return environment;
}

// The same isolation the test programs have: nothing a reader does on an input
// may touch the user's settings or files.
FuzzEnvironment::FuzzEnvironment() : m_scratch(m_home.path() / "scratch")
{
    const std::filesystem::path& home = m_home.path();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("KV_REGISTRY_FILE", (home / "config" / "registry.txt").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::filesystem::create_directories(m_scratch);
    CMessageService::Install(&m_messages);
}

FuzzEnvironment::~FuzzEnvironment()
{
    CMessageService::Install(nullptr);
}

std::filesystem::path FuzzEnvironment::WriteInput(const std::filesystem::path& name, const uint8_t* data,
                                                  size_t size)
{
    m_messages.Clear();
    const std::filesystem::path file = m_scratch / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

// LeakSanitizer asks for this list at start: leaks inside outside libraries
// that no use of them avoids. Kept here, beside the targets, so that a target
// run by hand reports what a fuzz run reports.
extern "C" const char* __lsan_default_suppressions()
{
    // fontconfig loses a few hundred bytes of its configuration once per
    // process, the first time Qt asks it for a font to draw a text.
    return "leak:libfontconfig.so\n";
}
