#pragma once

#include "FileDialogFilter.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

// Flags of the file dialogs, with their Windows values.
enum FileDialogFlag : unsigned {
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_SHOWHELP = 0x10,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_CREATEPROMPT = 0x2000,
};

// The program's file dialog: it opens in the folder of the suggested file with
// its bare name filled in, keeps the default extension in step with the chosen
// file type, and gives the process its previous current folder back when it
// goes.
class CBASEFileDialog : public QObject {
    Q_OBJECT
public:
    CBASEFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                    unsigned flags, const std::string& filter, QWidget* parent = nullptr);
    ~CBASEFileDialog() override;

    // QDialog::Accepted or QDialog::Rejected.
    int DoModal();
    // The chosen file, with its folder.
    std::string GetPathName() const;

    // Shows filter k (counted from 1) as the chosen file type, the name and
    // the default extension left as they are.
    void SelectFilter(int k);
    // The file type changed to filter k (counted from 0).
    void OnTypeChange(int k);

    unsigned GetFlags() const { return m_flags; }
    const std::string& GetDefExt() const { return m_defExt; }
    // The text of the name field.
    std::string GetFileNameText() const;
    // The folder the dialog opens in: the current folder, unless that is the
    // program folder or gone, then the user's documents folder.
    static QString StartFolder();
    QFileDialog& Dialog() { return *m_dialog; }

protected:
    void setFlags(unsigned flags);

private:
    void applyFlags();

    bool m_open;
    unsigned m_flags;
    std::string m_defExt;
    std::vector<FileDialogFilter::Entry> m_filters;
    std::string m_savedDirectory;
    std::unique_ptr<QFileDialog> m_dialog;
};
