/*
 * Hands a rectangle's two opposite corners, unsorted, on as the new outline.
 */
#include "COleItemData.h"

KV_IMPLEMENT_SERIAL(COleItemData, CArchiBase, 3)

void COleItemData::SetRect(const CRect& rect)
{
    replaceOutlinePoints({CVector2F(rect.left, rect.top), CVector2F(rect.right, rect.bottom)});
}
