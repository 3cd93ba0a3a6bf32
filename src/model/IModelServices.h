#pragma once

#include "CPropertyDlg.h"

#include <memory>

class CRoomEx;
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
    // A new room settings dialog ("部屋プロパティ") for the room, in element
    // mode; null where no dialogs are installed.
    virtual std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& /*room*/) { return nullptr; }
    // A new room properties dialog for the room, in element mode.
    virtual std::unique_ptr<CPropertyDlg> CreateRoomPropertyDlg(CRoomEx& /*room*/) { return nullptr; }
};
