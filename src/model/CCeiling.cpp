/*
 * Saves a ceiling's height ahead of its base element data and takes height and materials over from
 * a room's type record or from another ceiling.
 */
#include "CCeiling.h"

#include "CRoomFinish.h"
#include "OutlineTransform.h"
#include "RoomChildRecord.h"

KV_IMPLEMENT_SERIAL(CCeiling, CArchiBase, 3)

void CCeiling::Serialize(CArchive& archive)
{
    SerializeRoomChildValue(archive, kRecordTag, m_dCeilingHeight);
    CArchiBase::Serialize(archive);
}

int CCeiling::GetArchiveSize()
{
    return RoomChildValueSize(kRecordTag) + CArchiBase::GetArchiveSize();
}

bool CCeiling::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    // The outline is changed in place and must exist, since the pointer is used without a test.
    TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale, true);
    return true;
}

int CCeiling::TakeFromRoom(CArchiBase* room)
{
    if (!room)
        return 0;
    // A room element without a type record answers its own type code, and both materials and the
    // height stay as they were.
    const CRoomFinish* type = RoomTypeRecordOf(room);
    if (!type)
        return room->GetType();
    SetMaterial(0, type->GetCode8(0));
    SetMaterial(1, type->GetCode8(1));
    SetCeilingHeight(type->GetHeight());
    return type->GetHeight();
}

CCeiling* CCeiling::CopyCeiling(CCeiling* other)
{
    // Null or the ceiling itself leaves everything unchanged.
    if (!other || other == this)
        return this;
    CopyFrom(other);
    m_dCeilingHeight = other->m_dCeilingHeight;
    return this;
}
