/*
 * Moves record lines between an archive and UTF-8 strings and formats numbers with to_chars, which
 * ignores the locale. Reading goes byte by byte up to the line feed, so the archive is left at the
 * start of the next line.
 */
#include "CellRecordText.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CRecordLine.h"
#include "Cp932.h"

#include <array>
#include <charconv>

namespace CellRecordText {

bool ReadLine(CArchive& archive, std::string& line)
{
    std::string bytes;
    char c = 0;
    bool readAny = false;
    while (archive.Read(&c, 1) == 1) {
        readAny = true;
        if (c == '\n')
            break;
        // Bytes over the limit are still read, only not kept, so the next call starts on a new
        // line.
        if (bytes.size() < kLongestLine)
            bytes.push_back(c);
    }
    // An empty line counts as read, because its line feed was.
    if (!readAny)
        return false;
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    try {
        line = Cp932::ToUtf8(bytes);
    } catch (const CTextConversionError&) {
        throw CArchiveException(CArchiveException::genericException, archive.GetName());
    }
    return true;
}

void ReadNumberLine(CArchive& archive, double& value)
{
    std::string line;
    ReadLine(archive, line);
    // At the end of the archive the line is empty and has no word 1, so the value stays.
    CRecordLine(line).Double(1, value);
}

void Write(CArchive& archive, std::string_view text)
{
    std::string bytes = Cp932::FromUtf8(text);
    archive.Write(bytes.data(), bytes.size());
}

std::string FormatDouble(double value)
{
    // Large enough for the fixed form of any double with six decimals.
    std::array<char, 400> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatHex(unsigned value)
{
    std::array<char, 16> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    return std::string(buffer.data(), result.ptr);
}

} // namespace CellRecordText
