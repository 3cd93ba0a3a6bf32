/*
 * Writes and reads whole files for the library tests in binary mode, so line ends stay as given.
 */
#pragma once

#include "Cp932.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Writes a UTF-8 text as the Shift-JIS file the library reads, creating folders.
inline void WriteCp932File(const std::filesystem::path& file, std::string_view utf8)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test opens it.
    std::ofstream(file, std::ios::binary) << Cp932::FromUtf8(utf8);
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
