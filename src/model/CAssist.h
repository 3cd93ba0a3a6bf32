#pragma once

#include "CArchiBase.h"
#include "Colorref.h"

class CGuideData;

// One auxiliary line: a dash-dot guide through its two outline points, which
// after fitting lie where the line meets the edges of the site.
class CAssist : public CArchiBase {
    KV_DECLARE_DYNCREATE(CAssist)

public:
    static constexpr const char* kRecordTag = "CAssist";

    CAssist() = default;
    CAssist(const CAssist& other) = default;

    void Serialize(CArchive& archive) override;
    // A guide offers no outline to the relation tests.
    CPolylist2F* GetPoints() override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    int GetArchiveSize() override;

    virtual int GetKind() { return m_nKind; }
    virtual void SetKind(int kind) { m_nKind = kind; }
    virtual COLORREF GetColor() { return m_clrColor; }
    virtual void SetColor(COLORREF colour) { m_clrColor = colour; }
    virtual void SetWork(int value) { m_nWork = value; }

    // With the plan's guide settings the line takes the colour of its kind;
    // with a frame size it is fitted to the rectangle (0, 0)-(frame size).
    void FitToFrame(const CVector2F* frameSize, const CGuideData* planGuides);

private:
    // Guide group 0 to 7: its display mode and colour in the guide settings.
    int m_nKind = 0;
    COLORREF m_clrColor = 0;
    int m_nWork = 0;
};
