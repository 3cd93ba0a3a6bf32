/*
 * Saves the current settings to a file the user chooses. The dialog starts in the current file's
 * folder, and a failed write is reported with the chosen path.
 */
#include "CInitWriteProc.h"

#include "CEnvData.h"
#include "CPlotApp.h"
#include "IToolDialogs.h"
#include "InitialFile.h"
#include "InitialFileNames.h"
#include "MessageBox.h"
#include "ToolMessages.h"

KV_IMPLEMENT_DYNCREATE(CInitWriteProc, CActProc)

int CInitWriteProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return GetStep();
    ResetStep();
    CPlotApp* app = GetPlotApp();
    IToolDialogs* dialogs = GetToolDialogs();
    std::string path;
    // The order matters: app and dialogs are tested before either is used to build the dialog's
    // arguments.
    if (!app || !dialogs ||
        !dialogs->ChooseInitialFile(true, "Kalvento", InitialFileNames::FolderOf(app->GetEnvData().InitialFilePath),
                                    path))
        return kEnd;
    if (!WriteInitialFile(app->GetEnvData(), path))
        KvMessageBox(InitialFileNames::WriteFailedMessage(path), MB_OK | MB_ICONEXCLAMATION);
    return kEnd;
}

std::string CInitWriteProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}
