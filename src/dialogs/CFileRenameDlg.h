#pragma once

#include "CActDialog.h"

class QLineEdit;

// "ファイル名の変更": asks for a new file title in place of the given one.
// With a caption the given name may also be kept; a name that is empty, the
// same (without caption) or would lead out of the folder keeps the dialog open.
class CFileRenameDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 825;
    static constexpr int kNewNameId = 2014;
    static constexpr int kGivenNameId = 2015;
    static constexpr const char* kSameNameMessage = "変更ファイル名と変更元と同じです。\n処理を継続します。";
    static constexpr const char* kEmptyNameMessage = "変更ファイル名が設定されていません。\n処理を継続します。";
    static constexpr const char* kBadNameMessage =
        "ファイル名に「/」「\\」「..」は使えません。\n処理を継続します。";

    explicit CFileRenameDlg(QWidget* parent = nullptr);

    std::string GivenName;
    std::string NewName;
    std::string Caption;

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QLineEdit* m_pNewName;
};
