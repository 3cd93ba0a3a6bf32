#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Limits on pixel buffers whose size comes from a file's header or from a warp.
// Every such size is computed in 64 bits and checked against these before
// anything is allocated, so a damaged or hostile header is refused instead of
// wrapping around into a small buffer or exhausting memory.

// The largest pixel buffer the program will allocate for one picture.
constexpr uint64_t kMaxImageBytes = uint64_t(1) << 30;
// The longest side of a picture in pixels; keeps every pixel index within int.
constexpr uint64_t kMaxImageSide = uint64_t(1) << 24;

// The most pixels a picture read from a file may have. A background picture is
// a scanned plan to trace over: an A3 sheet at 300 dpi (4961 × 3508, 17.4 Mpx)
// or an A4 sheet at 400 dpi (15.5 Mpx) is all the detail tracing needs. 18 Mpx
// make a 24-bit picture of 54 MB, read in a fraction of a second; a file's
// header may claim far more in a few bytes (a truncated JPEG or a run-length
// BMP decodes to full size), so larger pictures are refused before anything
// is decoded.
constexpr uint64_t kMaxPicturePixels = 18'000'000;

// The most one buffer of a decoding library may take while it reads a picture.
// The largest an accepted picture needs is that picture as one strip of four
// 16-bit samples a pixel (8 bytes × kMaxPicturePixels, 144 MB); a decoder asking
// for more works from a header's claim (a fax decoder's run tables for a row of
// millions of pixels take 16 bytes a pixel) and is refused.
constexpr uint64_t kMaxDecoderBufferBytes = kMaxPicturePixels * 8;

// A picture's size in pixels.
struct PictureSize {
    uint64_t width = 0;
    uint64_t height = 0;
};

// Whether a picture of that size may be read from a file. A size refused here
// is kept for the thread until taken, so that the command that asked for the
// file can tell the user the picture's size and the limit; the readers in
// between only answer whether they read it.
bool WithinPicturePixelLimit(uint64_t width, uint64_t height);

// The size last refused by WithinPicturePixelLimit on this thread since the
// last call; nothing when none was.
std::optional<PictureSize> TakeRefusedPictureSize();

// Whether a calibrated (warped) picture of that size can be made: its 24-bit
// rows within kMaxImageBytes and each side within kMaxImageSide.
bool WithinWarpedPictureLimit(uint64_t width, uint64_t height);

// Bytes in one row of a device-independent bitmap: whole 4-byte words.
uint64_t DibRowLength(uint64_t width, unsigned bitsPerPixel);

// rowLength × height when both sides are within kMaxImageSide and the product is
// within kMaxImageBytes; nothing otherwise.
std::optional<size_t> CappedImageBytes(uint64_t width, uint64_t height, uint64_t rowLength);

// The side in whole pixels of a warped picture whose mapped corners span
// `span` pixels: truncated, after forgiving the last bits of rounding error of
// the fitted mapping (an identity fit may give 639.9999999 for 640). 0 when the
// side is below one pixel, beyond kMaxImageSide or not a number.
int WarpedSide(double span);
