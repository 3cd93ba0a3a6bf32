#pragma once

#include <array>
#include <cstdint>
#include <span>

// The static catalogue of the parts palette: four pages of up to nine groups of
// up to ten entries. Fitting and fixture entries carry the index numbers (codes)
// under which the tools find the parts in the parts library; room entries carry
// an index into the room-name table and one into the size table.

enum PalettePageKind { kRoomsPage = 0, kFittingsPage = 1, kFixturesPage = 2, kDrawingPage = 3 };

// Entry flags.
constexpr std::uint32_t kFreeRectangle = 0x1;
constexpr std::uint32_t kFreePolygon = 0x2;
constexpr std::uint32_t kHandedFitting = 0x40000000; // has a left and a right version

struct PaletteEntry {
    bool present = false;
    int bitmap = 0;
    std::uint32_t first = 0;  // room-name index or part code
    std::uint32_t second = 0; // size index or counterpart code
    std::uint32_t flags = 0;
    int command = 0;
    const char* text = "";
};

struct PaletteGroup {
    bool present = false;
    int normalBitmap = 0;
    int pressedBitmap = 0;
    std::span<const PaletteEntry> entries; // empty: the group has no entry table
    const char* toolTip = "";
};

struct PalettePage {
    const char* caption;
    PalettePageKind kind;
    std::array<PaletteGroup, 9> groups;
};

struct RoomSize {
    double width;
    double depth;
};

constexpr int kPaletteGroupBitmapWidth = 49;
constexpr int kPaletteGroupBitmapHeight = 43;
constexpr int kPaletteEntryBitmapSize = 64;
// Room sizes of the catalogue are given for this grid step.
constexpr double kCatalogueGridStep = 910.0;

namespace PaletteCatalogue {
constexpr int kPageCount = 4;

const PalettePage& Page(int page);
// Room-name table; nullptr outside it.
const char* RoomName(std::uint32_t index);
// Size table (at a 910 mm grid); nullptr outside it.
const RoomSize* Size(std::uint32_t index);
} // namespace PaletteCatalogue

// The mirrored counterpart of a fitting or fixture code; the code itself when it
// has none or is not in the catalogue.
std::uint32_t FindPairedCode(std::uint32_t code);
