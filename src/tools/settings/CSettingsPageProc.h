#pragma once

#include "CActProc.h"
#include "IToolDialogs.h"

// The base of the commands that show one page of "作図設定" on its own, over
// the current settings, under the command's caption. OK stores and writes
// them as the sheet does; Cancel changes nothing. The command ends at once.
class CSettingsPageProc : public CActProc {
public:
    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    std::string GetPrompt(int step) override;

protected:
    virtual IToolDialogs::SettingsPage Page() const = 0;
};
