/*
 * Supplies y as the sort coordinate and further nodes of this kind.
 */
#include "CPointTreeNodeY.h"

#include "CVector2F.h"

double CPointTreeNodeY::Key(const CVector2F& point) const
{
    return point.y;
}

std::unique_ptr<CPointTreeNode> CPointTreeNodeY::MakeNode() const
{
    return std::make_unique<CPointTreeNodeY>();
}
