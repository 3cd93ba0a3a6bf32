#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRegistryProfile;

// The chosen printer in the registry section "Printer": "Device" holds the
// device, driver and port names, "Param" the layout of the device-names block
// and the page settings. The application keeps the printer as a device-names
// block (three 16-bit offsets, a 16-bit default flag, the names) and a
// 156-byte device-mode image.
namespace PrinterSection {

struct Settings {
    std::string device;
    std::string driver;
    std::string port;
    int driverOffset = 0;
    int deviceOffset = 0;
    int outputOffset = 0;
    int orientation = 2;
    int paperSize = 9;
    int scale = 0;
    std::string formName;
};

constexpr size_t kDevModeSize = 156;
constexpr size_t kDevNamesHeaderSize = 8;

// Nothing when no printer is stored.
std::optional<Settings> Read(const CRegistryProfile& profile);
// Writes both values from the application's blocks; nothing unless both are given.
void Write(const CRegistryProfile& profile, const std::vector<uint8_t>& devNames,
           const std::vector<uint8_t>& devMode);

// The zero-filled device-names block with the offsets and names of settings.
std::vector<uint8_t> BuildDevNames(const Settings& settings);
// The device name of a device-names block; empty for a block too short.
std::string DeviceOf(const std::vector<uint8_t>& devNames);
// The device-names block of a printer, names laid out one after the other.
std::vector<uint8_t> DevNamesFor(const std::string& device, const std::string& driver, const std::string& port);
// Puts orientation, scale, paper size and form name into a device mode, each
// only where the mode's field mask says the driver supports it.
void ApplyToDevMode(const Settings& settings, std::vector<uint8_t>& devMode);

} // namespace PrinterSection
