/*
 * Supplies the default part lookup, which finds nothing for any index.
 */
#include "CLibItem.h"

const CSceneItem* CLibItem::GetItem(std::int32_t) const
{
    return nullptr;
}
