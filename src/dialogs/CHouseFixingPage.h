#pragma once

#include "CSheetPage.h"
#include "ISettingsPage.h"

class CColorButton;
class CEnvData;
class CRadioGroupBox;

// The "住宅設備" page of the initial-settings sheet: the drawing colour and
// style (0 "白抜き", 1 "線のみ") of new fittings and new fixtures.
// Its recall and register exchange them with "HouseFix".
class CHouseFixingPage : public CSheetPage, public ISettingsPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 818;
    static constexpr int kFittingColorId = 1887;
    static constexpr int kFixtureColorId = 1888;
    static constexpr int kFittingStyleId = 1882; // and 1883
    static constexpr int kFixtureStyleId = 1884; // and 1885

    explicit CHouseFixingPage(QWidget* parent = nullptr);

    void LoadSettings(const CEnvData& settings);
    // Shows the page's values again (after the sheet loaded another file).
    void ShowSettings(const CEnvData& settings);
    void StoreSettings(CEnvData& settings) const;

    QWidget& EmbedIn(QWidget* host) override;
    void LoadPage(const CEnvData& settings) override;
    void StorePage(CEnvData& settings) override { StoreSettings(settings); }
    void RecallDefaults(IEnvHost& app, CEnvData& settings) override;
    void RegisterDefaults(IEnvHost& app, CEnvData& settings) override;

    int FittingColor = 0;
    int FixtureColor = 0;
    int FittingStyle = 0;
    int FixtureStyle = 0;

protected:
    void OnInitDialog() override;

private:
    // A colour button with its group's style choice.
    QWidget* createGroup(const QString& title, const QString& colourTitle, CColorButton* button,
                         CRadioGroupBox* styles);

    CColorButton* m_pFittingColor;
    CColorButton* m_pFixtureColor;
    CRadioGroupBox* m_pFittingStyle;
    CRadioGroupBox* m_pFixtureStyle;
};
