/*
 * Writes both BMP headers field by field at fixed offsets, so the layout does not depend on how a
 * compiler packs structures.
 */
#include "BmpHeader.h"

#include "LittleEndian.h"

#include <cstring>

void WriteBmpHeaders(uint8_t* out, const BmpHeaderFields& fields)
{
    // Clearing first leaves the reserved bytes 6 to 9 zero, as no later line writes them.
    std::memset(out, 0, kBmpHeadersSize);
    out[0] = 'B';
    out[1] = 'M';
    // With an offset of 54 and 1200 pixel bytes the file size is 1254.
    PutLe32(out + 2, fields.pixelOffset + fields.pixelBytes);
    PutLe32(out + 10, fields.pixelOffset);
    uint8_t* info = out + kBmpFileHeaderSize;
    PutLe32(info, kBmpInfoHeaderSize);
    PutLe32(info + 4, static_cast<uint32_t>(fields.width));
    PutLe32(info + 8, static_cast<uint32_t>(fields.height));
    PutLe16(info + 12, 1);
    PutLe16(info + 14, fields.bitsPerPixel);
    PutLe32(info + 16, fields.compression);
    PutLe32(info + 20, fields.imageSizeField);
    PutLe32(info + 24, static_cast<uint32_t>(fields.pelsPerMetre));
    PutLe32(info + 28, static_cast<uint32_t>(fields.pelsPerMetre));
    PutLe32(info + 32, fields.coloursUsed);
    PutLe32(info + 36, fields.coloursImportant);
}
