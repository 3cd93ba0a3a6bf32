#pragma once

#include <memory>
#include <vector>

class CVector2F;

// A node of a binary tree that sorts points by one coordinate. The tree is a
// temporary sorting buffer: it owns its child nodes but not the points.
class CPointTreeNode {
public:
    CPointTreeNode() = default;
    CPointTreeNode(const CPointTreeNode&) = delete;
    CPointTreeNode& operator=(const CPointTreeNode&) = delete;
    virtual ~CPointTreeNode();

    void SetParent(CPointTreeNode* parent) { m_parent = parent; }
    CPointTreeNode* GetParent() const { return m_parent; }
    // Both setters also make this node the child's parent.
    void SetNotSmaller(std::unique_ptr<CPointTreeNode> child);
    CPointTreeNode* GetNotSmaller() const { return m_notSmaller.get(); }
    void SetSmaller(std::unique_ptr<CPointTreeNode> child);
    CPointTreeNode* GetSmaller() const { return m_smaller.get(); }
    void SetItem(CVector2F* point) { m_item = point; }
    CVector2F* GetItem() const { return m_item; }

    // An empty node takes the point; otherwise it goes to the smaller side when
    // this node's coordinate is greater, else to the not-smaller side.
    void Insert(CVector2F* point);
    void InsertNotSmaller(CVector2F* point);
    void InsertSmaller(CVector2F* point);
    // Appends the points from the largest coordinate to the smallest; equal
    // coordinates come in the reverse of their insertion order.
    void Collect(std::vector<CVector2F*>& out) const;
    // Deletes both subtrees (nodes only).
    void DeleteChildren();

protected:
    // The coordinate the tree sorts by.
    virtual double Key(const CVector2F& point) const = 0;
    virtual std::unique_ptr<CPointTreeNode> MakeNode() const = 0;

private:
    // Walks down from this node without recursion, so that points arriving in
    // order (a tree as deep as it is long) cannot exhaust the stack.
    CPointTreeNode* leafFor(const CVector2F& point);
    void insertBelow(std::unique_ptr<CPointTreeNode>& slot, CVector2F* point);

    CPointTreeNode* m_parent = nullptr;
    std::unique_ptr<CPointTreeNode> m_notSmaller;
    std::unique_ptr<CPointTreeNode> m_smaller;
    CVector2F* m_item = nullptr;
};
