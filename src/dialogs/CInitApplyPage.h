#pragma once

#include "CSheetPage.h"

#include <array>

class CEnvData;
class QCheckBox;

// The "初期値適用項目" page of the initial-settings sheet: which groups
// "初期値の適用" changes in the drawing, one check box per apply flag.
class CInitApplyPage : public CSheetPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 823;
    // The check boxes of the flags R1-R11, W1-W3, F1-F4, D1-D5, in that order.
    static const std::array<int, 23> kCheckIds;

    explicit CInitApplyPage(QWidget* parent = nullptr);

    // The holder's flags into the page and its check boxes.
    void LoadFlags(const CEnvData& settings);
    // The check boxes into the page and the holder.
    void StoreFlags(CEnvData& settings);

    std::array<int, 23> Flags{};

protected:
    void OnInitDialog() override;

private:
    std::array<QCheckBox*, 23> m_checks{};
};
