#pragma once

#include "CActDialog.h"
#include "CHatchPattern.h"

class CColorButton;
class CRadioGroupBox;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "ﾌﾛｰﾘﾝｸﾞ設定": the flooring the settings keep for new rooms. It edits a copy
// of the pattern; OK leaves the edited copy in Pattern(), Cancel drops it.
class CHatchingSetDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 664;

    enum ControlId {
        kPitchY = 1849,
        kPitchX = 1850,
        kHorizontal = 1851,
        kSquare = 1853,
        kTiling = 1854,
        kShown = 1855,
        kLineTypeFirst = 1704,
        kLineWidthFirst = 1709,
        kLineColor = 1722,
        kWhole = 1882,
        kPlacement = 1907,
        kBoundary = 1925,
    };

    explicit CHatchingSetDlg(const CHatchPattern& pattern, QWidget* parent = nullptr);

    const CHatchPattern& Pattern() const { return m_pattern; }

protected:
    void accept() override;

private:
    void showPattern();
    void enableControls();
    // OK takes pitches of 100 mm and more only: closer boards cannot be drawn sensibly.
    void checkPitches();

    CHatchPattern m_pattern;
    QCheckBox* m_pShown;
    QLineEdit* m_pPitchY;
    QLineEdit* m_pPitchX;
    CRadioGroupBox* m_pDirection;
    QCheckBox* m_pSquare;
    QCheckBox* m_pTiling;
    CRadioGroupBox* m_pLineType;
    CRadioGroupBox* m_pLineWidth;
    CColorButton* m_pLineColor;
    CRadioGroupBox* m_pRange;
    QComboBox* m_pPlacement;
    QCheckBox* m_pBoundary;
};
