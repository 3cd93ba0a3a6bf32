/*
 * Finds parts through the assigned set; without one every lookup gives nullptr.
 */
#include "CPlanLibrary.h"

#include "CLibrarySet.h"

const CSceneItem* CPlanLibrary::GetItem(std::int32_t index) const
{
    return m_source ? m_source->FindItem(index) : nullptr;
}
