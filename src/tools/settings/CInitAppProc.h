#pragma once

#include "CActProc.h"

class CEnvData;

// "初期値の適用": re-reads the current initial-settings file group by group,
// as the apply flags select, and changes the open drawing to match on every
// story (room colours and name fonts, flooring, wall colour and thickness,
// fitting and fixture colour and style, text fonts) as one undo step.
class CInitAppProc : public CActProc {
    KV_DECLARE_DYNCREATE(CInitAppProc)

public:
    static constexpr const char* kStepName = "初期値の適用";
    static constexpr const char* kNoFileMessage = "初期値ファイルがありません。インストール時の初期値で起動します。";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

    // Changes the view's drawing from the current settings, as their flags say.
    void ApplyToDrawing(IToolView* view);

private:
    // Reads the current file; without one, the built-in settings are used
    // (the stored settings stay untouched).
    static void rereadCurrentFile(CEnvData& settings);
};
