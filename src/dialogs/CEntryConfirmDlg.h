#pragma once

#include "CActDialog.h"

// Asks, after a drawing was saved for the program that started this one,
// whether to go back to it ("登録確認"): OK (IDOK) goes back and ends this
// program, "編集続行" (IDCANCEL) keeps the drawing open for more editing.
class CEntryConfirmDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 827;
    static constexpr const char* kQuestion =
        "登録しました。管理・図面作成編に戻りますか?\n\nＯＫ：管理・図面作成編に戻る  /  編集続行：続行";

    explicit CEntryConfirmDlg(QWidget* parent = nullptr);
};
