/*
 * Asks a modal question through buttons that each end the run with their own result code. The
 * constructor wires the buttons, and Ask runs the dialog and turns the code it ended with into an
 * Answer.
 */
#include "CInitApplyDlg.h"

#include "MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dialog results past QDialog's own, so that closing the window reads as cancel.
constexpr int kResultOffset = 100;

} // namespace

CInitApplyDlg::CInitApplyDlg(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("初期値適用選択"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("現在の初期値を図面に適用します。"), this));
    auto* row = new QHBoxLayout;
    auto* apply = new QPushButton(QStringLiteral("実行"), this);
    auto* current = new QPushButton(QStringLiteral("現行情報から"), this);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    SetControlId(apply, kApplyFileId);
    SetControlId(current, kApplyCurrentId);
    SetControlId(cancel, IDCANCEL);
    current->setEnabled(false);
    current->setVisible(false);
    apply->setDefault(true);
    for (QPushButton* button : {apply, current, cancel})
        row->addWidget(button);
    layout->addLayout(row);
    connect(apply, &QPushButton::clicked, this, [this] { done(kResultOffset + kApplyFile); });
    connect(current, &QPushButton::clicked, this, [this] { done(kResultOffset + kApplyCurrent); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CInitApplyDlg::Ask()
{
    // A rejected run gives 0, which becomes -100 here, matches neither answer and so falls to
    // kCancelled. "実行" ends with 102 and gives 2, kApplyFile.
    const int result = exec() - kResultOffset;
    return result == kApplyFile || result == kApplyCurrent ? result : kCancelled;
}
