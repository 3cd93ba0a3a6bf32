#pragma once

#include "CArchiBaseEx.h"
#include "Colorref.h"

// A roof as drawings hold it: its plan polygon filled, with a selection
// tracker. No tool makes one; it is loaded, drawn, moved, copied and saved.
class CRoofEx : public CArchiBaseEx {
    KV_DECLARE_DYNCREATE(CRoofEx)

public:
    static constexpr COLORREF kOutlineColour = 0x0000FF;
    static constexpr COLORREF kSurfaceColour = 0x31AA7B;

    CRoofEx() = default;
    CRoofEx(const CRoofEx& other) = default;

    // Searches for the same kind keep roofs apart from other elements.
    int GetMatchKind() override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;

    virtual int GetRoofValue() { return m_nRoofValue; }
    virtual void SetRoofValue(int value) { m_nRoofValue = value; }

private:
    // Neither copied nor saved.
    int m_nRoofValue = 0;
};
