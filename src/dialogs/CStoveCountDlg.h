#pragma once

#include "CActDialog.h"

class CRadioGroupBox;

// Asks how many burners the stove to be placed has ("コンロ数の設定"): one
// to four, as the index of the chosen radio button (0 for one burner).
class CStoveCountDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1926;
    static constexpr int kFirstCountId = 1882;

    explicit CStoveCountDlg(QWidget* parent = nullptr);

    // Runs the dialog: true on OK with the chosen index.
    static bool RunCountDialog(int& burnerIndex);

    int GetBurnerIndex() const { return m_nBurnerIndex; }

protected:
    void OnInitDialog() override;

private:
    CRadioGroupBox* m_pCounts;
    int m_nBurnerIndex = 0;
};
