#pragma once

#include "CSettingsPageProc.h"

// "文字設定": the font of new texts.
class CTextSetupProc : public CSettingsPageProc {
    KV_DECLARE_DYNCREATE(CTextSetupProc)

protected:
    IToolDialogs::SettingsPage Page() const override { return IToolDialogs::SettingsPage::Text; }
};
