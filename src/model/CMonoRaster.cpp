#include "CMonoRaster.h"

#include "BmpHeader.h"
#include "BoundedFile.h"
#include "CImageBitmap.h"
#include "FileSizeLimits.h"
#include "ImageLimits.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <tiffio.h>

namespace {

// libtiff's messages go nowhere: a failed load is reported by the caller.
int ignoreTiffMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* file) const { TIFFClose(file); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

TiffFile openTiff(const std::string& path)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, ignoreTiffMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreTiffMessage, nullptr);
    // libtiff's own buffers are held to what an accepted picture needs, so that
    // no claim of a header (a row millions of pixels long) becomes an allocation.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxDecoderBufferBytes));
    BoundedFile::OpenedFile opened = BoundedFile::Open(path, kMaxPictureFileBytes);
    TiffFile file(opened.ok() ? TIFFFdOpenExt(opened.Descriptor(), path.c_str(), "r", options) : nullptr);
    TIFFOpenOptionsFree(options);
    // An opened file closes its descriptor; one that failed leaves it to us.
    if (file)
        opened.Release();
    return file;
}

// The 16-colour palette of the BMP a raster becomes: bit 0 red, bit 1 green,
// bit 2 blue, bright with bit 3; 7 is light grey and 8 dark grey.
void writeSixteenColourPalette(uint8_t* palette)
{
    for (int i = 0; i < 16; ++i) {
        const uint8_t level = (i & 8) ? 255 : 191;
        uint8_t red = (i & 1) ? level : 0, green = (i & 2) ? level : 0, blue = (i & 4) ? level : 0;
        if (i == 7)
            red = green = blue = 192;
        if (i == 8)
            red = green = blue = 128;
        uint8_t* entry = palette + 4 * i;
        entry[0] = blue;
        entry[1] = green;
        entry[2] = red;
    }
}

// The rules under which a picture is decoded strip by strip as one-bit rows.
bool isBilevelStripPicture(TIFF* file)
{
    uint16_t bitsPerSample = 0, samplesPerPixel = 0, planar = 0;
    TIFFGetFieldDefaulted(file, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    TIFFGetFieldDefaulted(file, TIFFTAG_PLANARCONFIG, &planar);
    if (bitsPerSample != 1 || samplesPerPixel > 1)
        return false;

    uint16_t extraCount = 0;
    uint16_t* extraKinds = nullptr;
    TIFFGetFieldDefaulted(file, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
    const int colourChannels = samplesPerPixel - extraCount;
    if (colourChannels != 1 && colourChannels != 3 && colourChannels != 4)
        return false;
    if (colourChannels != 3 && extraCount == 1 && extraKinds && extraKinds[0] == EXTRASAMPLE_ASSOCALPHA &&
        planar == PLANARCONFIG_CONTIG)
        return false;

    uint16_t photometric = 0;
    if (!TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric)) {
        if (colourChannels == 1)
            photometric = PHOTOMETRIC_MINISBLACK;
        else if (colourChannels == 3 || colourChannels == 4)
            photometric = PHOTOMETRIC_RGB;
        else
            return false;
    }
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_RGB:
    case PHOTOMETRIC_YCBCR:
        break;
    case PHOTOMETRIC_PALETTE: {
        uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
        if (!TIFFGetField(file, TIFFTAG_COLORMAP, &red, &green, &blue))
            return false;
        break;
    }
    case PHOTOMETRIC_SEPARATED: {
        uint16_t inkSet = 0;
        TIFFGetFieldDefaulted(file, TIFFTAG_INKSET, &inkSet);
        if (inkSet != INKSET_CMYK)
            return false;
        break;
    }
    default:
        return false;
    }
    return !TIFFIsTiled(file) && !(planar == PLANARCONFIG_SEPARATE && colourChannels > 1);
}

