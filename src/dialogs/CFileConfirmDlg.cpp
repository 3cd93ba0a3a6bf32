/*
 * Offers three ways out of a file name clash and turns the dialog's result into an Answer. The
 * overwrite and rename buttons end the run with private codes, which Ask translates.
 */
#include "CFileConfirmDlg.h"

#include "MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dialog results past QDialog's own, so that closing the window reads as cancel.
constexpr int kOverwriteResult = 100;
constexpr int kRenameResult = 101;

} // namespace

CFileConfirmDlg::CFileConfirmDlg(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("ファイルの確認"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("同じ名前のファイルが存在します。"), this));
    auto* row = new QHBoxLayout;
    auto* overwrite = new QPushButton(QStringLiteral("上書き保存"), this);
    auto* rename = new QPushButton(QStringLiteral("ファイル名を変更して保存"), this);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    SetControlId(overwrite, IDOK);
    SetControlId(rename, kRenameId);
    SetControlId(cancel, IDCANCEL);
    // Enter pressed without choosing a button must not overwrite the file.
    cancel->setDefault(true);
    for (QPushButton* button : {overwrite, rename, cancel})
        row->addWidget(button);
    layout->addLayout(row);
    connect(overwrite, &QPushButton::clicked, this, [this] { done(kOverwriteResult); });
    connect(rename, &QPushButton::clicked, this, [this] { done(kRenameResult); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The raw result must not be returned: QDialog::Rejected is 0, the same number as kOverwrite.
// Escape gives 0 and is answered as -1, while the overwrite button gives 100 and is answered as 0.
int CFileConfirmDlg::Ask()
{
    switch (exec()) {
    case kOverwriteResult:
        return kOverwrite;
    case kRenameResult:
        return kRename;
    default:
        return kCancelled;
    }
}
