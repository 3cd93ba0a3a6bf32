#pragma once

#include "CActProc.h"

// "作図設定": opens the sheet over the current settings, with the second
// settings holder as its file buffer.
class CInitialDataSetProc : public CActProc {
    KV_DECLARE_DYNCREATE(CInitialDataSetProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
};
