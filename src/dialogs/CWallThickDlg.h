#pragma once

#include "CActDialog.h"

#include <string>

class CUpDownControl;
class QLabel;
class QLayout;
class QLineEdit;

// Asks for the whole thickness of walls ("壁厚変更", or "外壁厚変更" for the
// outer walls): the user types it or steps it by 10 with the arrows, and the
// dialog hands back two halves of it. Until the entry changes, the halves
// given in come back as they were. OK needs a thickness of 2 to 10000 mm (a
// thinner wall would have halves of nothing). "初期値呼出(&G)" and
// "初期値登録(&S)" exchange the halves with the registered ones of
// "ALLWALLTHICK_SECTION".
class CWallThickDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 600;
    static constexpr int kThicknessLabelId = 1859;
    static constexpr int kThicknessEditId = 1860;
    static constexpr int kUpDownId = 1861;
    static constexpr int kUnitId = 1862;
    static constexpr int kWallCountId = 1863;
    static constexpr int kInstructionId = 1864;
    static constexpr int kMinimumThickness = 2;
    static constexpr int kMaximumThickness = 10000;
    static constexpr int kArrowStep = 10;
    static constexpr int kRecallButtonId = 1653;
    static constexpr int kRegisterButtonId = 1856;

    explicit CWallThickDlg(QWidget* parent = nullptr);

    void SetThickness(int inner, int outer);
    // The two halves; answers their sum.
    int GetThickness(int& inner, int& outer) const;
    // Every wall had the same halves; otherwise the entry starts empty.
    void SetAllEqual(bool allEqual) { m_bAllEqual = allEqual; }
    void SetWallCount(int count) { m_nWallCount = count; }
    void SetCaption(const std::string& caption) { m_strCaption = caption; }
    int GetMode() const { return m_nMode; }

    // The registered halves into the dialog; the entry's halves into the registry.
    void RecallDefaults();
    void RegisterDefaults();

    // Runs the dialog over the values: true on OK with the halves and mode.
    static bool RunThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual,
                               int wallCount, int& mode);

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* createDefaultsRow();
    void onEdited();
    // The entry's thickness, or -1 when it holds none OK may take.
    int acceptedThickness() const;
    void updateOkButton();

    QLineEdit* m_pEdit;
    CUpDownControl* m_pUpDown;
    QLabel* m_pWallCount;
    int m_nInner = 0;
    int m_nOuter = 0;
    bool m_bAllEqual = true;
    int m_nWallCount = 0;
    int m_nMode = 0;
    std::string m_strCaption = "壁厚変更";
    bool m_bReady = false;
};
