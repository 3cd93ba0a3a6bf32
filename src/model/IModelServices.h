#pragma once

#include "CAccessoryPropertyDlg.h"
#include "IStairSetupDlg.h"

#include <memory>

class CCellLib;
class CLibrarySet;
class CPropertyDlg;
class CStoryData;

// What the model asks of the application and the dialogs above it. The
// application installs its implementation at start-up (ModelServices::Install);
// tests install fakes.
class IModelServices {
public:
    // The settings' records of the site and the first three stories.
    static constexpr int kDefaultStoryCount = 4;

    virtual ~IModelServices() = default;
    // The current settings' story record for index 0 (site, "0F") to 3 ("3F");
    // null for any other index.
    virtual const CStoryData* GetDefaultStory(int index) const = 0;
    // A new dialog that tells that the part has no properties.
    virtual std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() = 0;
    // A new stair settings dialog without a parent; null where there are no dialogs.
    virtual std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() { return nullptr; }

    // The application's parts library and cell library, from which fittings
    // and fixtures take their plan symbols; null while none is loaded.
    virtual const CLibrarySet* GetLibrarySet() const { return nullptr; }
    virtual const CCellLib* GetCellLib() const { return nullptr; }
    // New property dialogs of a fitting and of a fixture; null where there are no dialogs.
    virtual std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() { return nullptr; }
    virtual std::unique_ptr<CAccessoryPropertyDlg> CreateFixturePropertyDlg() { return nullptr; }
};
