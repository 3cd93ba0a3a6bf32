#pragma once

#include "AnnotationStyle.h"
#include "CArchiBase.h"
#include "Colorref.h"

// The mark at an end of a drawn line, arc or dimension: an open or filled
// arrowhead or a dot at its one outline point (the tip). Its owner keeps the
// settings in step with its own.
class CDrawMark : public CArchiBase {
    KV_DECLARE_DYNCREATE(CDrawMark)

public:
    static constexpr const char* kRecordTag = "CDrawMark";
    enum Kind { kNone = 0, kOpenArrow = 1, kFilledArrow = 2, kDot = 3 };
    enum End { kStartEnd = 0, kFinishEnd = 1 };

    CDrawMark() = default;
    CDrawMark(const CDrawMark& other) = default;

    void Serialize(CArchive& archive) override;
    int GetType() override;
    // The arrowhead and dot sizes come from the current settings each time.
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    void Rotate(const CVector2F& centre, double angle) override;
    int GetArchiveSize() override;
    int GetSavePass() override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;

    int lineType = 0;
    int widthCode = 0;
    COLORREF colour = 0;
    // Copied from the owner; nothing draws with it.
    int markSize = 0;
    int endFlag = kStartEnd;
    int kind = kNone;
    // Radians in [0, 2π): from the tip into the owner's line.
    double angle = 0.0;
    AnnotationVisibility visibility;

private:
    int ownPartSize();
    void buildArrowhead();
    void buildDot();
};
