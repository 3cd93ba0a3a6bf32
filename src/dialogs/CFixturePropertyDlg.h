#pragma once

#include "CAccessoryDlgBase.h"

// The property dialog of a catalogue fixture ("備品プロパティ"), with its angle.
class CFixturePropertyDlg : public CAccessoryDlgBase {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 220;

    explicit CFixturePropertyDlg(QWidget* parent = nullptr);
    // Height, depth, width, placement height, angle, part code and name.
    bool ApplyToElement(CArchiBaseAccessory* element) override;
};
