#pragma once

#include "CSettingsPageProc.h"

// "住宅設備設定": the colour and style of new fittings and fixtures.
class CHouseFixingSetupProc : public CSettingsPageProc {
    KV_DECLARE_DYNCREATE(CHouseFixingSetupProc)

protected:
    IToolDialogs::SettingsPage Page() const override { return IToolDialogs::SettingsPage::HouseFixing; }
};
