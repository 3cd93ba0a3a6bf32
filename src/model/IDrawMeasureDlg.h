#pragma once

#include "CFontData.h"
#include "ILineStyleDlg.h"

#include <string>

// The dimension's settings dialog: its lengths, pen, font, display flags and
// texts. It has no window, so it never runs to OK.
class IDrawMeasureDlg : public ILineStyleDlg {
public:
    static constexpr int kTemplateId = 367;

    int GetTemplateId() const override { return kTemplateId; }

    // orientation is handed in only.
    virtual void SetValues(int orientation, double headLength, double footLength, double overallOffset,
                           int overallFlag) = 0;
    virtual void GetValues(double& headLength, double& footLength, double& overallOffset,
                           int& overallFlag) const = 0;
    virtual void SetFont(const CFontData& font) = 0;
    virtual CFontData GetFont() const = 0;
    // Appends one of the dimension's texts.
    virtual void AddText(const std::string& text) = 0;
    // The text at the index; empty past the end.
    virtual std::string GetText(int index) const = 0;
};
