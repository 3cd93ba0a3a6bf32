/*
 * Finds the path of the initial-settings file in use and writes the settings there, with the path
 * from the first function feeding the second.
 */
#include "CurrentInitialFile.h"

#include "CEnvData.h"
#include "CPlotApp.h"
#include "InitialFile.h"
#include "InitialFileNames.h"
#include "MessageBox.h"

std::string CurrentInitialFilePath(const CEnvData& settings)
{
    if (!settings.InitialFilePath.empty())
        return settings.InitialFilePath;
    CPlotApp* app = GetPlotApp();
    return CEnvData::InitialFilePathIn(app ? app->GetWorkPath() : std::string(), {});
}

bool WriteCurrentInitialFile(CEnvData& settings)
{
    // Set before the write, so the settings keep this path even when writing fails.
    settings.InitialFilePath = CurrentInitialFilePath(settings);
    if (WriteInitialFile(settings, settings.InitialFilePath))
        return true;
    KvMessageBox(InitialFileNames::WriteFailedMessage(settings.InitialFilePath), MB_OK | MB_ICONEXCLAMATION);
    return false;
}
