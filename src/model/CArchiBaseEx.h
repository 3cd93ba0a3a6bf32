#pragma once

#include "CArchiBase.h"
#include "CArchiList.h"

// An element that owns an ordered list of child elements (the house, rooms,
// roofs, drawn lines with their marks, ...). Moves, rotations, mirrors and
// updates pass on to the children; its record carries them.
class HouseElementIndex;

class CArchiBaseEx : public CArchiBase {
    KV_DECLARE_DYNCREATE(CArchiBaseEx)

public:
    using ChildPosition = CArchiList::Position;

    // Child lists nested deeper than this in a file are taken as damage.
    static constexpr int kMaxChildListDepth = 32;

    CArchiBaseEx();
    // The copy starts without children; classes whose clones carry children add them.
    CArchiBaseEx(const CArchiBaseEx& other);
    ~CArchiBaseEx() override;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    CArchiBase* AddChild(std::unique_ptr<CArchiBase> child) override;
    int Update() override;
    int Move(const CVector2F& offset) override;
    void Rotate(const CVector2F& centre, double angle) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;

    virtual CArchiList* GetChildList();
    virtual ChildPosition GetHeadChildPosition();
    virtual CArchiBase* GetNextChild(ChildPosition& position);
    virtual CArchiBaseEx* CopyBasePart(CArchiBase* element);
    virtual void SetChildrenAttribute(int attribute);
    virtual CArchiBase* FindNearestChild(const CVector2F& point, double limit);
    virtual CArchiBase* InsertChild(std::unique_ptr<CArchiBase> child);
    // Takes the first (atHead) or the last child out of the list and hands it
    // over, its parent unset; null when there is none.
    virtual std::unique_ptr<CArchiBase> RemoveChildAtEnd(bool atHead);
    virtual void DeleteAllChildren();
    virtual int CountAliveChildren();
    virtual ChildPosition GetTailChildPosition();
    virtual CArchiBase* GetPrevChild(ChildPosition& position);
    // The index of alive children searches go through; null where the
    // children are walked one by one.
    virtual HouseElementIndex* GetElementIndex() { return nullptr; }

protected:
    // The "ABLIST" child list: alive children of save pass 0, then of pass 1.
    void writeChildList(CArchive& archive);
    void readChildList(CArchive& archive);
    int childListSize();
    // Adds a clone of every child, erased ones too, to the copy.
    void addChildClonesTo(CArchiBaseEx& copy);
    // Updates every alive child, in order; Update does so before building the
    // element's own shape.
    virtual void updateChildren();

private:
    std::vector<CArchiBase*> aliveChildrenInSaveOrder();
    void readOneChild(CArchive& archive);

    std::unique_ptr<CArchiList> m_pChildren;
};
