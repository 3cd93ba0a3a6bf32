#pragma once

#include "CActDialog.h"

#include <string>

class QListWidget;

// "初期値呼出選択": lists the initial-settings files of a folder by title and
// lets the user choose one ("適用", or a double click).
class CInitFileSelectDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 826;
    static constexpr int kListId = 2016;
    static constexpr const char* kNothingChosenMessage = "ファイルが選択されていません。";

    explicit CInitFileSelectDlg(QWidget* parent = nullptr);

    std::string Folder;
    std::string ChosenTitle;

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QListWidget* m_pList;
};
