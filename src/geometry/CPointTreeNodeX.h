#pragma once

#include "CPointTreeNode.h"

// A point sort tree ordered by x.
class CPointTreeNodeX : public CPointTreeNode {
protected:
    double Key(const CVector2F& point) const override;
    std::unique_ptr<CPointTreeNode> MakeNode() const override;
};
