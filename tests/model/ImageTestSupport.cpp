#include "ImageTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

CImageBitmap MakePicture(int width, int height, const std::function<Rgb(int x, int y)>& colour)
{
    const size_t stride = CImageBitmap::Stride(width);
    std::vector<uint8_t> rows(stride * height, 0);
    for (int y = 0; y < height; ++y) {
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

Rgb PixelAt(const CImageBitmap& picture, int x, int y)
{
    const size_t stride = CImageBitmap::Stride(picture.GetWidth());
    const uint8_t* p = picture.GetRows().data() + (picture.GetHeight() - 1 - y) * stride + 3 * x;
    return {p[2], p[1], p[0]};
}

bool HasTool(const std::string& name)
{
    return RunCommand("command -v " + name + " >/dev/null 2>&1");
}

bool RunCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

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

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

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
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

uint16_t Le16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}
