/*
 * Lists the titles of the ini files in Folder and hands back the selected one in ChosenTitle. The
 * caller sets Folder before the run, since the list is filled once in OnInitDialog, and reads
 * ChosenTitle only after the run ended with OK.
 */
#include "CInitFileSelectDlg.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CInitFileSelectDlg::CInitFileSelectDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pList(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("初期値呼出選択"));
    SetControlId(m_pList, kListId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("選択ファイル名"), this));
    layout->addWidget(m_pList);
    layout->addWidget(CreateButtonRow(QStringLiteral("適用"), QStringLiteral("ｷｬﾝｾﾙ")));
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &CInitFileSelectDlg::accept);
}

void CInitFileSelectDlg::OnInitDialog()
{
    // An empty path would make QDir list the working directory.
    if (Folder.empty())
        return;
    // "*.ini" whatever its case, sorted so that the list does not depend on the file system.
    QDir folder(QString::fromStdString(Folder));
    const QStringList files = folder.entryList({QStringLiteral("*.ini")}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    // Only the last suffix is cut, so "a.b.ini" is listed as "a.b" and the caller can put the
    // extension back.
    for (const QString& file : files)
        m_pList->addItem(QFileInfo(file).completeBaseName());
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
}

void CInitFileSelectDlg::accept()
{
    // With no file listed there is no current item, and the dialog stays open after the message.
    if (!m_pList->currentItem()) {
        KvMessageBox(kNothingChosenMessage, MB_OK);
        return;
    }
    ChosenTitle = m_pList->currentItem()->text().toStdString();
    CActDialog::accept();
}
