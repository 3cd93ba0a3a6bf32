#pragma once

#include "CActDialog.h"

#include <string>

class CRadioGroupBox;
class QLabel;
class QLineEdit;

// "回転": the direction and angle of the whole-plan rotation, a right angle
// or a given number of whole degrees (1 to 359).
class CRotateDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 814;
    static constexpr int kFirstDirectionId = 1934;
    static constexpr int kFirstAngleId = 1936;
    static constexpr int kAngleTextId = 1940;
    static constexpr int kRangeLabelId = 1941;
    static constexpr int kGivenChoice = 3;

    explicit CRotateDlg(QWidget* parent = nullptr);

    // Runs the dialog: true on OK with +1 for "左", −1 for "右", and the degrees.
    static bool RunRotateDialog(int& sign, int& degrees);
    // The number the angle text starts with, after blanks and a sign; 0 when
    // there is none. Digits past a value of 359 are not read on.
    static int ParseLeadingDegrees(const std::string& text);

    int GetSign() const { return m_nDirection == 1 ? 1 : -1; }
    int GetDegrees() const;

public slots:
    // Refuses a given angle outside 1 to 359 and keeps the dialog open.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    void readControls();
    void enableAngleText();

    CRadioGroupBox* m_pDirection;
    CRadioGroupBox* m_pAngle;
    QLineEdit* m_pAngleText;
    QLabel* m_pRangeLabel;
    int m_nDirection = 0;
    int m_nAngleChoice = 0;
};
