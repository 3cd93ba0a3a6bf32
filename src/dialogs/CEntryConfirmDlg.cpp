/*
 * Builds a fixed question above two buttons and keeps no state; the answer is the result of the
 * run.
 */
#include "CEntryConfirmDlg.h"

#include <QLabel>
#include <QVBoxLayout>

CEntryConfirmDlg::CEntryConfirmDlg(QWidget* parent) : CActDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("登録確認"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(kQuestion), this));
    layout->addWidget(CreateButtonRow(QStringLiteral("ＯＫ"), QStringLiteral("編集続行")));
}
