#pragma once

#include "CArchiBase.h"

#include <memory>

// A column placed by its first outline point and drawn as a yellow-edged
// square with both diagonals. Posts come only from loaded drawings.
class CPostEx : public CArchiBase {
    KV_DECLARE_DYNCREATE(CPostEx)

public:
    static constexpr const char* kRecordTag = "CPostEx";
    // Side of the square the relation tests use, whatever the post's size.
    static constexpr double kRelationSquare = 100.0;
    // A polyline point this close to the post's point touches it.
    static constexpr double kTouchDistance = 0.1;

    CPostEx();
    CPostEx(const CPostEx& other);
    ~CPostEx() override;

    // "CPostEx", four ints, aspect, value, the post point, "END", then the
    // element record.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override { return kTypePost; }
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<CPostEx>(*this); }
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    bool CrossesPolyline(CPolylist2F* list) override;
    bool CrossesElement(CArchiBase* other) override;
    bool ContainsPolyline(CPolylist2F* list) override;
    bool IsInsidePolyline(CPolylist2F* list) override;
    bool TouchesPolyline(CPolylist2F* list) override;
    bool TouchesElement(CArchiBase* other) override;

    virtual int GetPostValue1() { return m_nPostValue1; }
    virtual int GetPostValue2() { return m_nPostValue2; }
    virtual int GetPostSize() { return m_nPostSize; }
    virtual int GetPostValue4() { return m_nPostValue4; }
    virtual void GetPostPoint(CVector2F& point) { point = *m_pPostPoint; }
    virtual void SetPostPoint(const CVector2F& point) { *m_pPostPoint = point; }

    void SetPostSize(int size) { m_nPostSize = size; }
    double GetAspect() const { return m_dAspect; }
    void SetAspect(double aspect) { m_dAspect = aspect; }

private:
    // The relation square about the first outline point, counter-clockwise;
    // false for a post without points.
    bool relationSquare(CPolylist2F& square);
    const CVector2F* placePoint();
    // The relation on the square and a counter-clockwise copy of the list;
    // false for a null list or a post without points.
    template <class Relation> bool relateToPolyline(CPolylist2F* list, Relation relation);

    int m_nPostValue1 = 0;
    int m_nPostValue2 = 0;
    int m_nPostSize = 100;
    int m_nPostValue4 = 0;
    double m_dAspect = 1.0;
    double m_dPostValue = 0.0;
    std::unique_ptr<CVector2F> m_pPostPoint;
};
