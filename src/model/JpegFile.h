#pragma once

#include <cstdint>
#include <string>
#include <vector>

// JPEG files through libjpeg. Library errors come back through JpegErrorExit,
// which shows the library's message under the caption "JPEG Fatal Error" and
// returns to the operation that installed it; the operation cleans up and
// reports failure.

// Writes rgb (height rows of width pixels, three bytes red, green, blue each,
// packed, top row first) as a JPEG file: a colour file when colour is non-zero,
// a one-component grey file otherwise. quality is libjpeg's quality number;
// dpi, when not 0, is written as the density in dots per inch. A write that
// fails part way removes the partial file.
bool WriteJpegFile(const std::string& path, const uint8_t* rgb, int width, int height, int colour,
                   int quality, int dpi);

// Decodes a JPEG file into the rows of a 24-bit DIB (blue, green, red per
// pixel, bottom row first, each row filled to a multiple of 4 bytes); a grey
// file comes back with its three channels equal. False, without a message,
// when the file cannot be opened, decodes to neither one nor three components
// or has more pixels than a picture may have (kMaxPicturePixels).
bool ReadJpegFile(const std::string& path, std::vector<uint8_t>& rows, int& width, int& height);
