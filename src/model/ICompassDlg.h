#pragma once

#include "CPropertyDlg.h"

class CArchiCompass;

// The compass settings dialog as a compass sees it. The dialog layer derives
// the real dialog from it.
class ICompassDlg : public CPropertyDlg {
public:
    static constexpr int kTemplateId = 589;

    int GetTemplateId() const override { return kTemplateId; }

    // Copies the compass's values into the dialog; nothing for null.
    virtual void LoadFromCompass(CArchiCompass* compass) = 0;
    // Writes the dialog's values into the compass and, when the dialog works
    // for a view, the north direction into the plan and every compass of it.
    virtual void ApplyToCompass(CArchiCompass* compass) = 0;
};
