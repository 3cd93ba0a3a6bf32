#pragma once

#include "CImageBitmap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Helpers shared by the image tests: pictures made in code, pixel access by
// row from the top, and the outside tools that check what we write.

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A picture whose pixel (x, y), y counted from the top, has colour(x, y).
CImageBitmap MakePicture(int width, int height, const std::function<Rgb(int x, int y)>& colour);
// Pixel (x, y) of a picture, y counted from the top.
Rgb PixelAt(const CImageBitmap& picture, int x, int y);

// True when the program is on PATH.
bool HasTool(const std::string& name);
// Runs a shell command; true when it exits with 0.
bool RunCommand(const std::string& command);
// Runs a shell command and returns what it printed.
std::string CommandOutput(const std::string& command);
// A path quoted for the shell.
std::string Quoted(const std::string& path);

std::vector<uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
uint32_t Le32At(const std::vector<uint8_t>& bytes, size_t offset);
uint16_t Le16At(const std::vector<uint8_t>& bytes, size_t offset);

// Files whose headers claim a picture of the size, a few hundred bytes each:
// a run-length BMP whose pixels are one end-of-bitmap code, a one-strip
// Group 4 TIFF whose strip is an end-of-facsimile block, and a small JPEG
// (made in the folder) whose frame header claims the size, so that the
// decoder fills the picture it cannot find in the file.
std::vector<uint8_t> RunLengthBmpClaiming(uint32_t width, uint32_t height);
std::vector<uint8_t> FaxTiffClaiming(uint32_t width, uint32_t height);
std::vector<uint8_t> JpegClaiming(const std::string& folder, uint16_t width, uint16_t height);
