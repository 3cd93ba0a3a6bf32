#pragma once

#include "CObjectSetBase.h"

#include <memory>
#include <vector>

class CArchiBase;
class CDispData;
class CPolylist2F;
class CStoryData;
class CVector2F;

// A set of (element, kind) entries over the house's elements, which it does not
// own: the document's selection and the working sets of the tools, collected
// by relation to a reference element, by two pick areas or by distance.
class CArchiSet : public CObjectSetBase {
public:
    // Relation masks of CollectRelated.
    enum RelationMask {
        kOn = 0x1,
        kTouches = 0x10,
        kCrosses = 0x100,
        kInside = 0x1000,
        kContains = 0x10000,
        kContainedByReference = 0x100000,
    };

    // Results of Classify.
    enum Classification {
        kMixed = 0,
        kOneRoom = -1,
        kOneWall = -2,
        kOneFitting = -3,
        kOneText = -4,
        kRooms = -5,
        kTextsAndFittings = -6,
        kWalls = -7,
        kWallsWithText = -8,
        kOneAnnotation = -10,
        kOneStair = -11,
        kOneFixture = -12,
        kRoomWithOthers = -13,
        kWallsWithFittings = -14,
        kFixtures = -15,
    };

    CArchiSet();
    ~CArchiSet() override;

    // Clears the reference and the highlights and removes every entry; true
    // when there was an element.
    virtual bool DeselectAll();
    virtual bool IsEmpty() { return m_pGroup->IsEmpty(); }
    virtual void SetReference(CArchiBase* element) { m_pReference = element; }
    virtual CArchiBase* GetReference() { return m_pReference; }
    virtual CPolylist2F* GetPickArea() { return m_pPickArea.get(); }
    virtual CPolylist2F* GetPickArea2() { return m_pPickArea2.get(); }
    virtual void ClearPickArea();
    virtual void ClearPickArea2();
    // The rectangle spanned by the points, from the (max x, min y) corner on.
    virtual void SetPickRect(const CVector2F& a, const CVector2F& b);
    virtual void SetPickRect2(const CVector2F& a, const CVector2F& b);
    virtual void SetPickLine(const CVector2F& a, const CVector2F& b);
    // Appends the alive house elements of the story related to the reference:
    // kind 2 for crossing, touching, lying on or containing it, else kind 3 for
    // lying inside it or being contained by it. False without a house.
    virtual bool CollectRelated(CStoryData* story, int mask, bool sameKind);
    // The same test against the first pick area. Type filter -1: rooms, walls,
    // fittings, polygon stairs and texts; 0: any type; else that type.
    virtual bool CollectInPickArea(CStoryData* story, int mask, int typeFilter);
    virtual CEntryGroup* GetGroup() { return m_pGroup; }
    // How the select tool made the set: 1 when the last pick was a click (0 a
    // band); the multi flag is 1 after a band or a Shift pick that changed it.
    int GetClickPick() const { return m_nClickPick; }
    void SetClickPick(int click) { m_nClickPick = click; }
    int GetMultiPick() const { return m_nMultiPick; }
    void SetMultiPick(int multi) { m_nMultiPick = multi; }

