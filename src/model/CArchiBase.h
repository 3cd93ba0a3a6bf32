#pragma once

#include "CDrawnExtent.h"
#include "CObject.h"
#include "CPolylist2F.h"
#include "ListPosition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArchiSet;
class CCellCompo;
class CDC;
class CDxfWriter;
class CPlotView;
class CPropertyDlg;
class CStoryData;
class CViewTransform;
class Field3F;

// Element type codes by which the subsystems tell elements apart.
enum ElementType {
    kTypeOleItem = 0,
    kTypeHouse = 1,
    kTypeSketch = 2,
    kTypeRoom = 4,
    kTypeWall = 5,
    kTypePost = 6,
    kTypeFitting = 7,
    kTypeFixture = 8,
    kTypeFloor = 9,
    kTypeCeiling = 10,
    kTypeCamera = 11,
    kTypeRoof = 12,
    kTypeAssistLine = 13,
    kTypeAssistFlock = 14,
    kTypeBound = 17,
    kTypeCompass = 25,
    kTypeText = 26,
    kTypeLine = 27,
    kTypeDimension = 28,
    kTypeMark = 29,
    kTypeArc = 30,
    kTypePolygonStair = 31,
    kTypeStairPart = 32,
};

// The root of every plan element: identifier, outline, name, parent, story,
// erased flag and display cells, with the virtual interface through which the
// rest of the program treats all elements alike. Elements are never deleted
// while a drawing is open; erasing only sets the erased flag.
class CArchiBase : public CObject {
    KV_DECLARE_DYNCREATE(CArchiBase)

public:
    using PointPosition = ListPosition<CPointList2F::PointList>;

    // Relation tests between elements use this tolerance, in millimetres.
    static constexpr double kRelationTolerance = 10.0;

    CArchiBase();
    CArchiBase(const CArchiBase& other);
    CArchiBase& operator=(const CArchiBase&) = delete;
    ~CArchiBase() override;

    // The next identifier a new element takes; never reset while the program runs.
    static int NextID() { return s_nextID; }

