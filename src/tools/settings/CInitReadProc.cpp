/*
 * Imports a settings file into the settings folder and makes it the current one. importFile checks
 * the chosen file, lets settleTarget resolve a clash of names, writes the bytes already read, and
 * only then reads the copy into the settings. Leaving at an earlier point keeps the settings as
 * they were.
 */
#include "CInitReadProc.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "CEnvData.h"
#include "CPlotApp.h"
#include "FileSizeLimits.h"
#include "IToolDialogs.h"
#include "InitialFile.h"
#include "InitialFileNames.h"
#include "MessageBox.h"
#include "ToolMessages.h"

namespace fs = std::filesystem;

KV_IMPLEMENT_DYNCREATE(CInitReadProc, CActProc)

int CInitReadProc::Process(IToolView*, unsigned message, unsigned, const CVector2F&)
{
    if (message != ToolEvent::Start)
        return GetStep();
    ResetStep();
    CPlotApp* app = GetPlotApp();
    if (IToolDialogs* dialogs = GetToolDialogs(); app && dialogs)
        importFile(app->GetEnvData(), *dialogs);
    return kEnd;
}

std::string CInitReadProc::GetPrompt(int)
{
    return "必要な項目を設定してください。";
}

void CInitReadProc::importFile(CEnvData& settings, IToolDialogs& dialogs)
{
    const std::string current = settings.InitialFilePath;
    std::string chosen;
    if (!dialogs.ChooseInitialFile(false, "", InitialFileNames::FolderOf(current), chosen))
        return;
    if (chosen == current) {
        KvMessageBox(kSameFileMessage, MB_OK);
        return;
    }
    // A wrong file is refused before anything in the settings folder changes.
    BoundedFile::Reading reading = BoundedFile::Read(chosen, kMaxSettingsFileBytes);
    const std::string refusal = BoundedFile::RefusalMessage(chosen, reading, kMaxSettingsFileBytes);
    if (!refusal.empty()) {
        KvMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The bounded read comes before the check of the contents, so an oversized file is refused
    // before IsInitialFile opens it.
    if (!reading.ok() || !IsInitialFile(chosen)) {
        KvMessageBox(kNotInitialFileMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string& bytes = reading.bytes;
    const std::optional<fs::path> target =
        settleTarget(fs::path(InitialFileNames::FolderOf(current)) / fs::path(chosen).filename(), dialogs);
    if (!target)
        return;
    // A failed write returns before the settings are touched, so the old file stays current.
    if (!AtomicFile::Write(*target, bytes)) {
        KvMessageBox(InitialFileNames::kWriteFailed, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ReadInitialFileGroups(settings, target->string());
    settings.InitialFilePath = target->string();
}

std::optional<fs::path> CInitReadProc::settleTarget(fs::path target, IToolDialogs& dialogs)
{
    std::error_code error;
    while (fs::exists(target, error)) {
        // Answer 0 overwrites, 1 asks for a new name, and others cancel.
        const int answer = dialogs.RunFileConfirmDialog();
        if (answer == 0)
            break;
        std::string newName;
        if (answer != 1 || !dialogs.RunFileRenameDialog(target.stem().string(), "", newName))
            return std::nullopt;
        if (!InitialFileNames::IsPlainTitle(newName))
            continue; // the dialog refuses such names; never leave the folder
        // The folder and extension are kept: "a.ini" renamed to "b" becomes "b.ini". The loop then
        // tests the new name for a clash too.
        target = target.parent_path() / (newName + target.extension().string());
    }
    return target;
}
