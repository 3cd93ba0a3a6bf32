#pragma once

#include "CProgressSink.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

// The window that shows how far a long operation has come: a main bar, a
// thinner second bar and a line of text. It has no buttons; the operation
// that opens it closes it. While open it is the application's progress, the
// channel through which code deep inside the operation reports.
class CProgressDlg : public QDialog, public CProgressSink {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 580;
    static constexpr int kMainBarId = 1785;
    static constexpr int kSecondBarId = 1967;
    static constexpr int kTextId = 1786;

    CProgressDlg();
    ~CProgressDlg() override;

    // Builds the window (parent null: over the main window); both bars run
    // 0 to 100 in steps of 1.
    bool Create(QWidget* parent = nullptr);
    // Positions outside 0..100 are held at the nearer end.
    void SetPos(int percent) override;
    void SetPos2(int percent) override;
    void SetText(const std::string& text);

    // Moves the main bar to the share of `count` items that `done` are, only
    // when the whole percent changed; the last item always reaches 100.
    void SetItemsDone(int done, int count);

    int GetPos() const;
    int GetPos2() const;
    std::string GetText() const;

protected:
    void showEvent(QShowEvent* event) override;
    // The user cannot close it.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QProgressBar* m_pMainBar = nullptr;
    QProgressBar* m_pSecondBar = nullptr;
    QLabel* m_pText = nullptr;
    int m_nLastPercent = 0;
};
