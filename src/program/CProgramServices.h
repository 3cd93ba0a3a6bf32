/*
 * Joins two sets of services in one object: the dialog factories overridden here forward to a
 * CDialogModelServices member, and the rest is inherited from CAppServices. Each factory hands its
 * dialog over as a unique_ptr, so the caller owns it and nothing is kept here.
 */
#pragma once

#include "CAppServices.h"
#include "CDialogModelServices.h"

// The application's services with the dialogs the elements open: the program
// is the one place that sees both the application and the dialog layer.
class CProgramServices : public CAppServices {
public:
    // The application goes to the base class alone; m_dialogs is default-constructed and gets no
    // reference to it.
    explicit CProgramServices(CPlotApp& app) : CAppServices(app) {}

    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override { return m_dialogs.CreateNoPropertyDlg(); }
    std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() override { return m_dialogs.CreateStairSetupDlg(); }
    std::unique_ptr<ICompassDlg> CreateCompassDlg() override { return m_dialogs.CreateCompassDlg(); }
    std::unique_ptr<IDrawLineDlg> CreateDrawLineDlg() override { return m_dialogs.CreateDrawLineDlg(); }
    std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() override { return m_dialogs.CreateDrawTextDlg(); }
    std::unique_ptr<IDrawMeasureDlg> CreateDrawMeasureDlg() override
    {
        return m_dialogs.CreateDrawMeasureDlg();
    }
    // The room is passed on by reference, without a copy made here.
    std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& room) override
    {
        return m_dialogs.CreateRoomSetupDlg(room);
    }
    std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() override
    {
        return m_dialogs.CreateFittingPropertyDlg();
    }
    std::unique_ptr<CAccessoryPropertyDlg> CreateFixturePropertyDlg() override
    {
        return m_dialogs.CreateFixturePropertyDlg();
    }

private:
    CDialogModelServices m_dialogs;
};
