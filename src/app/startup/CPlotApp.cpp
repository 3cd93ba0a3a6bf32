/*
 * Keeps the pointer to the current application object, the shared working values, and the printer
 * that print dialogs start from. The printer is the pair m_devNames and m_devMode: offerPrinter
 * fills it from the default source when no names are stored and hands it to the dialog, and
 * DoPrintDialog takes the dialog's blocks back. The outside sources are callbacks that may not be
 * installed, so each is tested before it is called.
 */
#include "CPlotApp.h"

#include "CCellLib.h"
#include "CDesignConditionList.h"
#include "CLibrarySet.h"
#include "CPlan.h"
#include "IPrintDialog.h"
#include "MessageBox.h"
#include "PrinterDevMode.h"

namespace {
CPlotApp* g_currentApp = nullptr;

int WidthOrDefault(int width)
{
    return width > 0 ? width : 50;
}
} // namespace

CPlotApp* GetPlotApp()
{
    return g_currentApp;
}

CPlotApp::CPlotApp(Folders folders, CRegistryStore* store)
    : m_folders(std::move(folders)), m_pStore(store), m_profile("Venmaro", "Kalvento3", store),
      m_pEnvData(std::make_unique<CEnvData>(*this)), m_pEnvBuffer(std::make_unique<CEnvData>(*this)),
      m_pCopyGroup(std::make_unique<CArchiBaseEx>()), m_pLibrarySet(std::make_unique<CLibrarySet>()),
      m_pCellLib(std::make_unique<CCellLib>()), m_pDesignConditions(std::make_unique<CDesignConditionList>())
{
    // Set after the member initialisers, so GetPlotApp does not yet return this object while the
    // two settings holders are being built.
    g_currentApp = this;
}

CPlotApp::~CPlotApp()
{
    // A later object may have taken over the pointer, and then it must stay.
    if (g_currentApp == this)
        g_currentApp = nullptr;
}

void CPlotApp::SetWallThicknessDefaults(int right, int left)
{
    m_wallThickRight = right;
    m_wallThickLeft = left;
}

void CPlotApp::SetShapeWidthDefaults(int right, int left)
{
    m_drawWidthRight = WidthOrDefault(right);
    m_drawWidthLeft = WidthOrDefault(left);
}

std::optional<std::vector<uint8_t>> CPlotApp::OpenPrinterDevMode(const std::string& device)
{
    if (!m_openDevMode)
        return std::nullopt;
    return m_openDevMode(device);
}

bool CPlotApp::ChooseLibraryFolder(std::string& folder)
{
    return m_chooseFolder && m_chooseFolder(folder);
}

// --- view option ---

void CPlotApp::SetViewOption(int option)
{
    m_viewOption = option;
    if (CPlan* plan = m_activePlan ? m_activePlan() : nullptr)
        plan->m_RenderData.Compass = option;
}

int CPlotApp::GetViewOption() const
{
    // After SetViewOption(2) with a source that returns null, this gives 0 although m_viewOption
    // holds 2.
    if (!m_activePlan)
        return m_viewOption;
    CPlan* plan = m_activePlan();
    return plan ? plan->m_RenderData.Compass : 0;
}

// --- printer ---

void CPlotApp::refreshPrinterSelection()
{
    // A source that fails may have filled one block already, so both are emptied again.
    if (m_devNames.empty() && m_defaultPrinter && !m_defaultPrinter(m_devNames, m_devMode)) {
        m_devNames.clear();
        m_devMode.clear();
    }
}

void CPlotApp::offerPrinter(IPrintDialog& dialog)
{
    refreshPrinterSelection();
    dialog.SetPrinter(m_devNames, m_devMode);
    dialog.SetCollate(!m_devMode.empty() &&
                      PrinterDevMode::Get(m_devMode, PrinterDevMode::kCollate) == PrinterDevMode::kCollateOn);
}

int CPlotApp::DoPrintDialog(IPrintDialog& dialog)
{
    offerPrinter(dialog);
    int result = dialog.DoModal();
    bool defaultOffered = false;
    // With a stored printer that is gone, the first pass offers the default and runs the dialog
    // again; if that fails too, the second pass shows the message and returns, leaving the blocks
    // last offered in place.
    while (result != IDOK && result != IDCANCEL) {
        const IPrintDialog::Error error = dialog.GetError();
        const bool printerGone =
            error == IPrintDialog::Error::PrinterMismatch || error == IPrintDialog::Error::PrinterNotFound;
        // The default printer is offered once: one that fails too is an error, not a loop.
        if (!printerGone || defaultOffered) {
            KvMessageBox(kPrintDialogError, MB_OK);
            return result;
        }
        // Empty names are what make refreshPrinterSelection ask for the default printer.
        m_devNames.clear();
        m_devMode.clear();
        offerPrinter(dialog);
        defaultOffered = true;
        result = dialog.DoModal();
    }
    // Reached for IDCANCEL as well as IDOK, so the dialog's printer is taken over in both cases.
    m_devNames = dialog.GetDevNames();
    m_devMode = dialog.GetDevMode();
    if (!m_devMode.empty())
        PrinterDevMode::Set(m_devMode, PrinterDevMode::kCollate, dialog.GetCollate() ? PrinterDevMode::kCollateOn : 0);
    return result;
}

void CPlotApp::OnFilePrintSetup(IPrintDialog& setupDialog)
{
    DoPrintDialog(setupDialog);
    GetEnvData().SavePrinter(*this);
}
