#pragma once

#include "CActDialog.h"
#include "IDrawLineDlg.h"
#include "LineStyleValues.h"

class CLineArrowPage;
class CLineColorPage;
class CLineTypePage;
class QTabWidget;

// Edits the style of drawn lines, polylines and arcs on three pages: line
// type and width with "壁優先", the end marks, and the colour.
class CDrawLineDlg : public CActDialog, public IDrawLineDlg {
    Q_OBJECT

public:
    static constexpr int kTabId = 1723;

    explicit CDrawLineDlg(CActProc* proc = nullptr);

    void SetMode(int mode) override { m_nCaptionMode = mode; }
    void SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour, int lineKind,
                      int wallFirst) override;
    void GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind, COLORREF& colour,
                      int& wallFirst) const override;
    void SetFlags(int flag1, int flag2) override;
    void GetFlags(int& flag1, int& flag2) const override;

    CLineTypePage& TypePage() { return *m_pTypePage; }
    CLineArrowPage& ArrowPage() { return *m_pArrowPage; }
    CLineColorPage& ColorPage() { return *m_pColorPage; }

    // OK: every page gives its values, then the dialog closes.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    LineStyleValues m_style;
    int m_nCaptionMode = 0;
    QTabWidget* m_pTabs;
    CLineTypePage* m_pTypePage;
    CLineArrowPage* m_pArrowPage;
    CLineColorPage* m_pColorPage;
};
