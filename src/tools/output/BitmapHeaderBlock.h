#pragma once

#include <cstdint>
#include <vector>

// The fields of a BMP file and information header that an image export fills
// for its canvas and for the written image (CFilePlaneSaveProc::SetupBitmapHeader).
struct BitmapHeaderBlock {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int pelsPerMetre = 0; // both resolutions
    uint32_t imageSize = 0;
    uint32_t fileSize = 0;
    uint32_t pixelOffset = 0;
    uint32_t coloursUsed = 0;          // also the important colours
    std::vector<uint32_t> colourTable; // 0x00RRGGBB entries, for 8 bits or fewer
};
