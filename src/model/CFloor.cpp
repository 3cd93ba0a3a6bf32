/*
 * Saves, transforms and fills a floor. Serialize puts the floor value ahead of the element record
 * and GetArchiveSize adds up the same two parts, so change them together.
 */
#include "CFloor.h"

#include "CRoomFinish.h"
#include "OutlineTransform.h"
#include "RoomChildRecord.h"

KV_IMPLEMENT_SERIAL(CFloor, CArchiBase, 3)

void CFloor::Serialize(CArchive& archive)
{
    SerializeRoomChildValue(archive, kRecordTag, m_dFloorValue);
    CArchiBase::Serialize(archive);
}

int CFloor::GetArchiveSize()
{
    return RoomChildValueSize(kRecordTag) + CArchiBase::GetArchiveSize();
}

bool CFloor::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin, const CVector2F& scale)
{
    TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale, true);
    return true;
}

int CFloor::TakeFromRoom(CArchiBase* room)
{
    if (!room)
        return 0;
    const CRoomFinish* type = RoomTypeRecordOf(room);
    // The answer alone does not tell whether a level was taken: without a type record it is the
    // room's own type code.
    if (!type)
        return room->GetType();
    SetMaterial(0, type->GetCode7(0));
    SetMaterial(1, type->GetCode7(1));
    m_dFloorValue = type->GetFloorLevel();
    return type->GetFloorLevel();
}

CFloor* CFloor::CopyFloor(CFloor* other)
{
    if (!other || other == this)
        return this;
    CopyFrom(other);
    m_dFloorValue = other->m_dFloorValue;
    return this;
}
