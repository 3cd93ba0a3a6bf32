#include "Cp932.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <unordered_map>

namespace {

// A byte that CP932 cannot decode (0x80, 0xA0, 0xFD to 0xFF, a lead byte
// without a valid trail byte) is kept in the text as the private-use
// character U+F700 + byte, which no CP932 character decodes to; encoding
// turns it back into the same byte, so such names survive a save unchanged.
constexpr char32_t kKeptByteBase = 0xF700;
// U+F780 to U+F7FF in UTF-8: EF 9E 80 to EF 9F BF.
constexpr unsigned char kKeptLead = 0xEF;
constexpr unsigned char kKeptSecondLow = 0x9E;
constexpr unsigned char kKeptSecondHigh = 0x9F;
constexpr size_t kKeptLength = 3;
// U+FFFD, the replacement character, in UTF-8.
constexpr const char* kReplacementMark = "\xEF\xBF\xBD";

void appendKeptByte(std::string& out, unsigned char byte)
{
    const char32_t code = kKeptByteBase + byte;
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

// The length of the kept byte that starts at `at`, or 0 when none does.
size_t keptByteAt(std::string_view utf8, size_t at)
{
    if (at + kKeptLength > utf8.size())
        return 0;
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const auto second = static_cast<unsigned char>(utf8[at + 1]);
    const auto third = static_cast<unsigned char>(utf8[at + 2]);
    const bool kept = lead == kKeptLead && (second == kKeptSecondLow || second == kKeptSecondHigh) &&
                      (third & 0xC0) == 0x80;
    return kept ? kKeptLength : 0;
}

unsigned char keptByteValue(std::string_view utf8, size_t at)
{
    const auto second = static_cast<unsigned char>(utf8[at + 1]);
    const auto third = static_cast<unsigned char>(utf8[at + 2]);
    const char32_t code = 0xF000 | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
    return static_cast<unsigned char>(code - kKeptByteBase);
}

// One conversion direction with its iconv handle, opened once per thread.
class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_handle != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the converted input to output. With keepBytes an input byte
    // that cannot be converted is kept as a private-use character; without,
    // it throws, naming its offset counted from offsetBase.
    void convert(std::string_view input, std::string& output, const char* direction, bool keepBytes,
                 size_t offsetBase = 0)
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw CTextConversionError(std::string("no converter for ") + direction, 0);
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);

        const size_t start = output.size();
        output.resize(start + input.size() * 2 + 8);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        size_t used = start;
        while (inLeft > 0) {
            char* out = output.data() + used;
            size_t outLeft = output.size() - used;
            const size_t result = iconv(m_handle, &in, &inLeft, &out, &outLeft);
            used = output.size() - outLeft;
            if (result != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG) {
                output.resize(output.size() * 2);
                continue;
            }
            const size_t offset = input.size() - inLeft;
            if (!keepBytes)
                throw CTextConversionError(std::string("text cannot be converted ") + direction +
                                               " at byte " + std::to_string(offsetBase + offset),
                                           offsetBase + offset);
            output.resize(used);
            appendKeptByte(output, static_cast<unsigned char>(*in));
            used = output.size();
            output.resize(used + inLeft * 2 + 8);
            ++in;
            --inLeft;
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        }
        output.resize(used);
    }

private:
    iconv_t m_handle;
};

// Eight bytes at a time: every record's tag is written through here.
bool isAscii(std::string_view text)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & kHighBits)
            return false;
    }
    for (; at < text.size(); ++at)
        if (static_cast<unsigned char>(text[at]) >= 0x80)
            return false;
    return true;
}

// The texts of a drawing repeat (room, finish and part names), and a plan is
// written after every edit: a short text converted lately is not handed to
// iconv again. The table is emptied when full, so it never grows past it.
class RecentConversions {
public:
    const std::string* find(std::string_view text) const
    {
        auto known = m_converted.find(std::string(text));
        return known == m_converted.end() ? nullptr : &known->second;
    }
    void keep(std::string_view text, const std::string& converted)
    {
        if (text.size() > kLongestKept)
            return;
        if (m_converted.size() >= kMostKept)
            m_converted.clear();
        m_converted.emplace(std::string(text), converted);
    }

private:
    static constexpr size_t kLongestKept = 64;
    static constexpr size_t kMostKept = 512;
    std::unordered_map<std::string, std::string> m_converted;
};

std::string convertFromUtf8(std::string_view utf8)
{
    thread_local Converter converter("CP932", "UTF-8");
    std::string output;
    size_t runStart = 0;
    for (size_t at = 0; at < utf8.size();) {
        const size_t kept = keptByteAt(utf8, at);
        if (kept == 0) {
            ++at;
            continue;
        }
        converter.convert(utf8.substr(runStart, at - runStart), output, "from UTF-8 to CP932", false,
                          runStart);
        output.push_back(static_cast<char>(keptByteValue(utf8, at)));
        at += kept;
        runStart = at;
    }
    converter.convert(utf8.substr(runStart), output, "from UTF-8 to CP932", false, runStart);
    return output;
}

} // namespace

namespace Cp932 {

std::string FromUtf8(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    thread_local RecentConversions recent;
    if (const std::string* known = recent.find(utf8))
        return *known;
    std::string output = convertFromUtf8(utf8);
    recent.keep(utf8, output);
    return output;
}

namespace {

std::string toUtf8(std::string_view cp932, bool keepBytes)
{
    if (isAscii(cp932))
        return std::string(cp932);
    thread_local Converter converter("UTF-8", "CP932");
    std::string output;
    converter.convert(cp932, output, "from CP932 to UTF-8", keepBytes);
    return output;
}

} // namespace

std::string ToUtf8(std::string_view cp932)
{
    return toUtf8(cp932, false);
}

std::string ToUtf8KeepingBytes(std::string_view cp932)
{
    return toUtf8(cp932, true);
}

std::string ForDisplay(std::string_view utf8)
{
    if (utf8.find(static_cast<char>(kKeptLead)) == std::string_view::npos)
        return std::string(utf8);
    std::string shown;
    shown.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        if (const size_t kept = keptByteAt(utf8, at)) {
            shown += kReplacementMark;
            at += kept;
        } else {
            shown.push_back(utf8[at++]);
        }
    }
    return shown;
}

size_t ByteLength(std::string_view utf8)
{
    return isAscii(utf8) ? utf8.size() : FromUtf8(utf8).size();
}

size_t CellCount(std::string_view utf8)
{
    try {
        return ByteLength(utf8);
    } catch (const CTextConversionError&) {
        return utf8.size();
    }
}

bool CanEncode(std::string_view utf8)
{
    try {
        ByteLength(utf8);
        return true;
    } catch (const CTextConversionError&) {
        return false;
    }
}

bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace Cp932
