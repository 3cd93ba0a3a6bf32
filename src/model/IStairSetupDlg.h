#pragma once

#include "CFontData.h"
#include "CPropertyDlg.h"

#include <string>

// The stair settings dialog as a stair sees it: the stair fills it to edit
// its drawing options and reads the answers back. The dialog layer derives
// the real dialog from it.
class IStairSetupDlg : public CPropertyDlg {
public:
    static constexpr int kTemplateId = 595;
    // The mode that captions the dialog as the properties of one stair.
    static constexpr int kPropertyMode = 1;

    int GetTemplateId() const override { return kTemplateId; }

    virtual void SetMode(int mode) = 0;
    // The texts and the font are kept as copies.
    virtual void SetUpText(const std::string& text) = 0;
    virtual std::string GetUpText() const = 0;
    virtual void SetDownText(const std::string& text) = 0;
    virtual std::string GetDownText() const = 0;
    virtual void SetFont(CFontData font) = 0;
    virtual CFontData GetFont() const = 0;

    // The plain values, read and written directly.
    double m_dWidth = 0.0;
    int m_nArrowShown = 0;
    int m_nStartWinder = 0;
    int m_nEndWinder = 0;
    int m_nStartText = 0;
    int m_nEndText = 0;
    double m_dTextOffset = 0.0;
    int m_nFill = 0;
    int m_nFillColor = 0xFFFFFF;
    int m_nArrowEnd = 1;
};
