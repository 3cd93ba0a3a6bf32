#pragma once

#include "CActDialog.h"
#include "IDrawMeasureDlg.h"
#include "LineStyleValues.h"

#include <string>
#include <vector>

// The dimension's settings dialog. The program has no window for it: its run
// fails at once, so a dimension is never changed through it. It keeps what
// the dimension hands it and gives it back.
class CDrawMeasureDlg : public CActDialog, public IDrawMeasureDlg {
    Q_OBJECT

public:
    explicit CDrawMeasureDlg(CActProc* proc = nullptr);

    void SetMode(int mode) override { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour, int lineKind,
                      int wallFirst) override;
    void GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind, COLORREF& colour,
                      int& wallFirst) const override;
    void SetFlags(int flag1, int flag2) override;
    void GetFlags(int& flag1, int& flag2) const override;
    void SetValues(int orientation, double headLength, double footLength, double overallOffset,
                   int overallFlag) override;
    void GetValues(double& headLength, double& footLength, double& overallOffset,
                   int& overallFlag) const override;
    void SetFont(const CFontData& font) override { m_font = font; }
    CFontData GetFont() const override { return m_font; }
    void AddText(const std::string& text) override { m_texts.push_back(text); }
    std::string GetText(int index) const override;
    int GetOrientation() const { return m_nOrientation; }

protected:
    bool HasWindow() const override { return false; }

private:
    int m_nMode = 0;
    LineStyleValues m_style;
    int m_nOrientation = 0;
    double m_dHeadLength = 0.0;
    double m_dFootLength = 0.0;
    double m_dOverallOffset = 0.0;
    int m_nOverallFlag = 0;
    CFontData m_font;
    std::vector<std::string> m_texts;
};
