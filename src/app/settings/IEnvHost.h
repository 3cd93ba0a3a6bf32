#pragma once

#include "Colorref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CHatchPattern;
class CRegistryProfile;
class CRegistryStore;
struct StairPolyDefaults;

// What the settings holder needs of the application: its registry profile and
// folders, the working values that loading hands over to it, and the folder
// chooser shown when no parts library is found. The application object
// implements it; tests give a fake.
class IEnvHost {
public:
    virtual ~IEnvHost() = default;

    // The profile under HKEY_CURRENT_USER\Software\Venmaro\Kalvento3.
    virtual const CRegistryProfile& GetProfile() const = 0;
    // The registry the profile lives in (null: the user's registry); the
    // earlier edition's key is read from it.
    virtual CRegistryStore* GetRegistryStore() const = 0;
    // The user data folder and the program folder, each with a trailing separator.
    virtual std::string GetWorkPath() const = 0;
    virtual std::string GetProgramFolder() const = 0;

    virtual void SetScreenColor(COLORREF colour) = 0;
    virtual void SetWallThicknessDefaults(int right, int left) = 0;
    virtual void SetShapeWidthDefaults(int right, int left) = 0;
    virtual void SetStairDefaults(const StairPolyDefaults& stair) = 0;
    // The flooring pattern read last (the holder's own or a room type's).
    virtual void SetFlooringPattern(const CHatchPattern& pattern) = 0;
    // The colour-display option.
    virtual void SetViewOption(int option) = 0;
    virtual int GetViewOption() const = 0;

    // The chosen printer: its device-names block and device-mode image, empty
    // while none is chosen.
    virtual std::vector<uint8_t>& PrinterDevNames() = 0;
    virtual std::vector<uint8_t>& PrinterDevMode() = 0;
    // The device mode the printer's driver gives, or nothing when the printer
    // cannot be opened.
    virtual std::optional<std::vector<uint8_t>> OpenPrinterDevMode(const std::string& device) = 0;

    // Asks the user for the parts library folder, starting from folder; true
    // with the chosen folder in folder when the user confirmed.
    virtual bool ChooseLibraryFolder(std::string& folder) = 0;
};
