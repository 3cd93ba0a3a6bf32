#pragma once

#include "CArchiBaseAccessory.h"
#include "CArchiList.h"
#include "IHouseDisplay.h"

#include <memory>

class CPointPtrArray;
class CSceneItem;

// A fixture: a kitchen counter, stove, sink, bath or toilet equipment, a
// piece of furniture or a tatami mat. It draws its catalogue part's plan
// symbol, or for a few codes a shape of its own: a free polygon, or the
// burners of a stove. Stoves and sinks placed on a counter are its children:
// they move, turn, mirror, hide and are saved with it. A fixture is drawn
// only in the view of its own story.
class CFixtureEx : public CArchiBaseAccessory, public IHouseDisplay {
    KV_DECLARE_DYNCREATE(CFixtureEx)

public:
    using ChildPosition = CArchiList::Position;

    // 0 keeps the fixture off the plan; it is still exported.
    int GetDisplayFlag() override { return m_bDisplay; }

    // Part codes with a drawing of their own.
    static constexpr int kFreePolygonCode = 65520;
    static constexpr int kSpokeStoveFirst = 65521; // 1 to 4 burners
    static constexpr int kSpokeStoveLast = 65524;
    static constexpr int kRingStoveFirst = 65505;
    static constexpr int kRingStoveLast = 65508;
    // Drawings before format 358 used the first code for the part now under the second.
    static constexpr int kRenamedSinkCode = 40017;
    static constexpr int kSinkCode = 40027;
    // Legacy flag bits: nested child records follow the flags.
    static constexpr int kLegacyFirstChild = 0x1;
    static constexpr int kLegacySecondChild = 0x2;
    // What the legacy flags record of a counter's placements.
    static constexpr int kHoldsSink = 0x1;
    static constexpr int kHoldsStove = 0x2;
    // Fixtures nested deeper than this in a file are taken as damage.
    static constexpr int kMaxNestingDepth = 32;

    CFixtureEx();
    // The polygon is copied only for a free polygon; children are not (Clone adds them).
    CFixtureEx(const CFixtureEx& other);
    ~CFixtureEx() override;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int DrawWithMode(CDC* dc, CViewTransform* view, const CVector2F& offset, int pass) override;
    int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset) override;
    int GetType() override;
    CCellCompo* BuildShape() override;
    void SetStory(CStoryData* story) override;
    // Takes fixtures only; anything else is deleted and null answered.
    CArchiBase* AddChild(std::unique_ptr<CArchiBase> child) override;
    bool IsInsidePolyline(CPolylist2F* list) override;
    std::unique_ptr<CArchiBase> Clone() override;
    bool Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                   const CVector2F& scale) override;
    bool SetErased(bool erased) override;
    // Copies only from another fixture.
    CArchiBase* CopyFrom(CArchiBase* other) override;
    void GetExtents(CVector2F& minimum, CVector2F& maximum) override;
    std::unique_ptr<CPropertyDlg> CreatePropertyDlg() override;
    int Move(const CVector2F& offset) override;
    // Turns the points about the centre; the angle field stays (see RotateBy).
    void Rotate(const CVector2F& centre, double angle) override;
    bool ApplyPropertyDlg(CPropertyDlg* dialog) override;
    void MirrorHorizontal(const CVector2F& point) override;
    void MirrorVertical(const CVector2F& point) override;
    void RotateBy(double degrees) override;

    virtual CArchiList* GetChildList();
    virtual ChildPosition GetHeadChildPosition();
    virtual CFixtureEx* GetNextChild(ChildPosition& position);
    // The fixture keeps no values of its own to copy.
    virtual bool CopyOwnValues(CArchiBase* other);
    // The accessory's values from any accessory, without a class test.
    virtual CFixtureEx* CopyAccessoryFrom(CArchiBase* other);
    // Appends the four corners of the turned symbol, relative to its centre.
    virtual void GetCornerPoints(CPointPtrArray& points);
    // The first alive room of its story that contains the fixture; null when none.
    virtual CArchiBase* GetRoom();

    int CountAliveChildren();
    // The drawing colour or style of this fixture and of every fixture embedded in it.
    void SetColorInTree(int colour);
    void SetDrawStyleInTree(int style);
    // The stove on a counter: its child with a stove code; null when none.
    CFixtureEx* FindStove();
    // The sink on a counter: its first child that is no stove; null when none.
    CFixtureEx* FindSink();
    // Puts the stove (sink) on the counter in place of the one it holds and
    // marks the counter as holding one; answers the new child.
    CFixtureEx* ReplaceStove(std::unique_ptr<CFixtureEx> stove);
    CFixtureEx* ReplaceSink(std::unique_ptr<CFixtureEx> sink);
    // The tatami mats that a Japanese-style room restyles.
    static bool IsRoomDependentCode(int partCode);
    static bool IsStoveCode(int partCode);

    // The outline of a free polygon fixture, in millimetres.
    CPolylist2F& GetPolygon() { return *m_pPolygon; }
    int GetLegacyFlags() const { return m_nLegacyFlags; }
    void SetLegacyFlags(int flags) { m_nLegacyFlags = flags; }

private:
    void writeFixturePart(CArchive& archive);
    void readFixturePart(CArchive& archive);
    void readCountedChildren(CArchive& archive);
    void readNestedChildren(CArchive& archive);
    void readNestedChild(CArchive& archive);
    template <class Action> void forEachChild(Action action);
    CFixtureEx* replaceChild(CFixtureEx* old, std::unique_ptr<CFixtureEx> part, int flag);
    void addPolygonCell(CCellCompo& group);
    bool addBurnerCells(CCellCompo& group);
    // The square of a part the catalogue cannot draw.
    void addDefaultSquare(CCellCompo& group);
    void addCornerHandles(CCellCompo& group);
    template <class Mirror> void mirrorPolygon(Mirror mirror);

    std::unique_ptr<CPolylist2F> m_pPolygon;
    int m_nLegacyFlags = 0;
    std::unique_ptr<CArchiList> m_pChildren;
};
