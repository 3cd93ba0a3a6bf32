#pragma once

#include "CActDialog.h"
#include "CTextPropPage.h"
#include "IDrawTextDlg.h"

class QTabWidget;

// Edits a text and its font on its one page. The text tool opens it to enter
// a new text ("文字入力"), a text element to edit itself ("文字プロパティ").
class CDrawTextDlg : public CActDialog, public IDrawTextDlg {
    Q_OBJECT

public:
    static constexpr int kTabId = 1724;

    explicit CDrawTextDlg(CActProc* proc = nullptr);

    void SetViewTransform(CViewTransform* transform) override { m_pTransform = transform; }
    void SetText(const std::string& text, const CFontData& font) override;
    void GetText(std::string& text, CFontData& font) const override;
    void SetMode(int flag1, int flag2) override;
    void GetMode(int& flag1, int& flag2) const override;
    void SetTemplates(const CTextPropPage::Templates& templates) { m_stockTexts = templates; }
    const CTextPropPage::Templates& GetTemplates() const { return m_stockTexts; }

    CTextPropPage& Page() { return *m_pPage; }

    // OK: the page collects, the dialog takes its values and closes.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    std::string m_strText;
    CFontData m_font;
    int m_nFlag1 = 0;
    int m_nFlag2 = 0;
    CViewTransform* m_pTransform = nullptr;
    QTabWidget* m_pTabs;
    CTextPropPage* m_pPage;
};
