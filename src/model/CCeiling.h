#pragma once

#include "CArchiBase.h"

// The ceiling of a room: a child with the room's outline that carries the
// ceiling materials and ceiling height of the room's type. It draws nothing.
class CCeiling : public CArchiBase {
    KV_DECLARE_DYNCREATE(CCeiling)

public:
    static constexpr const char* kRecordTag = "CCeiling";

    CCeiling() = default;
    CCeiling(const CCeiling& other) = default;

    // "CCeiling", the ceiling height, "END", then the element record.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override { return kTypeCeiling; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<CCeiling>(*this); }
    // Keeps the outline clockwise whatever the scale's signs.
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // From a room with a type: the ceiling material pair and the height.
    // Anything else answers its type and changes nothing.
    int TakeFromRoom(CArchiBase* room) override;

    virtual void SetCeilingHeight(double height) { m_dCeilingHeight = height; }
    virtual CCeiling* CopyCeiling(CCeiling* other);

    double GetCeilingHeight() const { return m_dCeilingHeight; }

private:
    double m_dCeilingHeight = 0.0;
};
