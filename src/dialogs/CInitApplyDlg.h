#pragma once

#include "CActDialog.h"

// "初期値適用選択": apply the current initial-settings file to the drawing
// ("実行"), or cancel. The button that would apply the settings as they are
// is kept hidden and disabled.
class CInitApplyDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 822;
    static constexpr int kApplyFileId = 1966;
    static constexpr int kApplyCurrentId = 1965;
    enum Answer { kApplyCurrent = 1, kApplyFile = 2, kCancelled = 3 };

    explicit CInitApplyDlg(QWidget* parent = nullptr);

    // Runs the dialog and answers one of Answer.
    int Ask();
};
