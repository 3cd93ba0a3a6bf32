/*
 * Sorts points by one coordinate by inserting them into an unbalanced binary tree and reading it
 * back in order. A subclass supplies the coordinate and the nodes. The tree only borrows the
 * points, so they must live until it has been read. Descent, reading and deletion are loops,
 * because sorted input makes a tree as deep as it is long.
 */
#include "CPointTreeNode.h"

#include "CVector2F.h"

CPointTreeNode::~CPointTreeNode()
{
    DeleteChildren();
}

void CPointTreeNode::SetNotSmaller(std::unique_ptr<CPointTreeNode> child)
{
    if (child)
        child->SetParent(this);
    m_notSmaller = std::move(child);
}

void CPointTreeNode::SetSmaller(std::unique_ptr<CPointTreeNode> child)
{
    if (child)
        child->SetParent(this);
    m_smaller = std::move(child);
}

void CPointTreeNode::Insert(CVector2F* point)
{
    if (!m_item) {
        m_item = point;
        return;
    }
    CPointTreeNode* node = leafFor(*point);
    // leafFor stopped where this same comparison found no filled child, so the point lands there.
    if (node->Key(*node->m_item) > Key(*point))
        node->InsertSmaller(point);
    else
        node->InsertNotSmaller(point);
}

CPointTreeNode* CPointTreeNode::leafFor(const CVector2F& point)
{
    CPointTreeNode* node = this;
    for (;;) {
        CPointTreeNode* next = Key(*node->m_item) > Key(point) ? node->GetSmaller() : node->GetNotSmaller();
        if (!next || !next->m_item)
            return node;
        node = next;
    }
}

void CPointTreeNode::InsertNotSmaller(CVector2F* point)
{
    insertBelow(m_notSmaller, point);
}

void CPointTreeNode::InsertSmaller(CVector2F* point)
{
    insertBelow(m_smaller, point);
}

void CPointTreeNode::insertBelow(std::unique_ptr<CPointTreeNode>& slot, CVector2F* point)
{
    // Coming from Insert, an existing child can only be one without an item, which takes the point
    // itself.
    if (slot) {
        slot->Insert(point);
        return;
    }
    slot = MakeNode();
    slot->SetParent(this);
    slot->SetItem(point);
}

void CPointTreeNode::Collect(std::vector<CVector2F*>& out) const
{
    // In order: not-smaller subtree, the node, smaller subtree.
    std::vector<const CPointTreeNode*> pending;
    const CPointTreeNode* node = this;
    // pending holds the nodes still to be output after their not-smaller side: inserting 5, 8, 3
    // gives 8, 5, 3.
    while (node || !pending.empty()) {
        while (node) {
            pending.push_back(node);
            node = node->GetNotSmaller();
        }
        node = pending.back();
        pending.pop_back();
        if (node->m_item)
            out.push_back(node->m_item);
        node = node->GetSmaller();
    }
}

void CPointTreeNode::DeleteChildren()
{
    // Detach every node first so that no destructor recurses deeply.
    std::vector<std::unique_ptr<CPointTreeNode>> detached;
    if (m_notSmaller)
        detached.push_back(std::move(m_notSmaller));
    if (m_smaller)
        detached.push_back(std::move(m_smaller));
    // By index, because the vector grows during the walk.
    for (size_t i = 0; i < detached.size(); ++i) {
        CPointTreeNode& node = *detached[i];
        if (node.m_notSmaller)
            detached.push_back(std::move(node.m_notSmaller));
        if (node.m_smaller)
            detached.push_back(std::move(node.m_smaller));
    }
}