    CEntryGroup::Position GetHeadPosition() { return m_pGroup->GetHeadPosition(); }
    // The element of the next entry that has one; null at the end.
    CArchiBase* GetNext(CEntryGroup::Position& position);
    // Removes and deletes the entry at the position; the position moves on.
    void RemoveEntry(CEntryGroup::Position& position);
    void Add(CArchiBase* element, int kind);
    // Adds every element of the other set with kind 0.
    void AddAll(CArchiSet& other);
    bool ContainsElement(CArchiBase* element);
    bool ContainsType(int type);
    int CountType(int type);
    // Keeps the first entry of each element, in order.
    void RemoveDuplicates();
    // Mode 0 drops the rooms from a selection that holds something else.
    void FilterByTypeTable(int mode);
    void FilterByType(int type);
    // Keeps the elements whose type the display record shows.
    void FilterByDisplay(CStoryData* story, const CDispData& display);
    // Widens a selection of rooms and walls by what lies on them: in mode 1 a
    // selection with a shown fitting keeps only its fittings; otherwise the walls,
    // fixtures, fittings, posts and stairs touching, on or inside the selected
    // rooms, and the fittings and posts on the selected walls, join the set.
    void SelectByDisplay(CStoryData* story, const CDispData& display, int mode);
    // Keeps the elements of the view mode: annotations by their display
    // values, everything else by its match kind.
    void FilterByViewMode(int mode);
    // Walls between rooms of the set, and the fittings and posts on them, stay;
    // walls on the set's boundary go to the other set, and their fittings and
    // posts leave both.
    void SplitOffBoundaryWalls(CStoryData* story, CArchiSet& other);
    // Removes the tatami mat fixtures; answers the last of them or null.
    CArchiBase* RemoveListedFixtures();
    // The n-th room or text (from 1) becomes the only entry; false when there is none.
    bool KeepNthRoomOrText(int n);
    // Elements in both sets leave both, walls aside; then the other set's
    // elements are added here.
    bool ToggleWith(CArchiSet& other);
    int Classify();
    // -1 for several walls without a room, else 0.
    int CheckWallSelection();
    // The box of the drawn elements; false, and zeros, when there is none.
    bool GetExtents(CVector2F& minimum, CVector2F& maximum);

    // The last alive house element of the type closer than the limit.
    CArchiBase* FindNearestInHouse(const CVector2F& point, double limit, int type);
    // The same among the elements whose story has that number, other than `excluded`.
    CArchiBase* FindNearOnStory(const CVector2F& point, double limit, int type, int storyNumber,
                                CArchiBase* excluded);
    // Empties the list, then appends the alive house elements of the type whose
    // story has that number and that lie closer than the limit; fittings may be
    // filtered by part code, equal to `code` (lastCode -1) or within code ..
    // lastCode (code -1: no filter). Answers the list's count.
    int CollectNearOnStory(std::vector<CArchiBase*>& list, const CVector2F& point, double limit, int type,
                           int storyNumber, int code, int lastCode);
    // The last element of this set of the type closer than the limit.
    CArchiBase* FindLastNear(const CVector2F& point, double limit, int type);

private:
    // The kind the element is collected with, or 0 when it is not related.
    int relationKind(CArchiBase* element, int mask);
    int pickAreaKind(CArchiBase* element, int mask);
    static bool passesTypeFilter(int type, int filter);
    static bool passesTypeTable(int type, int mode);
    static bool isTatamiMat(CArchiBase* element);
    static bool belongsToViewMode(CArchiBase* element, int mode);
    static bool wallStaysWithRooms(CArchiBase* wall, CArchiSet& rooms);
    static bool standsOnWallOf(CArchiBase* element, CArchiSet& walls);
    std::vector<CArchiBase*> elements();
    // Deselects all, then adds the elements with kind 0 and removes duplicates.
    void rebuildFrom(const std::vector<CArchiBase*>& kept);
    template <class Predicate> void removeEntriesIf(Predicate remove);
    // Moves the entries of the other set whose element passes, kind and all.
    template <class Predicate> void takeEntriesIf(CArchiSet& other, Predicate take);
    static bool isCollectable(CArchiBase* element);
    static bool isCollectableType(int type);
    static bool hasPartCode(CArchiBase* element, int code, int lastCode);

    std::unique_ptr<CPolylist2F> m_pPickArea;
    int m_nClickPick = 0;
    int m_nMultiPick = 0;
    CEntryGroup* m_pGroup = nullptr;
    CArchiBase* m_pReference = nullptr;
    std::unique_ptr<CPolylist2F> m_pPickArea2;
};