// Whether a strip's stored bytes, as the file's tags give them, lie within the
// file, and an uncompressed strip holds no more than a strip's rows need
// (`stripBytes`): nothing is read on a claim the file cannot back.
bool stripIsWithinFile(TIFF* file, tstrip_t strip, uint64_t stripBytes)
{
    if (strip >= TIFFNumberOfStrips(file))
        return false;
    const uint64_t fileSize = TIFFGetSizeProc(file)(TIFFClientdata(file));
    const uint64_t offset = TIFFGetStrileOffset(file, strip);
    const uint64_t count = TIFFGetStrileByteCount(file, strip);
    if (offset > fileSize || count > fileSize - offset)
        return false;
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(file, TIFFTAG_COMPRESSION, &compression);
    return compression != COMPRESSION_NONE || count <= stripBytes;
}

} // namespace

bool CMonoRaster::Create(int width, int height, size_t size, int stride)
{
    Free();
    if (width < 0 || height < 0 || stride < 0 ||
        size < static_cast<size_t>(stride) * static_cast<size_t>(height))
        return false;
    m_bits.reset(new (std::nothrow) uint8_t[size]);
    if (!m_bits)
        return false;
    std::memset(m_bits.get(), 0xFF, size);
    m_size = size;
    m_width = width;
    m_height = height;
    m_stride = stride;
    return true;
}

void CMonoRaster::Free()
{
    m_bits.reset();
    m_size = 0;
    m_width = m_height = m_stride = 0;
}

void CMonoRaster::Invert()
{
    if (!m_bits)
        return;
    const size_t bytes = static_cast<size_t>(m_height) * m_stride;
    for (size_t i = 0; i < bytes; ++i)
        m_bits[i] = static_cast<uint8_t>(~m_bits[i]);
}

int CMonoRaster::GetPixel(int x, int y) const
{
    if (!m_bits || x < 0 || x >= m_width || y < 0 || y >= m_height)
        return 1;
    return (m_bits[static_cast<size_t>(y) * m_stride + x / 8] >> (7 - x % 8)) & 1;
}

int CMonoRaster::SetPixel(int x, int y, int on)
{
    if (!m_bits || x < 0 || x >= m_stride * 8 || y < 0 || y >= m_height)
        return 0;
    uint8_t& byte = m_bits[static_cast<size_t>(y) * m_stride + x / 8];
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    byte = on ? (byte | bit) : (byte & ~bit);
    return 1;
}

bool CMonoRaster::LoadTiff(const std::string& path)
{
    TiffFile file = openTiff(path);
    if (!file)
        return false;
    uint16_t samplesPerPixel = 1, bitsPerSample = 1;
    uint32_t width = 0, height = 0;
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetField(file.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.get(), TIFFTAG_IMAGELENGTH, &height);
    const uint64_t stride = (static_cast<uint64_t>(width) + 7) / 8;
    const auto size = CappedImageBytes(width, height, stride);
    // The pixel limit comes first: a picture refused for its size is told as such.
    if (!WithinPicturePixelLimit(width, height) || !size ||
        !Create(static_cast<int>(width), static_cast<int>(height), *size, static_cast<int>(stride)))
        return false;

    if (bitsPerSample == 1 && samplesPerPixel == 1) {
        uint16_t photometric = PHOTOMETRIC_MINISBLACK;
        TIFFGetField(file.get(), TIFFTAG_PHOTOMETRIC, &photometric);
        if (!ReadTiffBilevelImage(file.get(), width, height, m_bits.get()))
            return false;
        // Set bits are white whatever the file's convention.
        if (photometric == PHOTOMETRIC_MINISWHITE)
            Invert();
        return true;
    }
    return readRgbaThresholded(file.get());
}

bool CMonoRaster::readRgbaThresholded(TIFF* file)
{
    const uint32_t width = static_cast<uint32_t>(m_width), height = static_cast<uint32_t>(m_height);
    if (!CappedImageBytes(width, height, uint64_t(width) * 4))
        return false;
    std::unique_ptr<uint32_t[]> words(new (std::nothrow) uint32_t[static_cast<size_t>(width) * height]);
    if (!words || !TIFFReadRGBAImage(file, width, height, words.get(), 1))
        return false;
    for (uint32_t r = 0; r < height; ++r) {
        // The RGBA picture has its origin at the lower left.
        const uint32_t* row = words.get() + static_cast<size_t>(height - 1 - r) * width;
        for (uint32_t c = 0; c < width; ++c) {
            const uint32_t word = row[c];
            // 0.30 R + 0.59 G + 0.11 B, truncated, in integers so that grey 128 is exactly 128.
            const uint32_t brightness =
                (30 * TIFFGetR(word) + 59 * TIFFGetG(word) + 11 * TIFFGetB(word)) / 100;
            SetPixel(static_cast<int>(c), static_cast<int>(r), brightness >= 128);
        }
    }
    return true;
}

