#include "CPlotApp.h"

#include "CCellLib.h"
#include "CDesignConditionList.h"
#include "CLibrarySet.h"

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
    g_currentApp = this;
}

CPlotApp::~CPlotApp()
{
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
