#include "Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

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

    std::string convert(std::string_view input, const char* direction)
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw CTextConversionError(std::string("no converter for ") + direction, 0);
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);

        std::string output;
        output.resize(input.size() * 2 + 8);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char* out = output.data();
        size_t outLeft = output.size();
        while (inLeft > 0) {
            if (iconv(m_handle, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG) {
                size_t used = output.size() - outLeft;
                output.resize(output.size() * 2);
                out = output.data() + used;
                outLeft = output.size() - used;
                continue;
            }
            size_t offset = input.size() - inLeft;
            throw CTextConversionError(std::string("text cannot be converted ") + direction +
                                           " at byte " + std::to_string(offset),
                                       offset);
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t m_handle;
};

bool isAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

namespace Cp932 {

std::string FromUtf8(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    thread_local Converter converter("CP932", "UTF-8");
    return converter.convert(utf8, "from UTF-8 to CP932");
}

std::string ToUtf8(std::string_view cp932)
{
    if (isAscii(cp932))
        return std::string(cp932);
    thread_local Converter converter("UTF-8", "CP932");
    return converter.convert(cp932, "from CP932 to UTF-8");
}

size_t ByteLength(std::string_view utf8)
{
    return isAscii(utf8) ? utf8.size() : FromUtf8(utf8).size();
}

bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace Cp932
