#include "CProgramShell.h"

#include "CAboutDlg.h"
#include "CAppFileCommands.h"
#include "CChildFrame.h"
#include "CEntryConfirmDlg.h"
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CPropertyListDlg.h"
#include "CShellRegistration.h"
#include "CSplashWnd.h"
#include "DesktopViewer.h"
#include "FrameResources.h"
#include "IToolCommandUi.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrinter>
#include <QShortcut>
#include <QThread>
#include <QTranslator>

#include <memory>
#include <string>

namespace {

// The document template's string: names, filter and file type.
constexpr unsigned kDocumentStringId = 129;
constexpr const char* kNoPrinterMessage = "印刷できるプリンタが見つかりません。";

} // namespace

CProgramShell::CProgramShell(CPlotApp& app) : m_app(app) {}

CProgramShell::~CProgramShell()
{
    if (m_manualLookup)
        m_manualLookup->wait();
    m_app.SetActivePlanSource(nullptr);
}

// The frame reads the restricted mode from the application while it is made.
bool CProgramShell::CreateMainWindow(bool /*restricted*/)
{
    m_mainFrame = std::make_unique<CMainFrame>(m_app);
    m_fileCommands = std::make_unique<CAppFileCommands>(
        m_app, [this] { return NewDocument(); },
        [this](const std::string& path) { return OpenDocument(path); });
    m_mainFrame->SetAppCommandHandler(
        [this](int commandId) {
            if (commandId == FrameResources::Id::AppAbout) {
                CAboutDlg(m_mainFrame.get()).DoModal();
                return true;
            }
            // A drawing's window opens the manual through its tool; without one the frame does.
            if (commandId == FrameResources::Id::Manual) {
                m_app.Help().OpenManual();
                return true;
            }
            return m_fileCommands->OnCommand(commandId, m_mainFrame.get());
        },
        [this](IToolCommandUi& command) {
            if (command.GetId() == static_cast<unsigned>(FrameResources::Id::AppAbout)) {
                command.Enable(true);
                return true;
            }
            if (command.GetId() == static_cast<unsigned>(FrameResources::Id::Manual)) {
                command.Enable(m_app.Help().HasManualCommand());
                return true;
            }
            return m_fileCommands->OnUpdateCommand(command);
        });
    m_fileCommands->SetLinkedDocumentAccess(
        [this]() -> CPlotDoc* {
            CChildFrame* child = m_mainFrame->ActiveChildFrame();
            return child ? child->GetDocument() : nullptr;
        },
        [this](CPlotDoc& document) { m_mainFrame->CloseDocumentWindow(document); });
    // The view option lives in the plan of the active view while the window exists.
    m_app.SetActivePlanSource([frame = m_mainFrame.get()]() -> CPlan* {
        CPlotView* view = frame->ActivePlotView();
        return view ? view->GetPlan() : nullptr;
    });
    m_mainFrame->SetRecentFileOpener([this](const std::string& path) { return OpenDocument(path); });
    m_mainFrame->SetPropertyListDialog([](CPlotView& view) { return CPropertyListDlg::RunOn(view); });
    m_mainFrame->SetEntryConfirmation([this] {
        CEntryConfirmDlg dialog(m_mainFrame.get());
        return dialog.DoModal();
    });
    return true;
}

bool CProgramShell::OpenDocument(const std::string& path)
{
    return openDocument(path) != nullptr;
}

CPlotDoc* CProgramShell::openDocument(const std::string& path)
{
    // A drawing is open once: a second copy could save over the changes of the first.
    if (CPlotDoc* open = m_mainFrame->FindOpenDocument(path)) {
        m_mainFrame->ShowDocumentWindow(*open);
        return open;
    }
    // The drawing joins the frame only once it has been read: a damaged file
    // leaves no empty window behind.
    auto document = std::make_unique<CPlotDoc>();
    document->SetHost(m_mainFrame.get());
    if (!document->OnOpenDocument(path))
        return nullptr;
    CPlotDoc& added = m_mainFrame->AddDocument(std::move(document));
    m_mainFrame->OpenDocumentWindow(added);
    return &added;
}

void CProgramShell::OpenHandedOver(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        openDocument(path);
    m_mainFrame->ComeForward();
}

bool CProgramShell::NewDocument()
{
    auto document = std::make_unique<CPlotDoc>();
    document->SetHost(m_mainFrame.get());
    // New drawings are numbered as the program counts them: 無題1, 無題2 ...
    document->SetTitle("無題" + std::to_string(++m_untitledCount));
    if (!document->OnNewDocument())
        return false;
    m_mainFrame->OpenDocumentWindow(m_mainFrame->AddDocument(std::move(document)));
    return true;
}

bool CProgramShell::PrintDocument(const std::string& path, const std::string& printerName)
{
    CPlotDoc* document = openDocument(path);
    if (!document)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.empty())
        printer.setPrinterName(QString::fromStdString(printerName));
    return PrintOn(*document, printer);
}

bool CProgramShell::PrintOn(CPlotDoc& document, QPrinter& printer)
{
    auto* view = dynamic_cast<CPlotView*>(document.GetFirstPlotView());
    // A printer that cannot start a page is as good as none: say so, and the
    // exit status reports the failure.
    if (!view || !printer.isValid() || !view->Print(printer)) {
        KvMessageBox(kNoPrinterMessage, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CProgramShell::InstallQtTranslation(QTranslator& translator)
{
    if (!translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

void CProgramShell::RegisterShellFileTypes()
{
    CShellRegistration registration({CShellRegistration::DataHome(),
                                     QCoreApplication::applicationFilePath().toStdString(),
                                     m_app.GetProgramFolder() + CShellRegistration::kIconName + ".svg"},
                                    DesktopViewer::Run);
    registration.RegisterShellFileTypes(StringTable::Load(kDocumentStringId));
}

void CProgramShell::RestrictMenus()
{
    m_mainFrame->RestrictMenus();
}

void CProgramShell::ShowMainWindow(bool maximised)
{
    if (maximised)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->show();
    CSplashWnd::ShowSplashScreen(m_mainFrame.get());
    findManualApart();
    // F1 asks for help; without a manual nothing happens.
    auto* help = new QShortcut(QKeySequence::HelpContents, m_mainFrame.get());
    QObject::connect(help, &QShortcut::activated, [this] { m_app.Help().WinHelp(0, CAppHelp::kHelpFinder); });
    m_mainFrame->activateWindow();
    m_mainFrame->setFocus();
}

// The manual is offered only when it exists and the desktop has a viewer for
// it. Asking the desktop runs xdg-mime, which can take seconds: the window
// does not wait for it, and the help menu gains the manual once it is known.
void CProgramShell::findManualApart()
{
    auto found = std::make_shared<CAppHelp>();
    m_manualLookup.reset(QThread::create([found, folder = m_app.GetProgramFolder()] {
        found->SetUp(folder, DesktopViewer::FindFor, DesktopViewer::StartDetached);
    }));
    QObject::connect(m_manualLookup.get(), &QThread::finished, m_mainFrame.get(), [this, found] {
        m_app.Help() = *found;
        if (m_app.Help().HasManualCommand())
            m_mainFrame->OfferManual();
    });
    m_manualLookup->start();
}

void CProgramShell::StartBatch(int, const std::string&, const std::string&)
{
    // Batch runs take the windowless path of main().
}

void CProgramShell::AddLinkCommand()
{
    m_mainFrame->AddLinkCommand();
}

void CProgramShell::OnLinkRead()
{
    for (CPlotDoc* document : m_mainFrame->GetOpenDocuments())
        document->TakeLink(m_app.Link());
}
