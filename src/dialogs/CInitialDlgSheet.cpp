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
#include "ImageSettings.h"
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
    std::string WithTitle(const std::string& newTitle) const
    {
        std::string path;
        return MakePath(path, drive, folder, newTitle, extension);
    }
};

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

CInitialDlgSheet::CInitialDlgSheet(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pTabs(new QTabWidget(this)), m_pPath(new QLineEdit(this)),
      m_pRoomPage(new CRoomSetupDlg), m_pWallPage(new CWallSetDlg), m_pHouseFixingPage(new CHouseFixingPage),
      m_pTextPage(new CTextPropPage), m_pImagePage(new CImageSetupPage), m_pApplyPage(new CInitApplyPage)
{
    setWindowTitle(QStringLiteral("作図設定"));
    SetControlId(m_pTabs, kTabId);
    SetControlId(m_pPath, kPathEditId);
    m_pPath->setReadOnly(true);

    auto* load = new QPushButton(QStringLiteral("初期値呼出(&G)"));
    SetControlId(load, kLoadButtonId);
    auto* registerButton = new QPushButton(QStringLiteral("初期値登録(&S)"));
    SetControlId(registerButton, kRegisterButtonId);
    // Neither may answer Enter: that is OK's.
    load->setAutoDefault(false);
    registerButton->setAutoDefault(false);
    connect(load, &QPushButton::clicked, this, &CInitialDlgSheet::OnLoadInitialFile);
    connect(registerButton, &QPushButton::clicked, this, &CInitialDlgSheet::OnRegisterInitialFile);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(registerButton);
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
    createPages();
    if (!m_pSettings || !m_pBuffer)
        return;
    loadPages(*m_pSettings);
    // The buffer starts at the current file; OK needs a file to write, so a
    // holder without one works with the default file.
    m_pBuffer->InitialFilePath = startingPath();
    showPath(m_pBuffer->InitialFilePath);
}

void CInitialDlgSheet::showEvent(QShowEvent* event)
{
    CActDialog::showEvent(event);
    if (!isWindow() || !screen())
        return;
    // The pages came in with the first show: take their size before placing.
    adjustSize();
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTop(std::max(frame.top(), area.top()));
    move(frame.topLeft());
}

void CInitialDlgSheet::createPages()
{
    m_pRoomPage->CreateAsPage(CRoomSetupDlg::kPageTemplateId, m_pTabs);
    m_pWallPage->CreatePage(m_pTabs);
    m_pHouseFixingPage->CreatePage(m_pTabs);
    m_pTextPage->SetPageMode(0);
    m_pTextPage->CreateEmbedded(m_pTabs);
    m_pImagePage->CreatePage(CImageSetupPage::kEmbeddedTemplateId, m_pTabs);
    if (CPlotApp* app = GetPlotApp())
        m_pImagePage->SetProgramFolder(app->GetProgramFolder());
    m_pApplyPage->CreatePage(m_pTabs);

    m_pTabs->addTab(m_pRoomPage, QStringLiteral("部屋"));
    m_pTabs->addTab(m_pWallPage, QStringLiteral("　壁　"));
    m_pTabs->addTab(m_pHouseFixingPage, QStringLiteral("住宅設備"));
    m_pTabs->addTab(m_pTextPage, QStringLiteral("文字"));
    m_pTabs->addTab(m_pImagePage, QStringLiteral("画像"));
    m_pTabs->addTab(m_pApplyPage, QStringLiteral("初期値適用項目"));
    m_pTabs->setCurrentIndex(0);
}

void CInitialDlgSheet::loadPages(const CEnvData& source)
{
    m_pRoomPage->ReloadFrom(source);
    m_pWallPage->LoadSettings(source);
    m_pWallPage->InitDialog();
    m_pWallPage->UpdateControls();
    m_pHouseFixingPage->LoadSettings(source);
    m_pHouseFixingPage->InitDialog();
    m_pHouseFixingPage->ShowSettings(source);
    m_pTextPage->LoadFromSettings(source, m_pTransform);
    m_pTextPage->InitDialog();
    m_pTextPage->Refresh();
    m_pImagePage->LoadSettings(ImageSettings::FromEnv(source));
    m_pImagePage->InitDialog();
    m_pImagePage->ShowSettings();
    m_pApplyPage->LoadFlags(source);
    m_pApplyPage->InitDialog();
}

void CInitialDlgSheet::storePages(CEnvData& target, bool withFlags) const
{
    m_pRoomPage->StoreRoomTypes(target.RoomTypes);
    m_pWallPage->StoreSettings(target);
    m_pHouseFixingPage->StoreSettings(target);
    std::string text;
    m_pTextPage->GetText(text, target.TextFont);
    target.TextVertical = m_pTextPage->GetVertical();
    m_pImagePage->SaveControls();
    m_pImagePage->Settings().StoreInto(target);
    if (withFlags)
        m_pApplyPage->StoreFlags(target);
}

std::string CInitialDlgSheet::startingPath() const
{
    if (!m_pSettings->InitialFilePath.empty())
        return m_pSettings->InitialFilePath;
    CPlotApp* app = GetPlotApp();
    return CEnvData::InitialFilePathIn(app ? app->GetWorkPath() : std::string(), {});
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
    storePages(*m_pBuffer, false);
    ReadInitialFileGroups(*m_pBuffer, path);
    m_pBuffer->InitialFilePath = path;
    loadPages(*m_pBuffer);
    showPath(path);
}

void CInitialDlgSheet::OnRegisterInitialFile()
{
    if (!m_pBuffer || !textPageHoldsGoodValues())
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
    storePages(*m_pBuffer, true);
    if (!WriteInitialFile(*m_pBuffer, path)) {
        KvMessageBox(InitialFileNames::kWriteFailed, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_pBuffer->InitialFilePath = path;
    showPath(path);
}

bool CInitialDlgSheet::textPageHoldsGoodValues()
{
    if (m_pTextPage->CheckEntries())
        return true;
    m_pTabs->setCurrentWidget(m_pTextPage);
    return false;
}

void CInitialDlgSheet::accept()
{
    if (!textPageHoldsGoodValues())
        return;
    if (m_pSettings && m_pBuffer) {
        storePages(*m_pSettings, true);
        m_pSettings->InitialFilePath = m_pBuffer->InitialFilePath;
        // The next start reads this file over the stored settings: without the
        // write the edits would be gone after a restart.
        if (!WriteInitialFile(*m_pSettings, m_pSettings->InitialFilePath))
            KvMessageBox(InitialFileNames::kWriteFailed, MB_OK | MB_ICONEXCLAMATION);
    }
    CActDialog::accept();
}
