/*
 * Runs a tabbed sheet that edits one settings holder and uses a second one as a work area for
 * files. Values go from a holder to the pages through loadPages and back through storePages, and
 * checkPages stands before registering and before OK. The buffer's InitialFilePath is the sheet's
 * file: OnInitDialog sets it, loading and registering move it, and both take the folder and
 * extension for a new title from it. The current settings change only in accept, so a cancelled
 * sheet leaves them alone, although a file already registered stays written.
 */
#include "CInitialDlgSheet.h"

#include "CEnvData.h"
#include "CFileRenameDlg.h"
#include "CHouseFixingPage.h"
#include "CImageSetupPage.h"
#include "CInitApplyPage.h"
#include "CInitFileSelectDlg.h"
#include "CPlotApp.h"
#include "CRoomSetupDlg.h"
#include "CTextPropPage.h"
#include "CWallSetDlg.h"
#include "CurrentInitialFile.h"
#include "DefaultsButtons.h"
#include "InitialFile.h"
#include "InitialFileNames.h"
#include "MessageBox.h"
#include "PathFunctions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A path cut where the buttons need it: the folder (drive and folder) and the extension.
struct PathParts {
    std::string drive;
    std::string folder;
    std::string title;
    std::string extension;

    explicit PathParts(const std::string& path) { SplitPath(path, &drive, &folder, &title, &extension); }
    // Replaces only the title, so a name that is chosen or typed leads to a file beside the
    // current one with the same extension.
    std::string WithTitle(const std::string& newTitle) const
    {
        std::string path;
        return MakePath(path, drive, folder, newTitle, extension);
    }
};

// Leaves the title untouched when the dialog is cancelled, as the asker below does.
bool chooseTitleInDialog(QWidget* parent, const std::string& folder, std::string& title)
{
    CInitFileSelectDlg dialog(parent);
    dialog.Folder = folder;
    if (dialog.DoModal() != IDOK)
        return false;
    title = dialog.ChosenTitle;
    return true;
}

bool askTitleInDialog(QWidget* parent, const std::string& given, std::string& title)
{
    CFileRenameDlg dialog(parent);
    dialog.GivenName = given;
    dialog.Caption = CInitialDlgSheet::kRegisterCaption;
    if (dialog.DoModal() != IDOK)
        return false;
    title = dialog.NewName;
    return true;
}

} // namespace

// The pages are made without a parent here, and createPages puts them into the tab control when
// the dialog starts.
CInitialDlgSheet::CInitialDlgSheet(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pTabs(new QTabWidget(this)), m_pPath(new QLineEdit(this)),
      m_pRoomPage(new CRoomSetupDlg), m_pWallPage(new CWallSetDlg), m_pHouseFixingPage(new CHouseFixingPage),
      m_pTextPage(new CTextPropPage), m_pImagePage(new CImageSetupPage), m_pApplyPage(new CInitApplyPage)
{
    setWindowTitle(QStringLiteral("作図設定"));
    SetControlId(m_pTabs, kTabId);
    SetControlId(m_pPath, kPathEditId);
    m_pPath->setReadOnly(true);

    QHBoxLayout* buttons = CreateDefaultsButtons(
        this, kLoadButtonId, kRegisterButtonId, [this] { OnLoadInitialFile(); },
        [this] { OnRegisterInitialFile(); });
    buttons->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs, 1);
    layout->addWidget(new QLabel(QStringLiteral("初期値設定ファイル"), this));
    layout->addWidget(m_pPath);
    layout->addLayout(buttons);
}

CInitialDlgSheet::~CInitialDlgSheet() = default;

void CInitialDlgSheet::OnInitDialog()
{
    // The pages must be in their tabs before loadPages fills them. Without both holders the sheet
    // still opens, but no values are loaded.
    createPages();
    if (!m_pSettings || !m_pBuffer)
        return;
    loadPages(*m_pSettings);
    // The buffer starts at the current file; OK needs a file to write, so a
    // holder without one works with the default file.
    m_pBuffer->InitialFilePath = CurrentInitialFilePath(*m_pSettings);
    showPath(m_pBuffer->InitialFilePath);
}

void CInitialDlgSheet::showEvent(QShowEvent* event)
{
    CActDialog::showEvent(event);
    // Only a window of its own is placed; as an embedded child it keeps the position its parent
    // gives it.
    if (!isWindow() || !screen())
        return;
    // The pages came in with the first show: take their size before placing.
    adjustSize();
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    // The bottom is corrected first and the top last, so the top edge wins when the frame is
    // taller than the screen. On an area from 0 to 1079, a frame 900 high at 300 moves up to 180,
    // while one 1200 high would land at -120 and is put back to 0.
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTop(std::max(frame.top(), area.top()));
    move(frame.topLeft());
}

void CInitialDlgSheet::createPages()
{
    m_pRoomPage->CreateAsPage(CRoomSetupDlg::kPageTemplateId, m_pTabs);
    if (CPlotApp* app = GetPlotApp())
        m_pImagePage->SetProgramFolder(app->GetProgramFolder());
    m_pApplyPage->CreatePage(m_pTabs);

    m_pTabs->addTab(m_pRoomPage, QStringLiteral("部屋"));
    m_pTabs->addTab(&m_pWallPage->EmbedIn(m_pTabs), QStringLiteral("　壁　"));
    m_pTabs->addTab(&m_pHouseFixingPage->EmbedIn(m_pTabs), QStringLiteral("住宅設備"));
    m_pTabs->addTab(&m_pTextPage->EmbedIn(m_pTabs), QStringLiteral("文字"));
    m_pTabs->addTab(&m_pImagePage->EmbedIn(m_pTabs), QStringLiteral("画像"));
    m_pTabs->addTab(m_pApplyPage, QStringLiteral("初期値適用項目"));
    m_pTabs->setCurrentIndex(0);
}

