/*
 * Supplies the root's runtime class and a Serialize that stores nothing.
 */
#include "CObject.h"

const CRuntimeClass CObject::classCObject("CObject", 0xFFFF, nullptr, nullptr);

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}
