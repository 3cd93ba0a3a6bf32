#pragma once

#include "CAccessoryDlgBase.h"

// The property dialog of a door or window ("建具プロパティ").
class CFittingPropertyDlg : public CAccessoryDlgBase {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 212;

    explicit CFittingPropertyDlg(QWidget* parent = nullptr);
    // Part code, width, height, depth, placement height and name.
    bool ApplyToElement(CArchiBaseAccessory* element) override;
};
