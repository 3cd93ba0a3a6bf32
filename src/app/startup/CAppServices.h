#pragma once

#include "CSettingsHost.h"
#include "CViewHost.h"
#include "IModelServices.h"

class CPlotApp;

// The application's answers to what the model, the records and the view
// transform ask of it: the current settings, the loaded libraries and the
// display option. Installed for as long as the object lives.
class CAppServices : public IModelServices, public CSettingsHost, public CViewHost {
public:
    explicit CAppServices(CPlotApp& app);
    ~CAppServices() override;
    CAppServices(const CAppServices&) = delete;
    CAppServices& operator=(const CAppServices&) = delete;

    // IModelServices
    const CStoryData* GetDefaultStory(int index) const override;
    // The dialogs are made by the dialog layer; until it is installed, none.
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override { return nullptr; }
    const CLibrarySet* GetLibrarySet() const override;
    const CCellLib* GetCellLib() const override;
    CVector2F GetArrowSize() const override;
    CVector2F GetDotSize() const override;

    // CSettingsHost
    const CDBSData& GetDBSData() const override;
    int GetWallThickR() const override;
    int GetWallThickL() const override;
    int GetWallColor() const override;
    int GetFoundationHeight() const override;
    int GetFoundationMaterial(int index) const override;

    // CViewHost
    int GetViewOption() const override;
    std::string GetStoryName(const CStoryData& story) const override;

private:
    CPlotApp& m_app;
};
