#pragma once

#include "CFontData.h"
#include "CPropertyDlg.h"

#include <array>
#include <string>

// The text settings dialog as a text sees it: the text and its font, the two
// display flags and the vertical-writing choice.
class IDrawTextDlg : public CPropertyDlg {
public:
    static constexpr int kTemplateId = 366;
    // Captions: 1 the text tool's "文字入力", 2 a text's "文字プロパティ".
    static constexpr int kInputCaption = 1;
    static constexpr int kPropertyCaption = 2;

    int GetTemplateId() const override { return kTemplateId; }

    virtual void SetText(const std::string& text, const CFontData& font) = 0;
    virtual void GetText(std::string& text, CFontData& font) const = 0;
    // The story-display and plan-display flags, handed back as they came.
    virtual void SetMode(int storyDisplay, int planDisplay) = 0;
    virtual void GetMode(int& storyDisplay, int& planDisplay) const = 0;

    // The form the dialog takes: both 0 after construction; a text's property
    // dialog has input mode 1 and caption mode 2.
    int m_nInputMode = 0;
    int m_nCaptionMode = 0;
    int m_nVertical = 0;
    // The stock texts the text tool offers; after OK the list as the dialog
    // left it (a new text joins it).
    std::array<std::string, 12> m_stockTexts{};
};
