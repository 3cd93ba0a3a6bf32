#pragma once

#include "CArchiBase.h"
#include "Colorref.h"

// The north arrow of a plan: a symbol in a circle with the letter N beyond
// it, inside the box of its two outline points, turned to the plan's north.
class CArchiCompass : public CArchiBase {
    KV_DECLARE_DYNCREATE(CArchiCompass)

public:
    static constexpr const char* kRecordTag = "CArchiCompass";
    static constexpr const char* kElementName = "方位計";
    // Designs 0 to 5 draw a symbol; any other only the selection frame.
    static constexpr int kDesignCount = 6;

    CArchiCompass();
    // The copy takes the line and fill colours also as its second colours.
    CArchiCompass(const CArchiCompass& other);

    void Serialize(CArchive& archive) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    int GetArchiveSize() override;
    // Keeps the proportions: both axes scale by the factor that changes more.
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // The box reaches further along the turned north axis, where the N lies.
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;
    // Moves the box with its first corner and turns the north direction along.
    void Rotate(const CVector2F& centre, double angle) override;
    // The compass settings dialog loaded from the compass.
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    // The dialog writes its values back; the caller rebuilds the shape.
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;

    virtual int GetDesign() { return m_nDesign; }
    virtual void SetDesign(int design) { m_nDesign = design; }
    virtual COLORREF GetLineColor() { return m_clrLine; }
    virtual void SetLineColor(COLORREF colour) { m_clrLine = colour; }
    virtual COLORREF GetFillColor() { return m_clrFill; }
    virtual void SetFillColor(COLORREF colour) { m_clrFill = colour; }
    virtual COLORREF GetLineColor2() { return m_clrLine2; }
    virtual void SetLineColor2(COLORREF colour) { m_clrLine2 = colour; }
    virtual COLORREF GetFillColor2() { return m_clrFill2; }
    virtual void SetFillColor2(COLORREF colour) { m_clrFill2 = colour; }
    virtual int GetStoryBound() { return m_bStoryBound; }
    virtual void SetStoryBound(int bound) { m_bStoryBound = bound; }
    // Whole degrees clockwise from the plan's +y direction.
    virtual int GetAngle() { return m_nAngle; }
    virtual void SetAngle(int angle) { m_nAngle = angle; }
    virtual int GetReserved() { return m_nReserved; }
    virtual void SetReserved(int value) { m_nReserved = value; }
    // Turns both outline points about the centre; the angle stays.
    virtual void RotatePoints(const CVector2F& centre, double degrees);

    // A north angle in radians as the whole degrees a compass holds, truncated
    // toward zero; a value a rounding step below a whole degree counts as it.
    static int WholeDegrees(double radians);

    // The counter-clockwise rotation the symbol is drawn with: (360 - angle) in [0, 360).
    int DrawnRotation() const;

private:
    void addDesignCells();

    int m_nDesign = 0;
    COLORREF m_clrLine = 0;
    COLORREF m_clrLine2 = 0;
    COLORREF m_clrFill = 0xFFFFFF;
    COLORREF m_clrFill2 = 0xFFFFFF;
    int m_bStoryBound = 0;
    int m_nAngle = 0;
    int m_nReserved = 0;
};
