#pragma once

#include "CSettingsPageProc.h"

// "壁設定": the colour, shade and thickness of new walls.
class CMaisokuSetupProc : public CSettingsPageProc {
    KV_DECLARE_DYNCREATE(CMaisokuSetupProc)

protected:
    IToolDialogs::SettingsPage Page() const override { return IToolDialogs::SettingsPage::Wall; }
};
