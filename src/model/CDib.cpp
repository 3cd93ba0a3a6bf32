/*
 * Holds a bitmap as one memory block: BMP headers, then a colour table or three colour masks, then
 * uncompressed rows with the bottom row first. Create, CopyFrom and ReadBmp build such a block
 * through layOut, which checks the size limits and writes the headers. Warp maps one picture into
 * a new block by looking up a source pixel for each target pixel, and ToImageBitmap turns a block
 * into 24-bit rows. An empty block marks an unusable picture, and the size getters then answer 0.
 */
#include "CDib.h"

#include "BmpHeader.h"
#include "CImageBitmap.h"
#include "CProgressSink.h"
#include "ImageLimits.h"
#include "LittleEndian.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

KV_IMPLEMENT_SERIAL(CDib, CObject, 0)

namespace {

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionMasks = 3;
// Three masks of 4 bytes each: red, green, blue.
constexpr size_t kMaskBytes = 12;
constexpr uint32_t kWhite = 0xFFFFFF;

// Offsets inside the 40-byte information header.
constexpr size_t kInfoWidth = 4;
constexpr size_t kInfoHeight = 8;
constexpr size_t kInfoBitsPerPixel = 14;
constexpr size_t kInfoCompression = 16;
constexpr size_t kInfoImageSize = 20;
constexpr size_t kInfoResolution = 24; // both resolutions, 8 bytes
constexpr size_t kInfoColoursUsed = 32;
constexpr size_t kInfoMasks = 40; // colour masks follow the 40-byte header

bool isSupportedDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

// A depth of 4 gives 16 entries and 8 gives 256; deeper pixels hold their colour themselves and
// need no table.
size_t colourTableEntries(int bitsPerPixel)
{
    return bitsPerPixel <= 8 ? size_t(1) << bitsPerPixel : 0;
}

bool isInfoHeaderSize(uint32_t size)
{
    // The Windows 3 header and its extensions (with masks, alpha, colour space).
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One colour channel from a pixel value and its mask, scaled to 8 bits.
uint8_t maskedChannel(uint32_t value, uint32_t mask)
{
    if (mask == 0)
        return 0;
    // For mask 0x7C00 the shift is 10, the maximum 31 and the width 5 bits, so a channel of 16
    // becomes 16 * 255 / 31 = 131. A 10-bit channel takes the other way and drops its low 2 bits,
    // so 1023 becomes 255.
    const int shift = std::countr_zero(mask);
    const uint32_t maximum = mask >> shift;
    const int bits = std::bit_width(maximum);
    const uint32_t channel = (value & mask) >> shift;
    if (bits >= 8)
        return static_cast<uint8_t>(channel >> (bits - 8));
    return static_cast<uint8_t>(channel * 255 / maximum);
}

struct ColourMasks {
    uint32_t red, green, blue;
};

// The blue, green, red bytes of a background colour packed for 16 bits:
// 5-5-5, or 5-6-5 when the masks say so.
uint16_t packed16(uint32_t colour, bool fiveSixFive)
{
    const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    // Pure red, 0x0000FF, becomes 0xF800 in 5-6-5 and 0x7C00 in 5-5-5.
    if (fiveSixFive)
        return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
    return static_cast<uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
}

// Sets pixel x of an uncompressed 4- or 8-bit row to a colour index.
void putIndex(uint8_t* row, int bitsPerPixel, int x, uint8_t index)
{
    if (bitsPerPixel == 8) {
        row[x] = index;
        return;
    }
    // Two pixels share a byte, the even one in the high half: x = 3 changes only the low half of
    // byte 1, and its neighbour x = 2 is kept.
    uint8_t& byte = row[x >> 1];
    byte = (x & 1) ? ((byte & 0xF0) | (index & 0x0F)) : ((byte & 0x0F) | index << 4);
}

// Expands run-length encoded 8- or 4-bit rows (bottom row first) into `rows`.
// Pixels the codes skip stay index 0; codes that run past the row or the
// picture are clipped. False when a literal run or a move is cut short by the
// end of the data.
class RleExpander {
public:
    RleExpander(const uint8_t* codes, size_t size, int bitsPerPixel, int width, int height, size_t rowLength,
                uint8_t* rows)
        : m_codes(codes), m_size(size), m_bits(bitsPerPixel), m_width(width), m_height(height),
          m_rowLength(rowLength), m_rows(rows)
    {
    }

    // Codes come in pairs of bytes. A non-zero first byte repeats the second; a zero first byte
    // makes the second a command: 0 ends the row, 1 ends the picture, 2 moves on by two further
    // bytes, and anything higher is the length of a literal run.
    bool Expand()
    {
        while (m_position + 2 <= m_size && m_y < m_height) {
            const uint8_t count = m_codes[m_position++];
            const uint8_t value = m_codes[m_position++];
            if (count > 0) {
                // In 4-bit data the value holds two alternating pixels, high half first: count 5
                // with value 0x12 gives 1, 2, 1, 2, 1.
                for (int i = 0; i < count; ++i)
                    put(m_bits == 8 ? value : ((i & 1) ? value & 0x0F : value >> 4));
            } else if (value == 0) {
                m_x = 0;
                ++m_y;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                if (m_position + 2 > m_size)
                    return false;
                // The move is relative and only goes right and up, so pixels already written are
                // not reached again by going back a row.
                m_x += m_codes[m_position++];
                m_y += m_codes[m_position++];
            } else if (!copyLiteral(value)) {
                return false;
            }
        }
        // A picture whose codes stop without the end mark keeps what they gave.
        return true;
    }

private:
    bool copyLiteral(int pixels)
    {
        // Five 4-bit pixels take 3 bytes and are padded to 4; three 8-bit pixels also take 3 and
        // are padded to 4.
        const size_t bytes = m_bits == 8 ? pixels : (pixels + 1) / 2;
        const size_t padded = (bytes + 1) & ~size_t(1); // literal runs end on a 16-bit boundary
        if (m_position + bytes > m_size)
            return false;
        for (int i = 0; i < pixels; ++i) {
            const uint8_t byte = m_codes[m_position + (m_bits == 8 ? i : i / 2)];
            put(m_bits == 8 ? byte : ((i & 1) ? byte & 0x0F : byte >> 4));
        }
        // The padding byte may be missing at the very end of the data, so the step is limited to
        // what is left and the position never passes m_size.
        m_position += std::min(padded, m_size - m_position);
        return true;
    }

    void put(uint8_t index)
    {
        if (m_x < m_width && m_y < m_height)
            putIndex(m_rows + static_cast<size_t>(m_y) * m_rowLength, m_bits, static_cast<int>(m_x), index);
        // The column advances even when the pixel is clipped; otherwise the pixels after a run
        // that is too long would land in the wrong place.
        ++m_x;
    }

    // The codes and the target rows belong to the caller and must outlive the expander.
    const uint8_t* m_codes;
    size_t m_size;
    size_t m_position = 0;
    int m_bits;
    int m_width;
    int m_height;
    size_t m_rowLength;
    uint8_t* m_rows;
    // Wide enough that no run of codes can overflow them.
    int64_t m_x = 0;
    int64_t m_y = 0;
};

} // namespace

CDib::CDib() = default;

int CDib::GetWidth() const
{
    return m_block.empty() ? 0 : GetLe32Signed(infoHeader() + kInfoWidth);
}

int CDib::GetHeight() const
{
    return m_block.empty() ? 0 : GetLe32Signed(infoHeader() + kInfoHeight);
}

uint32_t CDib::GetCompression() const
{
    return m_block.empty() ? 0 : GetLe32(infoHeader() + kInfoCompression);
}

size_t CDib::GetRowLength() const
{
    // An empty block has width 0.
    return static_cast<size_t>(DibRowLength(static_cast<uint64_t>(std::max(GetWidth(), 0)), m_bitsPerPixel));
}

int CDib::GetColourCount() const
{
    if (m_block.empty() || m_bitsPerPixel > 8)
        return 0;
    const uint32_t full = static_cast<uint32_t>(colourTableEntries(m_bitsPerPixel));
    // A stored count of 0 means a full table, and a count above the depth's limit is cut to it: at
    // 4 bits, both 0 and 300 give 16.
    const uint32_t used = GetLe32(infoHeader() + kInfoColoursUsed);
    return static_cast<int>(used == 0 || used > full ? full : used);
}

uint32_t CDib::GetColour(int index) const
{
    if (index < 0 || index >= GetColourCount())
        return 0;
    // The table stores blue, green, red, while the answer has red in its lowest byte: the bytes 00
    // 80 FF give 0x0080FF.
    const uint8_t* entry = infoHeader() + kBmpInfoHeaderSize + 4 * index;
    return entry[2] | entry[1] << 8 | entry[0] << 16;
}

// Row 0 is the bottom of the picture. The row is not checked here, so callers keep it from 0 to
// the height less one.
uint8_t* CDib::GetPixelRow(int row)
{
    return m_block.data() + m_pixelOffset + static_cast<size_t>(row) * GetRowLength();
}

const uint8_t* CDib::GetPixelRow(int row) const
{
    return m_block.data() + m_pixelOffset + static_cast<size_t>(row) * GetRowLength();
}

// The block, depth and pixel offset are reset together, so no offset is left that refers to
// released memory.
void CDib::makeUnusable()
{
    m_block.clear();
    m_block.shrink_to_fit();
    m_bitsPerPixel = 0;
    m_pixelOffset = 0;
}

bool CDib::allocate(size_t size)
{
    try {
        // The zero fill matters beyond tidiness: pixels skipped by run-length codes, backgrounds
        // without a matching colour and unset table entries all rely on it.
        m_block.assign(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        makeUnusable();
        return false;
    }
}

// Checks the size, reserves the block and writes fresh headers; colours, masks and pixels are left
// at zero for the caller to fill. On failure the object is left empty.
bool CDib::layOut(int width, int height, int bitsPerPixel, size_t colourBytes)
{
    const uint64_t rowLength = DibRowLength(static_cast<uint64_t>(width), bitsPerPixel);
    // The picture made from these rows has 24 bits per pixel: it must fit too.
    const auto pixelBytes = CappedImageBytes(width, height, rowLength);
    if (width <= 0 || height <= 0 || !pixelBytes ||
        !CappedImageBytes(width, height, DibRowLength(width, 24))) {
        makeUnusable();
        return false;
    }
    if (!allocate(kBmpHeadersSize + colourBytes + *pixelBytes))
        return false;
    m_bitsPerPixel = bitsPerPixel;
    m_pixelOffset = kBmpHeadersSize + colourBytes;
    BmpHeaderFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitsPerPixel = static_cast<uint16_t>(bitsPerPixel);
    fields.pixelOffset = static_cast<uint32_t>(m_pixelOffset);
    fields.pixelBytes = static_cast<uint32_t>(*pixelBytes);
    fields.imageSizeField = fields.pixelBytes;
    WriteBmpHeaders(m_block.data(), fields);
    return true;
}

bool CDib::Create(int width, int height, int bitsPerPixel, const std::vector<uint32_t>& colours)
{
    const size_t entries = colourTableEntries(bitsPerPixel);
    // Depths above 8 have no table, so they accept only an empty colour list. A shorter list than
    // the table is allowed, and the remaining entries stay black.
    if (!isSupportedDepth(bitsPerPixel) || colours.size() > entries) {
        makeUnusable();
        return false;
    }
    if (!layOut(width, height, bitsPerPixel, 4 * entries))
        return false;
    for (size_t i = 0; i < colours.size(); ++i)
        setColour(static_cast<int>(i), colours[i]);
    m_corners = {};
    return true;
}

bool CDib::CopyFrom(const CImageBitmap& picture)
{
    if (!picture.HasBitmap() || !Create(picture.GetWidth(), picture.GetHeight(), 24))
        return false;
    // All rows are copied in one go, which relies on the picture using the same row length and row
    // order as a 24-bit block here.
    std::memcpy(GetPixelRow(0), picture.GetRows().data(), picture.GetRows().size());
    return true;
}

// Checks the whole file description first and only then builds the block. The result is always the
// plain form: a 40-byte header, uncompressed rows and a positive height, whatever the file used.
// On failure the picture is empty, since the old content is dropped at the start.
bool CDib::ReadBmp(const uint8_t* bytes, size_t size)
{
    makeUnusable();
    // The 4 extra bytes are the header's own size field, which is read next.
    if (size < kBmpFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const uint8_t* info = bytes + kBmpFileHeaderSize;
    const uint32_t headerSize = GetLe32(info);
    if (!isInfoHeaderSize(headerSize) || size < kBmpFileHeaderSize + headerSize)
        return false;
    const int32_t width = GetLe32Signed(info + kInfoWidth);
    const int32_t height = GetLe32Signed(info + kInfoHeight);
    const int bitsPerPixel = GetLe16(info + kInfoBitsPerPixel);
    const uint32_t compression = GetLe32(info + kInfoCompression);
    const bool withMasks = compression == kCompressionMasks && (bitsPerPixel == 16 || bitsPerPixel == 32);
    // Run-length rows are always stored bottom row first.
    const bool runLength = height > 0 && ((compression == kCompressionRle8 && bitsPerPixel == 8) ||
                                          (compression == kCompressionRle4 && bitsPerPixel == 4));
    // A negative height means the top row comes first. INT32_MIN is refused because its positive
    // counterpart does not fit in an int.
    if (width <= 0 || height == 0 || height == INT32_MIN || GetLe16(info + 12) != 1 ||
        !isSupportedDepth(bitsPerPixel) || !(compression == kCompressionNone || withMasks || runLength))
        return false;

    // Masks lie at the same place whether the header holds them or follows with them.
    const size_t masksEnd = kBmpHeadersSize + (withMasks ? kMaskBytes : 0);
    // With a 40-byte header the table starts at 54, or the pixels can start at 66 when masks
    // follow. A 108-byte header already contains the masks, so it gives 122.
    const size_t tableStart = std::max<size_t>(kBmpFileHeaderSize + headerSize, masksEnd);
    const uint32_t pixelOffset = GetLe32(bytes + 10);
    if (size < masksEnd || pixelOffset < tableStart || pixelOffset > size)
        return false;
    const uint32_t rows = height < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(height)) : height;
    // Plain rows have a known length, so they must fit between the pixel offset and the end of the
    // file. Run-length data has no fixed length, and the expander checks its bounds while reading.
    const auto pixelBytes = CappedImageBytes(width, rows, DibRowLength(width, bitsPerPixel));
    // The pixel limit comes first: a picture refused for its size is told as such.
    if (!WithinPicturePixelLimit(width, rows) || !pixelBytes ||
        (!runLength && *pixelBytes > size - pixelOffset))
        return false;

    const size_t fullTable = colourTableEntries(bitsPerPixel);
    const uint32_t coloursUsed = GetLe32(info + kInfoColoursUsed);
    const size_t wanted = coloursUsed == 0 ? fullTable : std::min<size_t>(coloursUsed, fullTable);
    // The table cannot reach into the pixels: with the table at 54 and pixels at 118 there is room
    // for 16 entries, even if the header claims 256.
    const size_t entries = std::min(wanted, (pixelOffset - tableStart) / 4);
    if (fullTable > 0 && entries == 0)
        return false;
    // Room is made for the full table even when the file has fewer entries, so every index a pixel
    // can hold has a place in it.
    if (!layOut(width, static_cast<int>(rows), bitsPerPixel, withMasks ? kMaskBytes : 4 * fullTable))
        return false;

    uint8_t* header = infoHeader();
    // Run-length rows are expanded below, so the stored header must say uncompressed.
    PutLe32(header + kInfoCompression, withMasks ? kCompressionMasks : kCompressionNone);
    std::memcpy(header + kInfoResolution, info + kInfoResolution, 8);
    PutLe32(header + kInfoColoursUsed, static_cast<uint32_t>(entries));
    if (withMasks)
        std::memcpy(header + kInfoMasks, bytes + kBmpHeadersSize, kMaskBytes);
    else
        std::memcpy(header + kBmpInfoHeaderSize, bytes + tableStart, 4 * entries);
    const size_t rowLength = GetRowLength();
    if (runLength) {
        RleExpander expander(bytes + pixelOffset, size - pixelOffset, bitsPerPixel, width,
                             static_cast<int>(rows), rowLength, GetPixelRow(0));
        // Damaged codes may have filled part of the rows; the whole block is dropped rather than
        // kept half read.
        if (!expander.Expand()) {
            makeUnusable();
            return false;
        }
        return true;
    }
    for (uint32_t r = 0; r < rows; ++r) {
        // For a file with the top row first and 3 rows, file row 0 goes to row 2, so that the
        // bottom row comes first in the block.
        const uint32_t target = height > 0 ? r : rows - 1 - r;
        std::memcpy(GetPixelRow(static_cast<int>(target)), bytes + pixelOffset + r * rowLength, rowLength);
    }
    return true;
}

// Copying single pixels needs rows at fixed offsets, which run-length data would not give.
bool CDib::isWarpableSource() const
{
    const uint32_t compression = GetCompression();
    return !m_block.empty() && GetHeight() > 0 &&
           (compression == kCompressionNone || compression == kCompressionMasks);
}

CVector2F CDib::GetCorner(int index) const
{
    if (index < 0 || index > 3)
        return {};
    return m_corners[index];
}

// Index of the first colour-table entry equal to the colour, or -1.
int CDib::findColour(uint32_t colour) const
{
    for (int i = 0; i < GetColourCount(); ++i)
        if (GetColour(i) == (colour & kWhite))
            return i;
    return -1;
}

// Fills the new picture before its pixels are copied, so places that no source pixel reaches show
// the background. The new block must still be zero here, because some cases return without
// writing.
void CDib::fillBackground(uint32_t background, const CDib& source)
{
    const int width = GetWidth(), height = GetHeight();
    uint8_t* pixels = GetPixelRow(0);
    const size_t pixelBytes = GetRowLength() * height;
    if (m_bitsPerPixel == 1) {
        // With two colours only white sets the bits; any other background stays at index 0.
        if (background == kWhite)
            std::memset(pixels, 0xFF, pixelBytes);
        return;
    }
    if (m_bitsPerPixel <= 8) {
        // Without a matching entry the background stays index 0.
        const int index = source.findColour(background);
        // A 4-bit index goes into both halves of the byte: index 5 becomes 0x55.
        if (index >= 0)
            std::memset(pixels, m_bitsPerPixel == 4 ? (index << 4 | index) : index, pixelBytes);
        return;
    }
    // Pixels are stored blue first, while the colour has red in its lowest byte, so the order is
    // turned round.
    uint8_t value[4] = {static_cast<uint8_t>(background >> 16), static_cast<uint8_t>(background >> 8),
                        static_cast<uint8_t>(background), 0};
    if (m_bitsPerPixel == 16) {
        // A red mask of 0x7C00 marks 5-5-5; any other red mask is taken as 5-6-5.
        const bool fiveSixFive = source.GetCompression() == kCompressionMasks &&
                                 GetLe32(source.infoHeader() + kInfoMasks) != 0x7C00;
        PutLe16(value, packed16(background, fiveSixFive));
    }
    const size_t bytes = static_cast<size_t>(m_bitsPerPixel / 8);
    for (int i = 0; i < height; ++i) {
        uint8_t* row = GetPixelRow(i);
        for (int j = 0; j < width; ++j)
            std::memcpy(row + j * bytes, value, bytes);
    }
}

// Copies the raw pixel without converting it, so both pictures must have the same depth and the
// same table or masks. Warp makes sure of that by copying the source's header.
void CDib::copyPixel(const uint8_t* sourceRow, int u, uint8_t* row, int j) const
{
    switch (m_bitsPerPixel) {
    case 1: {
        // The leftmost pixel is the highest bit: u = 10 lies in byte 1, shifted down by 5.
        const bool set = (sourceRow[u >> 3] >> (7 - (u & 7))) & 1;
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (j & 7));
        row[j >> 3] = set ? (row[j >> 3] | bit) : (row[j >> 3] & ~bit);
        break;
    }
    case 4: {
        const uint8_t nibble = (u & 1) ? (sourceRow[u >> 1] & 0x0F) : (sourceRow[u >> 1] >> 4);
        uint8_t& target = row[j >> 1];
        target = (j & 1) ? ((target & 0xF0) | nibble) : ((target & 0x0F) | nibble << 4);
        break;
    }
    default: {
        const int bytes = m_bitsPerPixel / 8;
        std::memcpy(row + static_cast<size_t>(j) * bytes, sourceRow + static_cast<size_t>(u) * bytes, bytes);
        break;
    }
    }
}

// The forward mapping gives the size of the result, and the backward one finds the source of each
// target pixel, so the result has no holes where the picture is stretched. The work is done on a
// separate block, so a failure leaves this object as it was, and the source may be this object
// itself.
bool CDib::Warp(const CDib& source, const Quad& corners, const Quad& sourceQuad, const Quad& targetQuad,
                uint32_t background, CProgressSink* progress)
{
    if (!source.isWarpableSource())
        return false;
    CProjectiveTransform forward, backward;
    if (!forward.Solve(sourceQuad, targetQuad) || !backward.Solve(targetQuad, sourceQuad))
        return false;
    CVector2F minimum, maximum;
    const Quad mapped = forward.ApplyToQuad(corners, minimum, maximum);
    // A wild or degenerate mapping may send the corners beyond any int or to
    // NaN: refused here.
    const int width = WarpedSide(maximum.x - minimum.x), height = WarpedSide(maximum.y - minimum.y);
    if (width == 0 || height == 0)
        return false;

    CDib warped;
    // What lies between the headers and the pixels is the colour table or the masks, whichever the
    // source has.
    const size_t colourBytes = source.m_pixelOffset - kBmpHeadersSize;
    if (!warped.layOut(width, height, source.m_bitsPerPixel, colourBytes))
        return false;
    // The next copy overwrites the size fields with the source's, so the new image size is saved
    // first and written back together with width and height.
    const uint32_t pixelBytes = GetLe32(warped.infoHeader() + kInfoImageSize);
    std::memcpy(warped.infoHeader(), source.infoHeader(), kBmpInfoHeaderSize + colourBytes);
    PutLe32(warped.infoHeader() + kInfoWidth, static_cast<uint32_t>(width));
    PutLe32(warped.infoHeader() + kInfoHeight, static_cast<uint32_t>(height));
    PutLe32(warped.infoHeader() + kInfoImageSize, pixelBytes);
    // The corners are moved so that the low edge of the mapped area becomes 0, matching the new
    // picture's own pixels.
    for (int i = 0; i < 4; ++i)
        warped.m_corners[i] = {std::round(mapped[i].x - minimum.x), std::round(mapped[i].y - minimum.y)};
    warped.fillBackground(background, source);

    const int sourceWidth = source.GetWidth(), sourceHeight = source.GetHeight();
    for (int i = 0; i < height; ++i) {
        uint8_t* row = warped.GetPixelRow(i);
        for (int j = 0; j < width; ++j) {
            // Pixel (0, 0) of the result stands at the minimum of the mapped area, so that offset
            // is added before mapping back.
            const CVector2F from = backward.Apply({j + minimum.x, i + minimum.y});
            const double u = std::round(from.x), v = std::round(from.y);
            // The test is made on the doubles before the casts: huge values fail it, and so does
            // NaN, and the background stays.
            if (u >= 0 && u < sourceWidth && v >= 0 && v < sourceHeight)
                warped.copyPixel(source.GetPixelRow(static_cast<int>(v)), static_cast<int>(u), row, j);
        }
        // The product is formed in 64 bits, so a tall picture cannot overflow it; row 50 of 200
        // reports 25.
        if (progress)
            progress->SetPos(static_cast<int>(int64_t(i) * 100 / height));
    }
    *this = std::move(warped);
    return true;
}

bool CDib::CreateBitmap(CImageBitmap& picture) const
{
    return ToImageBitmap(picture, false);
}

// Turns any supported depth into 24-bit rows. The row order is kept, and the target picture is not
// touched before the last step.
bool CDib::ToImageBitmap(CImageBitmap& picture, bool keepMonoColours) const
{
    if (m_block.empty())
        return false;
    const int width = GetWidth(), height = GetHeight();
    // Entries beyond the colour count stay black, so a pixel with such an index still reads a
    // defined colour.
    uint8_t palette[256][3] = {};
    for (int i = 0; i < GetColourCount(); ++i) {
        const uint32_t colour = GetColour(i);
        palette[i][0] = static_cast<uint8_t>(colour >> 16);
        palette[i][1] = static_cast<uint8_t>(colour >> 8);
        palette[i][2] = static_cast<uint8_t>(colour);
    }
    // Unless the caller asks for the table's colours, a two-colour picture is shown with index 0
    // black and index 1 white.
    if (m_bitsPerPixel == 1 && !keepMonoColours) {
        std::memset(palette[0], 0, 3);
        std::memset(palette[1], 0xFF, 3);
    }
    const bool withMasks = GetCompression() == kCompressionMasks;
    // Without stored masks, 16-bit pixels are read as 5-5-5 and 32-bit pixels as 8 bits per
    // channel with the top byte ignored.
    const ColourMasks masks =
        withMasks ? ColourMasks{GetLe32(infoHeader() + kInfoMasks), GetLe32(infoHeader() + kInfoMasks + 4),
                                GetLe32(infoHeader() + kInfoMasks + 8)}
        : m_bitsPerPixel == 16 ? ColourMasks{0x7C00, 0x03E0, 0x001F}
                               : ColourMasks{0xFF0000, 0xFF00, 0xFF};
    std::vector<uint8_t> rows;
    try {
        rows.assign(CImageBitmap::Stride(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const size_t stride = CImageBitmap::Stride(width);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = GetPixelRow(y);
        uint8_t* to = rows.data() + y * stride;
        if (m_bitsPerPixel == 24) {
            // Only the pixel bytes are copied; the padding at the row's end stays zero from the
            // fill above.
            std::memcpy(to, from, static_cast<size_t>(width) * 3);
            continue;
        }
        for (int x = 0; x < width; ++x, to += 3) {
            int index = 0;
            uint32_t value = 0;
            switch (m_bitsPerPixel) {
            case 1:
                index = (from[x >> 3] >> (7 - (x & 7))) & 1;
                break;
            case 4:
                index = (x & 1) ? (from[x >> 1] & 0x0F) : (from[x >> 1] >> 4);
                break;
            case 8:
                index = from[x];
                break;
            case 16:
                value = GetLe16(from + 2 * x);
                break;
            default:
                value = GetLe32(from + 4 * x);
                break;
            }
            if (m_bitsPerPixel <= 8) {
                std::memcpy(to, palette[index], 3);
                continue;
            }
            // The target stores blue first, so the channels are written in the reverse of the
            // masks' order.
            to[0] = maskedChannel(value, masks.blue);
            to[1] = maskedChannel(value, masks.green);
            to[2] = maskedChannel(value, masks.red);
        }
    }
    return picture.Attach(width, height, std::move(rows));
}

// Answers false and leaves both colours untouched unless this is a two-colour picture.
bool CDib::GetMonoColors(uint32_t& first, uint32_t& second) const
{
    if (m_block.empty() || m_bitsPerPixel != 1)
        return false;
    first = GetColour(0);
    second = GetColour(1);
    return true;
}

void CDib::SetMonoColors(uint32_t first, uint32_t second)
{
    if (m_block.empty() || m_bitsPerPixel != 1)
        return;
    setColour(0, first);
    setColour(1, second);
}

// The reverse of GetColour: red comes from the lowest byte and goes to the third place, and the
// fourth byte of the entry is left alone. The index is not checked, so callers keep it inside the
// table.
void CDib::setColour(int index, uint32_t colour)
{
    uint8_t* entry = infoHeader() + kBmpInfoHeaderSize + 4 * index;
    entry[0] = static_cast<uint8_t>(colour >> 16);
    entry[1] = static_cast<uint8_t>(colour >> 8);
    entry[2] = static_cast<uint8_t>(colour);
}