// Leaves out the room page and the apply page, which have calls of their own in loadPages,
// checkPages and storePages. The order is that of the tabs, so the first refused page is also the
// leftmost.
std::vector<ISettingsPage*> CInitialDlgSheet::settingsPages() const
{
    return {m_pWallPage, m_pHouseFixingPage, m_pTextPage, m_pImagePage};
}

void CInitialDlgSheet::loadPages(const CEnvData& source)
{
    m_pRoomPage->ReloadFrom(source);
    // The text page gets the transform before the loop calls its LoadPage.
    m_pTextPage->SetViewTransform(m_pTransform);
    for (ISettingsPage* page : settingsPages())
        page->LoadPage(source);
    m_pApplyPage->LoadFlags(source);
    m_pApplyPage->InitDialog();
}

bool CInitialDlgSheet::checkPages()
{
    if (!m_pRoomPage->CheckSize()) {
        m_pTabs->setCurrentWidget(m_pRoomPage);
        return false;
    }
    for (ISettingsPage* page : settingsPages()) {
        if (!page->CheckPage()) {
            // The interface pointer is cast across to the page's widget to bring its tab forward.
            // If the cast gives null the tab stays as it is, but the check still fails.
            if (auto* shown = dynamic_cast<QWidget*>(page))
                m_pTabs->setCurrentWidget(shown);
            return false;
        }
    }
    return true;
}

void CInitialDlgSheet::storePages(CEnvData& target, bool withFlags) const
{
    m_pRoomPage->StoreRoomTypes(target.RoomTypes);
    for (ISettingsPage* page : settingsPages())
        page->StorePage(target);
    if (withFlags)
        m_pApplyPage->StoreFlags(target);
}

void CInitialDlgSheet::showPath(const std::string& path)
{
    m_pPath->setText(QString::fromStdString(path));
}

void CInitialDlgSheet::OnLoadInitialFile()
{
    if (!m_pBuffer)
        return;
    const PathParts current(m_pBuffer->InitialFilePath);
    std::string title;
    const std::string folder = current.drive + current.folder;
    // A chooser that was set replaces the dialog; either way false ends the command with nothing
    // changed.
    if (!(m_chooseTitle ? m_chooseTitle(folder, title) : chooseTitleInDialog(this, folder, title)))
        return;
    const std::string path = current.WithTitle(title);
    if (!FileExists(path)) {
        KvMessageBox(kMissingFileMessage, MB_OK);
        return;
    }
    // A wrong file changes nothing and does not become the sheet's file.
    if (!IsInitialFile(path)) {
        KvMessageBox(InitialFileNames::kNotInitialFile, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The pages go into the buffer first, so that whatever the read does not overwrite keeps what
    // the user has entered and not an older buffer value. The ticks of the apply page are left
    // out; loadPages then shows the flags the buffer holds after the read.
    storePages(*m_pBuffer, false);
    ReadInitialFileGroups(*m_pBuffer, path);
    m_pBuffer->InitialFilePath = path;
    loadPages(*m_pBuffer);
    showPath(path);
}

void CInitialDlgSheet::OnRegisterInitialFile()
{
    // Refused values stop the command before a name is asked for.
    if (!m_pBuffer || !checkPages())
        return;
    const PathParts current(m_pBuffer->InitialFilePath);
    std::string title;
    if (!(m_askTitle ? m_askTitle(current.title, title) : askTitleInDialog(this, current.title, title)))
        return;
    // The name stays inside the settings folder.
    if (!InitialFileNames::IsPlainTitle(title)) {
        KvMessageBox(CFileRenameDlg::kBadNameMessage, MB_OK);
        return;
    }
    const std::string path = current.WithTitle(title);
    // A file of that name is overwritten only when it is a settings file.
    if (FileExists(path) && !IsInitialFile(path)) {
        KvMessageBox(InitialFileNames::kNotInitialFile, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only the buffer takes the values here, so registering does not change the current settings.
    storePages(*m_pBuffer, true);
    if (!WriteInitialFile(*m_pBuffer, path)) {
        KvMessageBox(InitialFileNames::WriteFailedMessage(path), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The sheet moves to the new file only after the write succeeded; a failed write leaves the
    // earlier path in the buffer and on show.
    m_pBuffer->InitialFilePath = path;
    showPath(path);
}

void CInitialDlgSheet::accept()
{
    // A refused page keeps the sheet open with nothing stored.
    if (!checkPages())
        return;
    if (m_pSettings && m_pBuffer) {
        storePages(*m_pSettings, true);
        // The path must be in the settings before the write, which is given nothing else to tell
        // it the file.
        m_pSettings->InitialFilePath = m_pBuffer->InitialFilePath;
        WriteCurrentInitialFile(*m_pSettings);
    }
    CActDialog::accept();
}