    void Serialize(CArchive& archive) override;
    virtual bool IsValid();
    virtual bool IsAdjoinType(CArchiBase* element);
    virtual int GetMatchKind();
    virtual bool HasMiddlePoints();
    // A new element holding the first straight run, or null.
    virtual std::unique_ptr<CArchiBase> CloneStraight();
    virtual void AddCornerPoints(CPointPtrArray& points, const CVector2F& direction);
    virtual int Update();
    virtual double NearestPoint(const CVector2F& point, CVector2F& nearest);
    virtual bool IntersectFirstSegments(CVector2F& out, CArchiBase* other);
    virtual CPolylist2F* GetPoints();
    virtual int DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F& offset, int pass);
    virtual int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset);
    virtual int GetType();
    virtual CCellCompo* BuildShape();
    virtual CStoryData* ResolveStory(const std::string& storyName);
    virtual CStoryData* GetStory();
    virtual void SetStory(CStoryData* story);
    virtual int GetMark();
    virtual Field3F* GetStoryField();
    virtual int AfterUpdate();
    // Takes ownership of the child; answers its position (null where the
    // element holds no children, which then deletes it).
    virtual CArchiBase* AddChild(std::unique_ptr<CArchiBase> child);
    virtual bool CrossesPolyline(CPolylist2F* list);
    virtual bool CrossesElement(CArchiBase* other);
    virtual bool ContainsPolyline(CPolylist2F* list);
    virtual bool ContainsElement(CArchiBase* other);
    virtual bool IsInsidePolyline(CPolylist2F* list);
    virtual bool IsInsideElement(CArchiBase* other);
    virtual bool TouchesPolyline(CPolylist2F* list);
    virtual bool TouchesElement(CArchiBase* other);
    virtual bool IsOnPolyline(CPolylist2F* list);
    virtual bool IsOnElement(CArchiBase* other);
    virtual std::unique_ptr<CArchiBase> Clone();
    virtual bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                           const CVector2F& scale);
    virtual bool MergeOutlineInto(CArchiBase* element);
    virtual bool OnChildErased(CArchiBase* child);
    // The child's erased flag or story may have changed.
    virtual void OnChildChanged(CArchiBase* child);
    virtual bool SetErased(bool erased);
    virtual int GetID();
    virtual CArchiBase* GetParent();
    virtual void SetParent(CArchiBase* parent);
    virtual std::string GetName();
    virtual void SetName(const std::string& name);
    virtual PointPosition GetHeadPointPosition();
    virtual CVector2F* GetNextPoint(PointPosition& position);
    virtual PointPosition GetTailPointPosition();
    virtual CVector2F* GetPrevPoint(PointPosition& position);
    virtual void AddPoint(std::unique_ptr<CVector2F> point);
    virtual CPolylist2F* GetOutline();
    // Appends the outline's own points (not copies).
    virtual void GetPointArray(std::vector<CVector2F*>& points);
    virtual void SetSinglePoint(const CVector2F* point);
    virtual void CopyPointsFrom(CArchiBase* element);
    virtual void SetPointArray(const std::vector<CVector2F*>* points);
    virtual int GetAttribute();
    virtual bool IsErased();
    virtual bool IsAlive();
    virtual void SetAttribute(int attribute);
    virtual void SetErasedRaw(bool erased);
    virtual CArchiBase* CopyFrom(CArchiBase* other);
    virtual bool QueryFlag(int flag);
    virtual CCellCompo* GetDisplayGroup();
    virtual void GetExtents(CVector2F& minimum, CVector2F& maximum);
    virtual void CopyPointsTo(CPolylist2F* list);
    virtual void PropagateToChildren();
    virtual int TakeFromRoom(CArchiBase* room);
    virtual std::unique_ptr<CPropertyDlg> CreatePropertyDlg();
    virtual double DistanceTo(const CVector2F& point);
    virtual int SetHighlight(int highlight);
    virtual int Move(const CVector2F& offset);
    virtual void Rotate(const CVector2F& centre, double angle);
    virtual bool ApplyPropertyDlg(CPropertyDlg* dialog);
    virtual void SetAttribute2(int attribute);
    virtual int GetAttribute2();
    virtual int GetArchiveSize();
    virtual int GetSavePass();
    virtual void SetID(int id);
    virtual void MirrorHorizontal(const CVector2F& point);
    virtual void MirrorVertical(const CVector2F& point);
    virtual double GetArea();
    virtual int ExportShape(CDxfWriter* writer, CViewTransform* view, const CVector2F& offset, int level);
    virtual int GetShapeExtents(CVector2F& minimum, CVector2F& maximum, CViewTransform* view,
                                const CVector2F& offset, int level);
    virtual void ApplyRoomStyle(CPlotView* view, CArchiSet* elements);

    // What the element's drawing covered when last measured; a copy starts without.
    CDrawnExtent& DrawnExtent() { return m_drawnExtent; }

    int GetMaterial(int index) const { return m_nMaterial[index]; }
    void SetMaterial(int index, int code) { m_nMaterial[index] = code; }

protected:
    // Mirrors every outline point by `mirror` and reverses their order, so
    // that the winding stays as it was.
    template <class Mirror> void mirrorOutline(Mirror mirror);
    // Brings a polyline to counter-clockwise order, as the relation tests compare.
    static void makeCounterClockwise(CPolylist2F& list);
    // The list as the relation tests compare it: counter-clockwise, its corners
    // the box of its points. The list itself when it is so already, else a copy
    // made so in `copy`.
    static const CPolylist2F& counterClockwise(const CPolylist2F& list, CPolylist2F& copy);
    void replaceOutlinePoints(const std::vector<CVector2F>& points);
    void readBaseRecord(CArchive& archive);
    // Tells the parent that the erased flag or the story may have changed.
    void notifyParentOfChange();
    // BuildShape, the selection handles left out.
    void BuildShapeWithoutHandles();
    void writeBaseRecord(CArchive& archive);

    int m_nID;
    std::unique_ptr<CPolylist2F> m_pOutline;
    int m_nAttribute = 0;
    int m_bErased = 0;
    std::string m_strName;
    CArchiBase* m_pParent = nullptr;
    std::unique_ptr<CCellCompo> m_pDisplayGroup;
    int m_nMark = 0;
    int m_nMaterial[2] = {0, 0};
    CStoryData* m_pStory = nullptr;
    int m_nAttribute2 = 0;
    CDrawnExtent m_drawnExtent;

private:
    static int s_nextID;
};

template <class Mirror> void CArchiBase::mirrorOutline(Mirror mirror)
{
    if (m_pOutline->IsEmpty())
        return;
    std::vector<CVector2F> points = m_pOutline->Values();
    for (auto& point : points)
        point = mirror(point);
    replaceOutlinePoints(std::vector<CVector2F>(points.rbegin(), points.rend()));
    m_pOutline->RecomputeCorners();
}
