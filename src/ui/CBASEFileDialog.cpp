/*
 * Wraps Qt's widget file dialog behind Windows-style flags, filters and default extension. The
 * constructor saves the process's current folder, moves to that of the suggested file and sets up
 * the dialog; DoModal then starts in whatever folder is current, and the destructor goes back to
 * the saved one. A file type picked by the user reaches OnTypeChange, which updates the extension.
 * The object must therefore live until the caller has finished with the dialog's folder.
 */
#include "CBASEFileDialog.h"

#include "PathFunctions.h"
#include "SystemFunctions.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string currentDirectory()
{
    // With an error code a failure gives an empty path instead of an exception.
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

// The current folder is saved in the initialiser list, before the body can change it. OFN_SHOWHELP
// is masked out of the stored flags.
CBASEFileDialog::CBASEFileDialog(bool openFileDialog, const std::string& defExt, const std::string& fileName,
                                 unsigned flags, const std::string& filter, QWidget* parent)
    : m_open(openFileDialog), m_flags(flags & ~OFN_SHOWHELP), m_defExt(defExt),
      m_filters(FileDialogFilter::Parse(filter)), m_savedDirectory(currentDirectory()),
      m_dialog(std::make_unique<QFileDialog>(parent))
{
    std::string bareName;
    if (!fileName.empty()) {
        std::string drive, folder, title, extension;
        SplitPath(fileName, &drive, &folder, &title, &extension);
        // A bare name has neither drive nor folder, so the current folder stays as it is.
        if (!(drive + folder).empty())
            EnterProgramRelativeFolder(drive + folder);
        bareName = title + extension;
    }
    // The widget dialog lets the name field follow the file type.
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    QStringList nameFilters;
    for (const FileDialogFilter::Entry& entry : m_filters)
        nameFilters << toQString(FileDialogFilter::ToNameFilter(entry));
    if (!nameFilters.isEmpty())
        m_dialog->setNameFilters(nameFilters);
    m_dialog->setDefaultSuffix(toQString(m_defExt));
    if (!bareName.empty())
        m_dialog->selectFile(toQString(bareName));
    applyFlags();
    // Qt reports the filter's text; its place in the list is the k, counted from 0, that
    // OnTypeChange expects.
    connect(m_dialog.get(), &QFileDialog::filterSelected, this, [this](const QString& nameFilter) {
        OnTypeChange(static_cast<int>(m_dialog->nameFilters().indexOf(nameFilter)));
    });
}

CBASEFileDialog::~CBASEFileDialog()
{
    EnterProgramRelativeFolder(m_savedDirectory);
}

int CBASEFileDialog::DoModal()
{
    // Worked out at each showing, so a change of folder since construction counts.
    m_dialog->setDirectory(StartFolder());
    return m_dialog->exec();
}

QString CBASEFileDialog::StartFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    std::string program;
    GetProgramFolderPath(program);
    // A change into a folder that does not exist leaves the program folder
    // current, and no user keeps drawings there.
    const bool inProgramFolder = !program.empty() && fs::equivalent(current, program, error);
    if (!current.empty() && !inProgramFolder && fs::is_directory(current, error))
        return QString::fromStdString(current.string());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, hence the test and the fall back to the
    // home folder.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::string CBASEFileDialog::GetPathName() const
{
    const QStringList files = m_dialog->selectedFiles();
    // Empty when nothing is selected, which File Open takes as no choice.
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

void CBASEFileDialog::SelectFilter(int k)
{
    const QStringList nameFilters = m_dialog->nameFilters();
    // With three filters, k = 3 takes index 2, while 0 and 4 are ignored.
    if (k < 1 || k > nameFilters.size())
        return;
    // Qt's dialog may rewrite the name for the new type; the caller's name holds.
    const QString name = toQString(GetFileNameText());
    m_dialog->selectNameFilter(nameFilters.at(k - 1));
    if (auto* edit = m_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
}

void CBASEFileDialog::OnTypeChange(int k)
{
    std::string text = FileDialogFilter::TitleOf(GetFileNameText());
    // On false the dialog's suffix and name field stay untouched.
    if (!FileDialogFilter::SetDefExtFromFilter(m_filters, k, text, m_defExt))
        return;
    m_dialog->setDefaultSuffix(toQString(m_defExt));
    // When opening, the name the user typed is left alone.
    if (!m_open)
        if (auto* edit = m_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(toQString(text));
}

std::string CBASEFileDialog::GetFileNameText() const
{
    // This is the object name of the line edit inside Qt's own widget dialog, found only because
    // the native dialog is turned off. If the lookup fails, the name reads as empty.
    if (const auto* edit = m_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        return edit->text().toStdString();
    return {};
}

void CBASEFileDialog::setFlags(unsigned flags)
{
    // Replaces the whole set, so a subclass must pass the flags it wants to keep as well.
    m_flags = flags;
    applyFlags();
}

void CBASEFileDialog::applyFlags()
{
    // A save dialog takes a new name whatever the flags say.
    const bool mustExist = m_open && (m_flags & OFN_FILEMUSTEXIST);
    m_dialog->setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the opposite of the flag: 0x6 contains 0x2, so the option is off and Qt asks
    // before overwriting.
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
    m_dialog->setOption(QFileDialog::ReadOnly, false);
}
