#pragma once

#include <charconv>
#include <cstdio>
#include <string>

// The line formats of the text dump. Numbers are written without regard to
// the process locale, so a dump reads back the same everywhere.
namespace DumpFormat {

// Every writer appends, whatever the file position was.
inline void ToEnd(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
}

inline void Line(std::FILE* file, const char* text)
{
    std::fputs(text, file);
}

// "<prefix>$<lower-case hex>\n"
inline void Id(std::FILE* file, const char* prefix, int id)
{
    std::fprintf(file, "%s$%x\n", prefix, static_cast<unsigned>(id));
}

// Six decimals, as "%lf" writes in the C locale.
inline std::string Number(double value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

inline void Number(std::FILE* file, const char* prefix, double value)
{
    std::fprintf(file, "%s%s\n", prefix, Number(value).c_str());
}

} // namespace DumpFormat
