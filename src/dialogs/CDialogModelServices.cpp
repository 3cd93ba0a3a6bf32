/*
 * Supplies the model with story defaults and creates the property dialogs it asks for, seen only
 * through their interfaces. The caller owns each returned dialog. Apart from the room dialog, they
 * come without values, which the caller fills in before the run.
 */
#include "CDialogModelServices.h"

#include "CCompassDlg.h"
#include "CDrawLineDlg.h"
#include "CDrawMeasureDlg.h"
#include "CDrawTextDlg.h"
#include "CFittingPropertyDlg.h"
#include "CFixturePropertyDlg.h"
#include "CNoPropertyDlg.h"
#include "CPlotApp.h"
#include "CRoomSetupDlg.h"
#include "CStairSetupDlg.h"

const CStoryData* CDialogModelServices::GetDefaultStory(int index) const
{
    if (index < 0 || index >= kDefaultStoryCount)
        return nullptr;
    const auto slot = static_cast<size_t>(index);
    // Points straight into the application's settings, so later changes there show through the
    // pointer. Without an application the service's own records are used, which live as long as
    // the service.
    if (CPlotApp* app = GetPlotApp())
        return &app->GetEnvData().StoryDefaults[slot];
    return &m_fallbackStories[slot];
}

std::unique_ptr<CPropertyDlg> CDialogModelServices::CreateNoPropertyDlg()
{
    return std::make_unique<CNoPropertyDlg>();
}

std::unique_ptr<IStairSetupDlg> CDialogModelServices::CreateStairSetupDlg()
{
    return std::make_unique<CStairSetupDlg>();
}

std::unique_ptr<ICompassDlg> CDialogModelServices::CreateCompassDlg()
{
    // Created without a tool, so the owner stays null until SetOwnerProc is called.
    return std::make_unique<CCompassDlg>();
}

std::unique_ptr<IDrawLineDlg> CDialogModelServices::CreateDrawLineDlg()
{
    return std::make_unique<CDrawLineDlg>();
}

std::unique_ptr<IDrawTextDlg> CDialogModelServices::CreateDrawTextDlg()
{
    return std::make_unique<CDrawTextDlg>();
}

std::unique_ptr<IDrawMeasureDlg> CDialogModelServices::CreateDrawMeasureDlg()
{
    return std::make_unique<CDrawMeasureDlg>();
}

std::unique_ptr<CPropertyDlg> CDialogModelServices::CreateRoomSetupDlg(CRoomEx& room)
{
    // Kept as its concrete type until mode and room are set; the return then hands it over as a
    // CPropertyDlg.
    auto dialog = std::make_unique<CRoomSetupDlg>();
    dialog->SetRoomMode(1);
    dialog->SetRoom(&room);
    return dialog;
}

std::unique_ptr<CAccessoryPropertyDlg> CDialogModelServices::CreateFittingPropertyDlg()
{
    return std::make_unique<CFittingPropertyDlg>();
}

std::unique_ptr<CAccessoryPropertyDlg> CDialogModelServices::CreateFixturePropertyDlg()
{
    return std::make_unique<CFixturePropertyDlg>();
}