bool ReadTiffBilevelImage(TIFF* file, uint32_t width, uint32_t height, uint8_t* rows)
{
    if (!isBilevelStripPicture(file))
        return false;
    uint16_t bitsPerSample = 1, samplesPerPixel = 1;
    TIFFGetFieldDefaulted(file, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    const uint64_t scanline = (uint64_t(bitsPerSample) * width * samplesPerPixel + 7) / 8;
    if (scanline != (uint64_t(width) + 7) / 8)
        return false;
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(file, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // A zero or oversized strip height means the whole picture is one strip.
    if (rowsPerStrip == 0 || rowsPerStrip > height)
        rowsPerStrip = height;
    for (uint64_t row = 0; row < height; row += rowsPerStrip) {
        const uint64_t stripRows = std::min<uint64_t>(rowsPerStrip, height - row);
        const tstrip_t strip = TIFFComputeStrip(file, static_cast<uint32_t>(row), 0);
        const tmsize_t wanted = static_cast<tmsize_t>(stripRows * scanline);
        if (!stripIsWithinFile(file, strip, uint64_t(rowsPerStrip) * scanline) ||
            TIFFReadEncodedStrip(file, strip, rows + row * scanline, wanted) < 0)
            return false;
    }
    return true;
}

bool CMonoRaster::WriteBmp8(std::vector<uint8_t>& bytes) const
{
    constexpr size_t kPaletteBytes = 256 * 4;
    constexpr uint32_t kPixelOffset = kBmpHeadersSize + kPaletteBytes;
    if (!m_bits)
        return false;
    const uint64_t rowLength = (static_cast<uint64_t>(m_width) + 3) / 4 * 4;
    const auto pixelBytes = CappedImageBytes(m_width, m_height, rowLength);
    if (!pixelBytes)
        return false;
    try {
        bytes.assign(kPixelOffset + *pixelBytes, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    BmpHeaderFields fields;
    fields.width = m_width;
    fields.height = m_height;
    fields.bitsPerPixel = 8;
    fields.pixelOffset = kPixelOffset;
    fields.pixelBytes = static_cast<uint32_t>(*pixelBytes);
    fields.pelsPerMetre = 2925; // about 74 dots per inch
    fields.coloursUsed = 256;
    fields.coloursImportant = 16;
    WriteBmpHeaders(bytes.data(), fields);
    writeSixteenColourPalette(bytes.data() + kBmpHeadersSize);
    for (int y = 0; y < m_height; ++y) {
        // Raster row 0 is the top of the picture: the last row of the file.
        uint8_t* to = bytes.data() + kPixelOffset + static_cast<size_t>(m_height - 1 - y) * rowLength;
        for (int x = 0; x < m_width; ++x)
            to[x] = GetPixel(x, y) ? 15 : 0;
    }
    return true;
}

bool CMonoRaster::ToPicture(CImageBitmap& picture) const
{
    if (!m_bits)
        return false;
    const size_t stride = CImageBitmap::Stride(m_width);
    const auto bytes = CappedImageBytes(m_width, m_height, stride);
    if (!bytes)
        return false;
    std::vector<uint8_t> rows;
    try {
        rows.resize(*bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < m_height; ++y) {
        // Raster row 0 is the top of the picture: the last DIB row.
        const uint8_t* from = m_bits.get() + static_cast<size_t>(y) * m_stride;
        uint8_t* to = rows.data() + static_cast<size_t>(m_height - 1 - y) * stride;
        for (int x = 0; x < m_width; ++x)
            std::memset(to + 3 * x, (from[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFF : 0x00, 3);
    }
    return picture.Attach(m_width, m_height, std::move(rows));
}
