#pragma once

#include "CActDialog.h"
#include "ICompassDlg.h"

class CColorButton;
class CCompassDial;
class CCompassPreview;
class QCheckBox;
class QLineEdit;

// Edits a compass's design and colours and the plan's north direction, which
// every compass of the plan shows.
class CCompassDlg : public CActDialog, public ICompassDlg {
    Q_OBJECT

public:
    static constexpr int kPreviewId = 1806;
    static constexpr int kNextDesignId = 1807;
    static constexpr int kLineColorId = 1808;
    static constexpr int kFillColorId = 1809;
    static constexpr int kAngleEditId = 1220;
    static constexpr int kAngleUpDownId = 1221;
    static constexpr int kDialId = 1222;
    static constexpr int kHideCheckId = 1224;

    explicit CCompassDlg(CActProc* proc = nullptr);

    void LoadFromCompass(CArchiCompass* compass) override;
    void ApplyToCompass(CArchiCompass* compass) override;
    // Also reads the plan's north angle and compass display switch.
    void SetView(IToolView* view) override;

    // The values the compass tool sets and reads directly.
    int GetDesign() const { return m_nDesign; }
    void SetDesign(int design) { m_nDesign = design; }
    COLORREF GetLineColor() const { return m_clrLine; }
    void SetLineColor(COLORREF colour) { m_clrLine = colour; }
    COLORREF GetFillColor() const { return m_clrFill; }
    void SetFillColor(COLORREF colour) { m_clrFill = colour; }
    // Radians clockwise from up.
    double GetNorthAngle() const { return m_dNorthAngle; }
    void SetNorthAngle(double radians) { m_dNorthAngle = radians; }
    int GetDisplaySwitch() const { return m_nDisplay; }
    void SetDisplaySwitch(int shown) { m_nDisplay = shown; }

    // The "次のデザイン" button: the next design, back to the first after the last.
    void NextDesign();
    // OK: takes the colours, the display choice and the typed north angle.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    void pickColor(COLORREF& colour, CColorButton* button);
    void onAngleEdited();
    void turnAllCompasses(IToolView& view);

    int m_nDesign = 0;
    int m_nEveryStory = 1;
    COLORREF m_clrLine = 0;
    COLORREF m_clrLine2 = 0;
    COLORREF m_clrFill = 0xFFFFFF;
    COLORREF m_clrFill2 = 0xFFFFFF;
    int m_nAngle = 0;
    int m_nReserved = 0;
    double m_dNorthAngle = 0.0;
    int m_nDisplay = 1;

    CCompassPreview* m_pPreview;
    CColorButton* m_pLineButton;
    CColorButton* m_pFillButton;
    CCompassDial* m_pDial;
    QLineEdit* m_pAngleEdit;
    QCheckBox* m_pHideCheck;
};
