/*
 * Supplies x as the sort coordinate and further nodes of this kind.
 */
#include "CPointTreeNodeX.h"

#include "CVector2F.h"

double CPointTreeNodeX::Key(const CVector2F& point) const
{
    return point.x;
}

std::unique_ptr<CPointTreeNode> CPointTreeNodeX::MakeNode() const
{
    return std::make_unique<CPointTreeNodeX>();
}
