#pragma once

#include "CActProc.h"

// "初期値の外部保存": writes the current settings, every group, to an
// initial-settings file the user chooses. The current file stays current.
class CInitWriteProc : public CActProc {
    KV_DECLARE_DYNCREATE(CInitWriteProc)

public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;
};
