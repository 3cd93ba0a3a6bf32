#pragma once

#include "CSettingsPageProc.h"

// "画像設定": the settings of image exports.
class CImageSetupProc : public CSettingsPageProc {
    KV_DECLARE_DYNCREATE(CImageSetupProc)

protected:
    IToolDialogs::SettingsPage Page() const override { return IToolDialogs::SettingsPage::Image; }
};
