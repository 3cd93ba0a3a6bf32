#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "階段省略": asks up to which step a stair is drawn. OK is possible only for
// a step from 1 to the stair's number of steps.
class CStairOmitDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 597;
    static constexpr int kTotalEditId = 1845;
    static constexpr int kLastStepEditId = 1846;

    explicit CStairOmitDlg(QWidget* parent = nullptr);

    // Runs the dialog: true on OK with the last step chosen.
    static bool RunOmitDialog(int total, int& lastStep);

    // Set by the caller before the run; the last step is read back after OK.
    int m_nTotal = 0;
    int m_nLastStep = -1; // -1: the whole stair is drawn

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void onLastStepChanged(const QString& text);

    bool m_bInitialised = false;
    QLineEdit* m_pTotalEdit;
    QLineEdit* m_pLastStepEdit;
    QPushButton* m_pOk;
};
