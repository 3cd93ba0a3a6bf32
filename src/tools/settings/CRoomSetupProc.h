#pragma once

#include "CSettingsPageProc.h"

// "部屋設定": the room types of the current settings.
class CRoomSetupProc : public CSettingsPageProc {
    KV_DECLARE_DYNCREATE(CRoomSetupProc)

protected:
    IToolDialogs::SettingsPage Page() const override { return IToolDialogs::SettingsPage::Room; }
};
