/*
 * Lets the user type a new title and closes on OK only when the title is acceptable. The caller
 * fills GivenName and Caption before the run, since OnInitDialog copies them into the controls,
 * and reads NewName afterwards.
 */
#include "CFileRenameDlg.h"

#include "InitialFileNames.h"
#include "MessageBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

CFileRenameDlg::CFileRenameDlg(QWidget* parent) : CActDialog(kTemplateId, parent), m_pNewName(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("ファイル名の変更"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* given = new QLabel(this);
    SetControlId(given, kGivenNameId);
    SetControlId(m_pNewName, kNewNameId);
    form->addRow(QStringLiteral("指定ファイル名"), given);
    form->addRow(QStringLiteral("変更ファイル名"), m_pNewName);
    layout->addLayout(form);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
}

void CFileRenameDlg::OnInitDialog()
{
    const QString given = QString::fromStdString(GivenName);
    Item<QLabel>(kGivenNameId)->setText(given);
    m_pNewName->setText(given);
    NewName = GivenName;
    if (!Caption.empty())
        setWindowTitle(QString::fromStdString(Caption));
    // Focus with everything selected lets the first key typed replace the whole name.
    m_pNewName->setFocus();
    m_pNewName->selectAll();
}

void CFileRenameDlg::accept()
{
    // Stored before the checks, so a refused name stays in NewName even if the user then cancels;
    // it counts only after OK.
    NewName = m_pNewName->text().toStdString();
    const char* refusal = nullptr;
    if (NewName.empty())
        refusal = kEmptyNameMessage;
    else if (NewName == GivenName && Caption.empty())
        refusal = kSameNameMessage;
    else if (!InitialFileNames::IsPlainTitle(NewName))
        refusal = kBadNameMessage;
    if (refusal) {
        KvMessageBox(refusal, MB_OK);
        return; // the dialog stays open
    }
    CActDialog::accept();
}
