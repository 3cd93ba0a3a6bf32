/*
 * Asks for a folder in a modal dialog laid out in dialog units. Ask copies the caller's folder
 * into m_folder, DoModal puts it into the edit box and remembers it as the place browsing starts,
 * and accept copies the edited text back, so the caller's string changes only after OK. The text
 * is taken as typed, with no test that such a folder exists.
 */
#include "CLibFolderDlg.h"

#include "DialogUnits.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kExplanation =
    "建具・備品ライブラリフォルダが見つかりません。\n正しいフォルダを指定してください。\n"
    "最小セットアップの場合には、正しいＣＤを挿入してください。\n"
    "このまま継続すると、重大な障害を起こす可能性があります。";

QPushButton* makeButton(QWidget* parent, const char* text, int id, const QRect& units)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // The name carries the control's number, so a button can be found by it: the browse button is
    // "control1652".
    button->setObjectName(QStringLiteral("control%1").arg(id));
    button->setGeometry(DluRect(units.x(), units.y(), units.width(), units.height()));
    return button;
}

} // namespace

CLibFolderDlg::CLibFolderDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("フォルダの設定"));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(DluToPixels(191), DluToPixels(95));

    auto* text = new QLabel(QString::fromUtf8(kExplanation), this);
    text->setGeometry(DluRect(4, 8, 180, 40));
    text->setWordWrap(true);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("control%1").arg(kFolderEditId));
    m_edit->setGeometry(DluRect(8, 52, 140, 12));

    QPushButton* browse = makeButton(this, "参照", kBrowseButtonId, QRect(156, 52, 20, 12));
    QPushButton* ok = makeButton(this, "OK", 1, QRect(64, 76, 48, 12));
    QPushButton* cancel = makeButton(this, "ｷｬﾝｾﾙ", 2, QRect(128, 76, 48, 12));
    ok->setDefault(true);
    connect(browse, &QPushButton::clicked, this, &CLibFolderDlg::Browse);
    connect(ok, &QPushButton::clicked, this, &CLibFolderDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CLibFolderDlg::reject);

    ChooseFolder = [](QWidget* owner, const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(owner, title, start);
    };
}

bool CLibFolderDlg::Ask(std::string& folder)
{
    CLibFolderDlg dialog;
    dialog.m_folder = folder;
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    folder = dialog.m_folder;
    return true;
}

int CLibFolderDlg::DoModal()
{
    m_openingFolder = m_folder;
    // Filled here rather than in the constructor, so m_folder may be set at any time before the
    // dialog runs.
    m_edit->setText(QString::fromStdString(m_folder));
    return exec();
}

void CLibFolderDlg::Browse()
{
    QString chosen = ChooseFolder(this, QStringLiteral("ライブラリフォルダを選択して下さい。"),
                                  QString::fromStdString(m_openingFolder));
    // An empty answer means the folder browser was cancelled: the text stays.
    if (!chosen.isEmpty())
        m_edit->setText(chosen);
}

void CLibFolderDlg::accept()
{
    // Stored before the base class ends exec, since Ask reads m_folder right after it.
    m_folder = m_edit->text().toStdString();
    QDialog::accept();
}
