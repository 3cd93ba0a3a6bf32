#pragma once

#include "CActDialog.h"

// "ファイルの確認": a file of the chosen name exists; overwrite it, save
// under another name, or cancel (the default).
class CFileConfirmDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 824;
    static constexpr int kRenameId = 2013;
    enum Answer { kOverwrite = 0, kRename = 1, kCancelled = -1 };

    explicit CFileConfirmDlg(QWidget* parent = nullptr);

    // Runs the dialog and answers one of Answer.
    int Ask();
};
