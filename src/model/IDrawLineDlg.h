#pragma once

#include "ILineStyleDlg.h"

// The line settings dialog, which lines and arcs open to edit their style.
class IDrawLineDlg : public ILineStyleDlg {
public:
    static constexpr int kTemplateId = 362;

    int GetTemplateId() const override { return kTemplateId; }
};
