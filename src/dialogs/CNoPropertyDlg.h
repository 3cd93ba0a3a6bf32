#pragma once

#include "CActDialog.h"
#include "CPropertyDlg.h"

// Tells that the part has no properties. It has only a Cancel button, so its
// run always ends cancelled and nothing is applied.
class CNoPropertyDlg : public CActDialog, public CPropertyDlg {
    Q_OBJECT

public:
    explicit CNoPropertyDlg(IToolView* view = nullptr);
    int GetTemplateId() const override { return kNoPropertyTemplate; }
};
