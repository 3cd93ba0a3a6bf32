#pragma once

#include "CHeadlessMessages.h"
#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What every fuzz target needs before its first input: a home, configuration
// and data folder of its own (never the real user's), headless message boxes,
// and a scratch folder where inputs become the files the readers open.
// Made once per process, on first use.
class FuzzEnvironment {
public:
    static FuzzEnvironment& Get();

    FuzzEnvironment(const FuzzEnvironment&) = delete;
    FuzzEnvironment& operator=(const FuzzEnvironment&) = delete;

    // Writes the input as the file of that path under the scratch folder
    // (folders made as needed) and returns the file's full path.
    std::filesystem::path WriteInput(const std::filesystem::path& name, const uint8_t* data, size_t size);
    std::filesystem::path Scratch(const std::filesystem::path& name) const { return m_scratch / name; }
    // The boxes shown while reading one input; cleared for the next.
    CHeadlessMessages& Messages() { return m_messages; }

private:
    FuzzEnvironment();
    ~FuzzEnvironment();

    TempDir m_home;
    std::filesystem::path m_scratch;
    CHeadlessMessages m_messages;
};

inline std::string_view InputText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}
