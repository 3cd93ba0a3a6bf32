/*
 * Moves the chosen printer between two profile strings and the two binary blocks that describe it.
 * Read parses the strings into Settings and makes sure the name offsets are usable; BuildDevNames
 * then lays the names out at those offsets, and ApplyToDevMode copies the page settings into an
 * existing device mode. Write goes the other way, from both blocks back to the strings, in the
 * order of items that Read expects. DevNamesFor builds a names block directly from three names,
 * with the same default layout Read falls back on.
 */
#include "PrinterSection.h"

#include "CRegistryProfile.h"
#include "PrinterDevMode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace PrinterSection {

namespace {

constexpr std::string_view kSection = "Printer";

// Offsets beyond this come from a damaged value, never from a real block.
constexpr int kMaxOffset = 4096;

// Splits into at most maxParts pieces, the last keeping any further commas: "a,b,c,d" with 3 gives
// "a", "b" and "c,d". Even an empty text gives one piece, so the first element can be used
// unchecked.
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
    // The driver name follows the 8-byte header, and each later name starts past the terminator of
    // the one before. With driver and device names of 8 characters each, the offsets are 8, 17 and
    // 26.
    settings.driverOffset = static_cast<int>(kDevNamesHeaderSize);
    settings.deviceOffset = settings.driverOffset + static_cast<int>(settings.driver.size()) + 1;
    settings.outputOffset = settings.deviceOffset + static_cast<int>(settings.device.size()) + 1;
}

// The lower bound keeps names out of the header; the upper bound limits the block size and keeps
// offsets within the 16 bits they are stored in.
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
    // Items missing from a short value leave the defaults of Settings in place. Text without
    // digits becomes 0, which offsetsUsable rejects when it stands for an offset.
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
    // Offsets are read as signed, so a stored value of 0x8000 or more turns negative and nameAt
    // returns an empty name for it.
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::string nameAt(const std::vector<uint8_t>& block, int offset)
{
    if (offset < 0 || static_cast<size_t>(offset) >= block.size())
        return {};
    auto begin = block.begin() + offset;
    // A name with no terminator stops at the end of the block.
    return std::string(begin, std::find(begin, block.end(), uint8_t{0}));
}

} // namespace

std::optional<Settings> Read(const CRegistryProfile& profile)
{
    std::string device = profile.GetProfileString(kSection, "Device", "");
    // An empty device value counts as no stored printer, whatever the parameters hold.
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
    // The 11 is the 8-byte header plus one terminator for each of the three names.
    size_t size = settings.driver.size() + settings.device.size() + settings.port.size() + 11;
    // Stored offsets may leave gaps, so the block must also reach past the end of whichever name
    // lies furthest; the copies below do no bounds check.
    size = std::max({size, settings.driverOffset + settings.driver.size() + 1,
                     settings.deviceOffset + settings.device.size() + 1,
                     settings.outputOffset + settings.port.size() + 1});
    // Rounds up to an even size: names of 8, 8 and 4 characters in the default layout need 31
    // bytes and get 32.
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
    using namespace PrinterDevMode;
    // Each value is written only under its own mask bit, and the mask itself is left unchanged.
    if (Supports(devMode, kOrientation.bit))
        Set(devMode, kOrientation, settings.orientation);
    if (Supports(devMode, kScale.bit))
        Set(devMode, kScale, settings.scale);
    if (Supports(devMode, kPaperSize.bit))
        Set(devMode, kPaperSize, settings.paperSize);
    if (Supports(devMode, kFormNameBit))
        SetFormName(devMode, settings.formName);
}

std::string DeviceOf(const std::vector<uint8_t>& devNames)
{
    if (devNames.size() < kDevNamesHeaderSize)
        return {};
    // Bytes 2 and 3 hold the device offset, after the driver's at 0.
    return nameAt(devNames, get16(devNames, 2));
}

std::vector<uint8_t> DevNamesFor(const std::string& device, const std::string& driver, const std::string& port)
{
    Settings settings;
    settings.device = device;
    settings.driver = driver;
    settings.port = port;
    setDefaultOffsets(settings);
    return BuildDevNames(settings);
}

void Write(const CRegistryProfile& profile, const std::vector<uint8_t>& devNames,
           const std::vector<uint8_t>& devMode)
{
    if (devNames.size() < kDevNamesHeaderSize || devMode.size() < kDevModeSize)
        return;
    int driverOffset = get16(devNames, 0);
    int deviceOffset = get16(devNames, 2);
    int outputOffset = get16(devNames, 4);
    // The string puts the device first, although the block's offsets start with the driver; Read
    // splits it in this same order.
    profile.WriteProfileString(kSection, "Device",
                               nameAt(devNames, deviceOffset) + ',' + nameAt(devNames, driverOffset) + ',' +
                                   nameAt(devNames, outputOffset));
    std::ostringstream param;
    // The order must match readParam, which assigns items by position, as in "8,17,26,2,9,100,A4".
    // The form name comes last.
    param << driverOffset << ',' << deviceOffset << ',' << outputOffset << ','
          << PrinterDevMode::Get(devMode, PrinterDevMode::kOrientation) << ','
          << PrinterDevMode::Get(devMode, PrinterDevMode::kPaperSize) << ','
          << PrinterDevMode::Get(devMode, PrinterDevMode::kScale) << ',' << PrinterDevMode::FormName(devMode);
    profile.WriteProfileString(kSection, "Param", param.str());
}

} // namespace PrinterSection
