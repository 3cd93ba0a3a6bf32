#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

// Asks for the parts library folder when none was found: an edit box with the
// folder, a browse button and OK / Cancel.
class CLibFolderDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFolderEditId = 1651;
    static constexpr int kBrowseButtonId = 1652;

    explicit CLibFolderDlg(QWidget* parent = nullptr);

    // The folder shown when the dialog opens; after OK, the edit box's text.
    std::string m_folder;

    // Opens the dialog on folder; true, with the folder entered, after OK.
    // The application's library folder chooser.
    static bool Ask(std::string& folder);

    // Shows the dialog modally: QDialog::Accepted (IDOK) or Rejected.
    int DoModal();

    QLineEdit* FolderEdit() const { return m_edit; }
    // Browsing starts from the folder given when the dialog opened, not from
    // the text edited since; the chosen folder goes into the edit box.
    void Browse();
    // The folder browser; tests replace it.
    std::function<QString(QWidget* parent, const QString& title, const QString& start)> ChooseFolder;

protected:
    void accept() override;

private:
    QLineEdit* m_edit = nullptr;
    std::string m_openingFolder;
};
