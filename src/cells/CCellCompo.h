#pragma once

#include "CCell.h"
#include "CCellArray.h"

#include <string_view>

// A compound cell: a group of child cells drawn as one, the display group of
// every plan element and the rubber band of many tools. The children's
// origins are relative to the compound's origin; the compound owns them.
//
// Which children draw depends on the house's drawing stage (see
// CDrawContext::m_nDrawPass): selection handles only in stage 1, texts in
// stages 0 and 2, everything else, nested compounds included, only in stage 0.
//
// A child may stand in for shared cells (CCellSharedCells): they count as the
// compound's own children in everything but a change, before which the
// compound takes copies of its own.
class CCellCompo : public CCell {
public:
    CCellCompo() = default;
    // Copies the base fields and clones every child, owned by the copy.
    CCellCompo(const CCellCompo& other);
    ~CCellCompo() override = default;

    // The "CellCompo" record with the records of the children.
    void Serialize(CArchive& archive) override;

    // The setters below reach every level of the tree.
    void SetPenColor(COLORREF colour, bool keepRop) override;
    void SetOwnColorFlag(int flag) override;
    void SetBrushColor(COLORREF colour, bool keepRop) override;
    // Moves the compound's origin to the point while the children keep their world positions.
    void SetReferencePoint(double x, double y) override;
    void SetRotation(double degrees) override;
    // FitToChildren(fixed, 50, 50).
    void Recenter(bool fixed) override;
    void SetRop(int rop) override;
    void SetSizeXY(double x, double y, int refit) override;
    // With refit 1 the children are scaled to the new size first.
    void SetSize(const CVector2F& size, int refit) override;
    // Moves the origin and each child's origin (one level).
    void MoveBy(const CVector2F& delta) override;
    // Moves the origin and each child by its own MoveByXY (every level).
    void MoveByXY(double dx, double dy) override;
    void Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass) override;
    void DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset) override;
    std::unique_ptr<CCell> Clone() const override;
    void ShowSelection(bool show) override;
    void GetBounds(CVector2F& first, CVector2F& second) const override;
    void WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset,
                  int level) override;
    void ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view, const CVector2F& offset,
                       int level) override;

    // Deletes every child and resets the compound's own fields.
    void RemoveAll();
    // Asks the processor to fetch the list of children, or the children
    // themselves, ahead of a rebuild that will delete them.
    void PrefetchChildList() const;
    void PrefetchChildren() const;
    // Whether a child of the compound's own holds selection handles.
    bool HasSelectionHandles() const;
    // While off, AddChild deletes selection handles instead of keeping them:
    // a plan rebuilds every element's cells, and only a selected element
    // shows its handles.
    void SetKeepsSelectionHandles(bool keeps) { m_keepsSelectionHandles = keeps; }
    bool KeepsSelectionHandles() const { return m_keepsSelectionHandles; }
    // Takes the cell over, makes this compound its owner and returns it; null
    // for selection handles the compound does not keep.
    CCell* AddChild(std::unique_ptr<CCell> cell);
    // Sizes the compound to the box of its children and the rectangle
    // (0, 0)-(w, h), or to (w, h) when fixed, and puts its origin at the
    // box centre, keeping the children where they are on screen.
    void FitToChildren(bool fixed, double w, double h);
    // The cell when it is one of the children, else null.
    CCell* FindChild(const CCell* cell) const;
    // Shared cells count one by one.
    int GetChildCount() const;
    // Not owned by the caller; null for a null entry or an index out of range.
    // A shared cell is not to be changed through it.
    CCell* GetChild(int index) const;
    // Deletes every child; the compound's own fields stay.
    void DeleteAllChildren()
    {
        m_children.RemoveAll();
        m_stagesDrawn = kStagesUnknown;
        MarkChanged();
    }
    // Appends a clone of every child of the other compound, owned by this one.
    void AddCopies(const CCellCompo& other);
    // Appends a stand-in for the children of the cells, which are shared and
    // must not change from now on.
    void AddShared(std::shared_ptr<CCellCompo> cells);
    // Replaces the stand-ins for shared cells by copies of the cells, owned by this compound.
    void Unshare();

    // The cell that a child record's tag line names, or null for any other line.
    static std::unique_ptr<CCell> CreateForRecordTag(std::string_view tag);

    // Read and written with the record; no operation uses it.
    int CompoType = 3;

protected:
    // The world point the children are placed from.
    CVector2F ChildOffset(const CVector2F& offset) const;
    // Whether the house's current drawing stage draws the child.
    static bool IsDrawnInCurrentStage(const CCell& child);
    static bool IsDrawnInStage(const CCell& child, int stage);
    // The children that are there and visible, shared ones included.
    template <typename Action> void ForEachVisibleChild(Action action) const
    {
        ForEachChild([&action](CCell& child) {
            if (child.Visible)
                action(child);
        });
    }
    // The children that are there, shared ones included: a change to them
    // must follow Unshare().
    template <typename Action> void ForEachChild(Action action) const
    {
        for (const auto& child : m_children) {
            if (!child)
                continue;
            if (const CCellCompo* shared = child->SharedCells())
                shared->ForEachChild(action);
            else
                action(*child);
        }
    }
    // Unshares, then visits every child.
    template <typename Action> void ChangeEachChild(Action action)
    {
        Unshare();
        ForEachChild(action);
    }

private:
    void drawOutline(CCell& child, CDC& dc, const CViewTransform& view, const CVector2F& p, int pass);
    void readRecord(CArchive& archive);
    void writeRecord(CArchive& archive);
    void readChildren(CArchive& archive);
    // Whether some child draws in the stage; every stage outside the three counts.
    bool drawsInStage(int stage) const;

    static constexpr int kStagesUnknown = -1;

    CCellArray m_children;
    bool m_keepsSelectionHandles = true;
    // One bit for each of the stages 0 to 2 in which some child draws: most
    // compounds draw only in the first, and the later stages then pass them
    // by without visiting their children. Found again after the children change.
    mutable int m_stagesDrawn = kStagesUnknown;
};
