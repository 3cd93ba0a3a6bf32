#pragma once

#include "CArchiBase.h"

// The floor of a room: a child with the room's outline that carries the floor
// materials and floor level of the room's type. It draws nothing.
class CFloor : public CArchiBase {
    KV_DECLARE_DYNCREATE(CFloor)

public:
    static constexpr const char* kRecordTag = "CFloor";

    CFloor() = default;
    CFloor(const CFloor& other) = default;

    // "CFloor", the floor level, "END", then the element record.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override { return kTypeFloor; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<CFloor>(*this); }
    // Keeps the outline clockwise whatever the scale's signs.
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    // From a room with a type: the floor material pair and the floor level,
    // which it answers. Anything else answers its type and changes nothing.
    int TakeFromRoom(CArchiBase* room) override;

    virtual CFloor* CopyFloor(CFloor* other);

    double GetFloorValue() const { return m_dFloorValue; }

private:
    double m_dFloorValue = 100.0;
};
