#pragma once

#include "CActProc.h"
#include "InitialFileNames.h"

#include <filesystem>
#include <optional>

class CEnvData;
class IToolDialogs;

// "初期値の外部呼出": copies an initial-settings file the user chooses into
// the settings folder, reads it into the current settings and makes it the
// current file. A file of the same name there is overwritten or the copy
// renamed, as the user answers.
class CInitReadProc : public CActProc {
    KV_DECLARE_DYNCREATE(CInitReadProc)

public:
    static constexpr const char* kSameFileMessage =
        "指定ファイルと適用ファイルが同じです。\n処理を行いません。";
    static constexpr const char* kNotInitialFileMessage = InitialFileNames::kNotInitialFile;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

private:
    void importFile(CEnvData& settings, IToolDialogs& dialogs);
    // The place in the settings folder once the user settled a clash of
    // names; nothing when the user cancelled.
    static std::optional<std::filesystem::path> settleTarget(std::filesystem::path target,
                                                             IToolDialogs& dialogs);
};
