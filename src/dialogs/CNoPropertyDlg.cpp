/*
 * Builds a dialog with one fixed message above its button row and passes the given view on through
 * SetView.
 */
#include "CNoPropertyDlg.h"

#include <QLabel>
#include <QVBoxLayout>

CNoPropertyDlg::CNoPropertyDlg(IToolView* view) : CActDialog(kNoPropertyTemplate)
{
    SetView(view);
    setWindowTitle(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("このﾊﾟｰﾂに関するﾌﾟﾛﾊﾟﾃｨはありません。"), this));
    layout->addWidget(CreateButtonRow(QString(), QStringLiteral("ｷｬﾝｾﾙ")));
}
