#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The 156-byte device-mode image the application keeps for its printer, in
// the layout the stored "Printer" section and older drawings' tools expect:
// the device name, a field mask, and the page and copy settings, each valid
// only where the mask says the printer supports it.
namespace PrinterDevMode {

constexpr size_t kSize = 156;
// The device name field holds 31 characters and a terminator.
constexpr size_t kDeviceNameSize = 32;
constexpr size_t kFormNameSize = 32;

// A field: its bit in the mask and the offset of its 16-bit value.
struct Field {
    uint32_t bit;
    size_t offset;
};
inline constexpr Field kOrientation{0x1, 44};
inline constexpr Field kPaperSize{0x2, 46};
inline constexpr Field kScale{0x10, 52};
inline constexpr Field kCopies{0x100, 54};
inline constexpr Field kCollate{0x8000, 68};
inline constexpr uint32_t kFormNameBit = 0x10000;

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr int kCollateOn = 1;

// A device mode of the device with orientation, paper size, scale, copies,
// collation and form name supported.
std::vector<uint8_t> Make(const std::string& device, int orientation, int paperSize);

// The device name as the block holds it (cut to 31 characters).
std::string DeviceName(const std::vector<uint8_t>& devMode);
// Whether the block names this device, comparing only what the block can hold.
bool NamesDevice(const std::vector<uint8_t>& devMode, const std::string& device);

bool Supports(const std::vector<uint8_t>& devMode, uint32_t bit);
// The field's value; 0 for a block too short to hold it.
int Get(const std::vector<uint8_t>& devMode, const Field& field);
// Sets the field's value; a block too short is left alone.
void Set(std::vector<uint8_t>& devMode, const Field& field, int value);

std::string FormName(const std::vector<uint8_t>& devMode);
void SetFormName(std::vector<uint8_t>& devMode, const std::string& name);

} // namespace PrinterDevMode
