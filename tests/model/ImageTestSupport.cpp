/*
 * Makes and reads test pictures, runs outside programs and builds small image files whose headers
 * claim a size of the caller's choice. Callers count rows from the top, while the bitmap stores
 * the bottom row first and each pixel as blue, green, red; MakePicture and PixelAt apply the same
 * flip, one writing and one reading. The BMP and TIFF are laid out byte by byte with putLe,
 * whereas the JPEG is saved from a real picture and then patched.
 */
#include "ImageTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>

#include <gtest/gtest.h>

CImageBitmap MakePicture(int width, int height, const std::function<Rgb(int x, int y)>& colour)
{
    const size_t stride = CImageBitmap::Stride(width);
    // The stride is the distance in bytes between rows and may exceed 3 * width; the zero fill
    // gives any padding a fixed value.
    std::vector<uint8_t> rows(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        // With a height of 4, y = 0 lands in stored row 3 and y = 3 in row 0.
        uint8_t* row = rows.data() + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            row[3 * x] = c.blue;
            row[3 * x + 1] = c.green;
            row[3 * x + 2] = c.red;
        }
    }
    CImageBitmap picture;
    picture.Attach(width, height, std::move(rows));
    return picture;
}

// The coordinates are not checked and must lie inside the picture.
Rgb PixelAt(const CImageBitmap& picture, int x, int y)
{
    const size_t stride = CImageBitmap::Stride(picture.GetWidth());
    const uint8_t* p = picture.GetRows().data() + (picture.GetHeight() - 1 - y) * stride + 3 * x;
    return {p[2], p[1], p[0]};
}

bool HasTool(const std::string& name)
{
    // The shell's own lookup exits with 0 when it finds the name; its output is discarded because
    // only the status counts.
    return RunCommand("command -v " + name + " >/dev/null 2>&1");
}

bool RunCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// Captures standard output alone, with any final newline kept. The result is also empty when the
// pipe cannot be opened.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[256];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

// Single quotes keep blanks and $ literal; the path must not contain a single quote itself.
std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

uint32_t Le32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    // The top byte is widened to unsigned before the shift, because as a promoted int a value of
    // 0x80 or more would run into the sign bit. The offset needs four bytes from there on.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

uint16_t Le16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

namespace {

// Writes the low byte first: 1078 is 0x436, so in 4 bytes it becomes 36 04 00 00. The vector must
// already be long enough.
void putLe(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

// A run-length BMP whose header claims the size; its pixels are one
// end-of-bitmap code.
std::vector<uint8_t> RunLengthBmpClaiming(uint32_t width, uint32_t height)
{
    // A 14-byte file header, a 40-byte info header and 256 palette entries of 4 bytes put the
    // pixels at 1078, and the whole file takes 1080 bytes.
    constexpr uint32_t kPixelOffset = 14 + 40 + 1024;
    std::vector<uint8_t> bytes(kPixelOffset + 2, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
    putLe(bytes, 10, kPixelOffset, 4);
    for (auto [offset, value, size] : {std::tuple{14, 40u, 4},
                                       {18, width, 4},
                                       {22, height, 4},
                                       {26, 1u, 2},
                                       {28, 8u, 2},
                                       {30, 1u /* run-length 8 */, 4},
                                       {34, 2u, 4}})
        putLe(bytes, offset, value, size);
    // The byte before this one is already zero from the fill; together 0 and 1 form the
    // end-of-bitmap code.
    bytes[kPixelOffset + 1] = 1;
    return bytes;
}

// A one-strip Group 4 TIFF whose header claims the size; its strip is an
// end-of-facsimile block.
std::vector<uint8_t> FaxTiffClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes = {'I', 'I', 42, 0, 14, 0, 0, 0, 0, 0x10, 0x01, 0x00, 0x10, 0x01};
    // Tags stand in ascending order, as TIFF demands. The height appears again as rows per strip
    // (278), so the single strip covers the whole picture; 273 and 279 place its 6 bytes at offset
    // 8, right before the directory at 14.
    const std::tuple<uint16_t, uint16_t, uint32_t> entries[] = {
        {256, 4, width}, {257, 4, height}, {258, 3, 1}, {259, 3, 4 /* Group 4 */}, {262, 3, 0}, {273, 4, 8},
        {277, 3, 1},     {278, 4, height}, {279, 4, 6}};
    // A 2-byte count, nine entries of 12 bytes and a zero link to a next directory bring the file
    // to 128 bytes.
    bytes.resize(14 + 2 + 12 * std::size(entries) + 4, 0);
    putLe(bytes, 14, static_cast<uint32_t>(std::size(entries)), 2);
    size_t at = 16;
    for (auto [tag, type, value] : entries) {
        putLe(bytes, at, tag, 2);
        putLe(bytes, at + 2, type, 2);
        putLe(bytes, at + 4, 1, 4);
        // A 16-bit value fills the first half of the 4-byte field, and the rest stays zero.
        putLe(bytes, at + 8, value, type == 3 ? 2 : 4);
        at += 12;
    }
    return bytes;
}

// A small JPEG whose frame header claims the size: the decoder fills the
// picture it cannot find in the file.
std::vector<uint8_t> JpegClaiming(const std::string& folder, uint16_t width, uint16_t height)
{
    const std::string path = folder + "/small.jpg";
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_TRUE(MakePicture(8, 8, [](int, int) { return Rgb{90, 90, 90}; }).SaveJpeg(path, 0, 75, 1));
    std::vector<uint8_t> bytes = FileBytes(path);
    // The frame header stores height before width, high byte first, 5 to 8 bytes after the start
    // of its marker. The loop bound keeps i + 8 inside the file.
    for (size_t i = 0; i + 8 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<uint8_t>(height);
            bytes[i + 7] = static_cast<uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<uint8_t>(width);
        }
    return bytes;
}
