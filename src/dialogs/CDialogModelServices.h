#pragma once

#include "CStoryData.h"
#include "IModelServices.h"

#include <array>

// The model's upward services as the windowed program gives them: the
// current settings' story records and the property dialogs of this layer.
// The program installs one at start-up with ModelServices::Install.
class CDialogModelServices : public IModelServices {
public:
    // From the current application's settings; the records as constructed while there is none.
    const CStoryData* GetDefaultStory(int index) const override;
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override;
    std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() override;
    std::unique_ptr<ICompassDlg> CreateCompassDlg() override;
    std::unique_ptr<IDrawLineDlg> CreateDrawLineDlg() override;
    std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() override;
    std::unique_ptr<IDrawMeasureDlg> CreateDrawMeasureDlg() override;
    // The room settings dialog in room mode over a copy of the room.
    std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& room) override;
    std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() override;
    std::unique_ptr<CAccessoryPropertyDlg> CreateFixturePropertyDlg() override;

private:
    std::array<CStoryData, kDefaultStoryCount> m_fallbackStories;
};
