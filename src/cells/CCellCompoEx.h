#pragma once

#include "CCellCompo.h"

#include <array>
#include <string>

// A plan symbol: a compound cell with a number, a description and, when its
// second number is not 0, a filled background box under its children.
class CCellCompoEx : public CCellCompo {
public:
    CCellCompoEx() = default;
    CCellCompoEx(const CCellCompoEx& other) = default;
    ~CCellCompoEx() override = default;

    // The "CellCompoEx" record around the compound's.
    void Serialize(CArchive& archive) override;
    int GetSecondNumber() const override { return m_secondNumber; }
    void SetSecondNumber(int number) override { m_secondNumber = number; }
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    // A symbol without its own colours is drawn as a white XOR drawing.
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    int Number = 0;
    // Stored as its first word: a record keeps no blanks in it.
    std::string About;

private:
    bool hasBackgroundBox() const { return m_secondNumber != 0; }
    // The background box's corners in the world, counter-clockwise from the lower left.
    std::array<CVector2F, 4> backgroundCorners(const CVector2F& offset) const;
    void drawBackgroundBox(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) const;
    void readRecord(CArchive& archive);
    void writeRecord(CArchive& archive);

    int m_secondNumber = 0;
};
