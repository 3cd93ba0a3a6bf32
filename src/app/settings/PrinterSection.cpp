#include "PrinterSection.h"

#include "CRegistryProfile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace PrinterSection {

namespace {

constexpr std::string_view kSection = "Printer";

// Device-mode layout: the field mask and the fields this section sets.
constexpr size_t kFieldsOffset = 40;
constexpr size_t kOrientationOffset = 44;
constexpr size_t kPaperSizeOffset = 46;
constexpr size_t kScaleOffset = 52;
constexpr size_t kFormNameOffset = 70;
constexpr size_t kFormNameSize = 32;
constexpr uint32_t kOrientationField = 0x1;
constexpr uint32_t kPaperSizeField = 0x2;
constexpr uint32_t kScaleField = 0x10;
constexpr uint32_t kFormNameField = 0x10000;
// Offsets beyond this come from a damaged value, never from a real block.
constexpr int kMaxOffset = 4096;

std::vector<std::string> splitCommas(const std::string& text, size_t maxParts)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < maxParts) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            break;
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void setDefaultOffsets(Settings& settings)
{
    settings.driverOffset = static_cast<int>(kDevNamesHeaderSize);
    settings.deviceOffset = settings.driverOffset + static_cast<int>(settings.driver.size()) + 1;
    settings.outputOffset = settings.deviceOffset + static_cast<int>(settings.device.size()) + 1;
}

bool offsetsUsable(const Settings& settings)
{
    for (int offset : {settings.driverOffset, settings.deviceOffset, settings.outputOffset})
        if (offset < static_cast<int>(kDevNamesHeaderSize) || offset > kMaxOffset)
            return false;
    return true;
}

void readParam(const std::string& param, Settings& settings)
{
    std::vector<std::string> items = splitCommas(param, 7);
    std::array<int*, 6> numbers{&settings.driverOffset, &settings.deviceOffset, &settings.outputOffset,
                                &settings.orientation,  &settings.paperSize,    &settings.scale};
    for (size_t i = 0; i < numbers.size() && i < items.size(); ++i)
        *numbers[i] = std::atoi(items[i].c_str());
    if (items.size() == 7) {
        std::istringstream form(items[6]);
        form >> settings.formName;
    }
}

void put16(std::vector<uint8_t>& bytes, size_t offset, int value)
{
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int get16(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::string nameAt(const std::vector<uint8_t>& block, int offset)
{
    if (offset < 0 || static_cast<size_t>(offset) >= block.size())
        return {};
    auto begin = block.begin() + offset;
    return std::string(begin, std::find(begin, block.end(), uint8_t{0}));
}

} // namespace

std::optional<Settings> Read(const CRegistryProfile& profile)
{
    std::string device = profile.GetProfileString(kSection, "Device", "");
    if (device.empty())
        return std::nullopt;
    std::vector<std::string> names = splitCommas(device, 3);
    Settings settings;
    settings.device = names[0];
    settings.driver = names.size() > 1 ? names[1] : "";
    settings.port = names.size() > 2 ? names[2] : "";
    std::string param = profile.GetProfileString(kSection, "Param", "");
    if (param.empty())
        setDefaultOffsets(settings);
    else
        readParam(param, settings);
    // A damaged layout must not make the block huge or put a name inside the header.
    if (!offsetsUsable(settings))
        setDefaultOffsets(settings);
    return settings;
}

std::vector<uint8_t> BuildDevNames(const Settings& settings)
{
    size_t size = settings.driver.size() + settings.device.size() + settings.port.size() + 11;
    size = std::max({size, settings.driverOffset + settings.driver.size() + 1,
                     settings.deviceOffset + settings.device.size() + 1,
                     settings.outputOffset + settings.port.size() + 1});
    size += size % 2;
    std::vector<uint8_t> block(size, 0);
    put16(block, 0, settings.driverOffset);
    put16(block, 2, settings.deviceOffset);
    put16(block, 4, settings.outputOffset);
    put16(block, 6, 0);
    // Names that overlap keep the later one, as copying them one after the other would.
    std::copy(settings.driver.begin(), settings.driver.end(), block.begin() + settings.driverOffset);
    std::copy(settings.device.begin(), settings.device.end(), block.begin() + settings.deviceOffset);
    std::copy(settings.port.begin(), settings.port.end(), block.begin() + settings.outputOffset);
    return block;
}

void ApplyToDevMode(const Settings& settings, std::vector<uint8_t>& devMode)
{
    if (devMode.size() < kDevModeSize)
        return;
    uint32_t fields = devMode[kFieldsOffset] | (devMode[kFieldsOffset + 1] << 8) |
                      (devMode[kFieldsOffset + 2] << 16) |
                      (static_cast<uint32_t>(devMode[kFieldsOffset + 3]) << 24);
    if (fields & kOrientationField)
        put16(devMode, kOrientationOffset, settings.orientation);
    if (fields & kScaleField)
        put16(devMode, kScaleOffset, settings.scale);
    if (fields & kPaperSizeField)
        put16(devMode, kPaperSizeOffset, settings.paperSize);
    if (fields & kFormNameField) {
        std::fill_n(devMode.begin() + kFormNameOffset, kFormNameSize, 0);
        size_t length = std::min(settings.formName.size(), kFormNameSize - 1);
        std::copy_n(settings.formName.begin(), length, devMode.begin() + kFormNameOffset);
    }
}

void Write(const CRegistryProfile& profile, const std::vector<uint8_t>& devNames,
           const std::vector<uint8_t>& devMode)
{
    if (devNames.size() < kDevNamesHeaderSize || devMode.size() < kDevModeSize)
        return;
    int driverOffset = get16(devNames, 0);
    int deviceOffset = get16(devNames, 2);
    int outputOffset = get16(devNames, 4);
    profile.WriteProfileString(kSection, "Device",
                               nameAt(devNames, deviceOffset) + ',' + nameAt(devNames, driverOffset) + ',' +
                                   nameAt(devNames, outputOffset));
    std::vector<uint8_t> form(devMode.begin() + kFormNameOffset,
                              devMode.begin() + kFormNameOffset + kFormNameSize);
    std::string formName(form.begin(), std::find(form.begin(), form.end(), uint8_t{0}));
    std::ostringstream param;
    param << driverOffset << ',' << deviceOffset << ',' << outputOffset << ','
          << get16(devMode, kOrientationOffset) << ',' << get16(devMode, kPaperSizeOffset) << ','
          << get16(devMode, kScaleOffset) << ',' << formName;
    profile.WriteProfileString(kSection, "Param", param.str());
}

} // namespace PrinterSection
