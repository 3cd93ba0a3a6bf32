#pragma once

#include "CSheetPage.h"
#include "ISettingsPage.h"

class CColorButton;
class CEnvData;
class CRadioGroupBox;
class QSpinBox;

// The wall page of the initial-settings sheet: the colour of new walls, their
// shade in black-and-white display and their whole thickness (stored as two
// equal halves). Its recall and register exchange them with "Maisoku".
class CWallSetDlg : public CSheetPage, public ISettingsPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 817;
    static constexpr int kColorButtonId = 1722;
    static constexpr int kFirstShadeId = 1882;
    static constexpr int kWholeThicknessId = 1860;

    explicit CWallSetDlg(QWidget* parent = nullptr);

    void LoadSettings(const CEnvData& settings);
    // Shows the members again (after the sheet loaded another file).
    void UpdateControls();
    // In whole mode: both halves := the typed thickness / 2. An empty or too
    // thin thickness keeps the halves.
    void ReadWholeThickness();
    int GetThickness(int& inner, int& outer) const;
    void SetThickness(int inner, int outer);
    // Colour, shade, mode and halves into the holder.
    void StoreSettings(CEnvData& settings);

    QWidget& EmbedIn(QWidget* host) override;
    void LoadPage(const CEnvData& settings) override;
    void StorePage(CEnvData& settings) override { StoreSettings(settings); }
    void RecallDefaults(IEnvHost& app, CEnvData& settings) override;
    void RegisterDefaults(IEnvHost& app, CEnvData& settings) override;

    int Color = 0;
    int Shade = 0;
    int Mode = 0; // 0 whole thickness; the page offers no other

protected:
    void OnInitDialog() override { UpdateControls(); }

private:
    CColorButton* m_pColor;
    CRadioGroupBox* m_pShade;
    QSpinBox* m_pThickness;
    int m_nInner = 50;
    int m_nOuter = 50;
};
