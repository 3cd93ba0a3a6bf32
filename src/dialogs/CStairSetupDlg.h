#pragma once

#include "CActDialog.h"
#include "IStairSetupDlg.h"

class CStairPage;
class CStairTextPage;
struct StairPageValues;
class QPushButton;
class QTabWidget;

// Edits the settings of polygon stairs on two pages, "一般" and "文字":
// captioned "階段設定" for the settings every new stair takes, with buttons
// that register the values as the defaults and call them back; captioned
// "階段プロパティ" for one stair, whose width it then cannot change.
class CStairSetupDlg : public CActDialog, public IStairSetupDlg {
    Q_OBJECT

public:
    static constexpr int kRegisterDefaultsId = 1323;
    static constexpr int kTabId = 1724;
    static constexpr int kLoadDefaultsId = 1942;

    explicit CStairSetupDlg(CActProc* proc = nullptr);
    ~CStairSetupDlg() override;

    void SetMode(int mode) override { m_bProperty = mode == kPropertyMode; }
    bool IsPropertyMode() const { return m_bProperty; }
    void SetUpText(const std::string& text) override { m_strUpText = text; }
    std::string GetUpText() const override { return m_strUpText; }
    void SetDownText(const std::string& text) override { m_strDownText = text; }
    std::string GetDownText() const override { return m_strDownText; }
    void SetFont(CFontData font) override { m_font = font; }
    CFontData GetFont() const override { return m_font; }
    void SetViewTransform(CViewTransform* transform) override;

    CStairPage& StairPage() { return *m_pStairPage; }
    CStairTextPage& TextPage() { return *m_pTextPage; }

    // "初期値呼出(&G)": the current settings' stair values into the dialog and both pages.
    virtual void LoadDefaults();
    // "初期値登録(&S)": the pages' values into the dialog and the current settings.
    virtual void RegisterDefaults();

    // OK: both pages give their values, then the dialog closes.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QWidget* createButtons();
    StairPageValues pageValues() const;
    void takePageValues();
    void showValues();

    std::string m_strUpText;
    std::string m_strDownText;
    CFontData m_font;
    bool m_bProperty = false;
    QTabWidget* m_pTabs;
    CStairPage* m_pStairPage;
    CStairTextPage* m_pTextPage;
    QPushButton* m_pRegisterButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
};
