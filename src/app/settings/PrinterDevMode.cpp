/*
 * Builds and edits a printer's device mode as raw bytes, with numbers stored low byte first and
 * texts zero-padded. Make fills a zeroed block and sets its field mask; afterwards Supports tests
 * that mask, while Get and Set reach a value through its Field offset without consulting it.
 * Callers that care whether a field is supported must therefore ask Supports first. Blocks shorter
 * than kSize read as zero and are not written.
 */
#include "PrinterDevMode.h"

#include <algorithm>

namespace PrinterDevMode {

namespace {

constexpr size_t kSpecVersionOffset = 32;
constexpr size_t kSizeOffset = 36;
constexpr size_t kFieldsOffset = 40;
constexpr size_t kFormNameOffset = 70;
// The structure version the stored blocks were written with.
constexpr int kSpecVersion = 0x0401;

// The caller checks the size, as nothing here does. 0x0401 is stored as 01 04.
void put16(std::vector<uint8_t>& bytes, size_t offset, int value)
{
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

uint32_t fieldMask(const std::vector<uint8_t>& devMode)
{
    if (devMode.size() < kSize)
        return 0;
    return devMode[kFieldsOffset] | (devMode[kFieldsOffset + 1] << 8) | (devMode[kFieldsOffset + 2] << 16) |
           (static_cast<uint32_t>(devMode[kFieldsOffset + 3]) << 24);
}

void setFieldMask(std::vector<uint8_t>& devMode, uint32_t mask)
{
    for (size_t i = 0; i < 4; ++i)
        devMode[kFieldsOffset + i] = static_cast<uint8_t>((mask >> (8 * i)) & 0xFF);
}

std::string textAt(const std::vector<uint8_t>& devMode, size_t offset, size_t size)
{
    if (devMode.size() < offset + size)
        return {};
    auto begin = devMode.begin() + static_cast<std::ptrdiff_t>(offset);
    // A text without a terminator ends at the field's edge instead of running into the next field.
    return std::string(begin, std::find(begin, begin + static_cast<std::ptrdiff_t>(size), uint8_t{0}));
}

void putText(std::vector<uint8_t>& devMode, size_t offset, size_t size, const std::string& text)
{
    std::fill_n(devMode.begin() + static_cast<std::ptrdiff_t>(offset), size, 0);
    // Copying at most size - 1 characters keeps the last byte zero, so the text stays terminated.
    std::copy_n(text.begin(), std::min(text.size(), size - 1), devMode.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

std::vector<uint8_t> Make(const std::string& device, int orientation, int paperSize)
{
    std::vector<uint8_t> devMode(kSize, 0);
    putText(devMode, 0, kDeviceNameSize, device);
    put16(devMode, kSpecVersionOffset, kSpecVersion);
    put16(devMode, kSizeOffset, static_cast<int>(kSize));
    // The mask claims collation and form name as well, but their values stay zero until a caller
    // sets them.
    setFieldMask(devMode, kOrientation.bit | kPaperSize.bit | kScale.bit | kCopies.bit | kCollate.bit |
                              kFormNameBit);
    Set(devMode, kOrientation, orientation);
    Set(devMode, kPaperSize, paperSize);
    Set(devMode, kScale, 100);
    Set(devMode, kCopies, 1);
    return devMode;
}

std::string DeviceName(const std::vector<uint8_t>& devMode)
{
    return textAt(devMode, 0, kDeviceNameSize);
}

bool NamesDevice(const std::vector<uint8_t>& devMode, const std::string& device)
{
    // The given name is cut as putText cuts it; otherwise a name over 31 characters would never
    // match its own block.
    return DeviceName(devMode) == device.substr(0, kDeviceNameSize - 1);
}

bool Supports(const std::vector<uint8_t>& devMode, uint32_t bit)
{
    return (fieldMask(devMode) & bit) != 0;
}

int Get(const std::vector<uint8_t>& devMode, const Field& field)
{
    if (devMode.size() < kSize)
        return 0;
    // The cast restores the sign, so bytes FF FF read as -1, not 65535.
    return static_cast<int16_t>(devMode[field.offset] | (devMode[field.offset + 1] << 8));
}

void Set(std::vector<uint8_t>& devMode, const Field& field, int value)
{
    if (devMode.size() >= kSize)
        put16(devMode, field.offset, value);
}

std::string FormName(const std::vector<uint8_t>& devMode)
{
    return textAt(devMode, kFormNameOffset, kFormNameSize);
}

void SetFormName(std::vector<uint8_t>& devMode, const std::string& name)
{
    if (devMode.size() >= kSize)
        putText(devMode, kFormNameOffset, kFormNameSize, name);
}

} // namespace PrinterDevMode
