#pragma once

#include "CAccessoryPropertyDlg.h"
#include "CPropertyDlg.h"
#include "CVector2F.h"
#include "ICompassDlg.h"
#include "IDrawLineDlg.h"
#include "IDrawMeasureDlg.h"
#include "IDrawTextDlg.h"
#include "IStairSetupDlg.h"

#include <memory>

class CCellLib;
class CLibrarySet;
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
    // A new stair settings dialog without a parent; null where there are no dialogs.
    virtual std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() { return nullptr; }

    // The application's parts library and cell library, from which fittings
    // and fixtures take their plan symbols; null while none is loaded.
    virtual const CLibrarySet* GetLibrarySet() const { return nullptr; }
    virtual const CCellLib* GetCellLib() const { return nullptr; }
    // New property dialogs of a fitting and of a fixture; null where there are no dialogs.
    virtual std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() { return nullptr; }
    virtual std::unique_ptr<CAccessoryPropertyDlg> CreateFixturePropertyDlg() { return nullptr; }
    // A new room settings dialog ("部屋プロパティ") for the room, in element
    // mode; null where no dialogs are installed.
    virtual std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& /*room*/) { return nullptr; }
    // New settings dialogs of the annotations, without a tool; null where
    // there are no dialogs.
    virtual std::unique_ptr<ICompassDlg> CreateCompassDlg() { return nullptr; }
    virtual std::unique_ptr<IDrawLineDlg> CreateDrawLineDlg() { return nullptr; }
    virtual std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() { return nullptr; }
    virtual std::unique_ptr<IDrawMeasureDlg> CreateDrawMeasureDlg() { return nullptr; }
    // The settings' arrowhead size of drawn lines: x the length along the
    // line, y half the width across it, in millimetres.
    virtual CVector2F GetArrowSize() const { return CVector2F(300.0, 100.0); }
    // The settings' dot size of line ends, in millimetres.
    virtual CVector2F GetDotSize() const { return CVector2F(200.0, 200.0); }
};
