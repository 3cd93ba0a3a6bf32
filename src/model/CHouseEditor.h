#pragma once

#include "CObjectSetBase.h"
#include "WallUnderFittings.h"

#include <memory>
#include <string>
#include <vector>

class CArchiBase;
class CArchiSet;
class CStoryData;
class CStoryEx;
class HouseElementIndex;
class INewPlan;

// The edit history of one drawing: every change is one named step that
// records which elements were created (kind 1) and erased (kind 3); undo and
// redo flip erased flags. It also places new elements on their story, cutting
// what they overlap, and builds the contents of a new drawing.
//
// The house must be a CArchiBaseEx that also implements IEditedHouse.
class CHouseEditor : public CObjectSetBase {
public:
    CHouseEditor();
    ~CHouseEditor() override;

    // The first alive element of the type on the element's story, other than
    // the element, inside which the element lies.
    virtual CArchiBase* FindSame(CArchiBase* element, int type);
    virtual int CollectNear(std::vector<CArchiBase*>& list, const CVector2F& point, double limit, int type,
                            int storyNumber, int code, int secondCode);
    virtual CArchiBase* FindNear(const CVector2F& point, double limit, int type, int storyNumber,
                                 CArchiBase* excluded);
    virtual CArchiBase* FindNearAnyStory(const CVector2F& point, double limit, int type);
    // As PlaceOnStory, leaving alone the elements of `keep`.
    virtual bool PlaceOnStoryExcept(CArchiBase* element, CStoryData* story, CArchiSet* keep);
    // Cuts and splits what the element overlaps on the story, then sets its story.
    virtual bool PlaceOnStory(CArchiBase* element, CStoryData* story, int flag);
    // The caption of the step Undo would take back; empty and false when none.
    virtual bool GetUndoName(std::string& caption);
    virtual bool GetRedoName(std::string& caption);
    // Opens a step; false, and nothing changes, while one is open.
    virtual bool BeginStep(const std::string& caption);
    // Closes the open step into the undo list; false when none is open.
    virtual bool EndStep();
    // Records what happened to an element in the open step. A creation and an
    // erasure of the same element in one step cancel out (null is answered).
    virtual CObjectEntry* Record(CArchiBase* element, int kind);
    // The options holder and the five stories of a new drawing.
    virtual int BuildNewPlan(INewPlan& plan);
    virtual CEntryGroup::Position GetOpenStepHead();
    virtual CObjectEntry* GetOpenStepNext(CEntryGroup::Position& position);
    // Cuts the related elements of the set by its reference element; answers
    // the reference's type.
    virtual int MergeIntoStory(CArchiSet* set, int flag);
    virtual int GetStepCount() { return m_nStepCount; }
    virtual void IncrementStepCount() { ++m_nStepCount; }
    virtual void DecrementStepCount() { --m_nStepCount; }
    virtual void ResetStepCount() { m_nStepCount = 0; }

    // A step that places several rooms and walls, as a paste, a move or a
    // mirror does, judges the doors and windows inside a placed room once all
    // of them are in place: the walls it puts along the room's edge may run
    // under them. Until SettleFittingsInRooms, such fittings stay.
    void DeferFittingsInRooms() { m_deferringFittings = true; }
    // Erases and records in the open step every deferred fitting still alive
    // that walls no longer run under from end to end, and judges fittings at
    // once again.
    void SettleFittingsInRooms();

    // Take back or repeat the last step; false, and nothing changes, when
    // there is none.
    bool Undo();
    bool Redo();

    CEntryGroupList* GetUndoList() const { return m_pGroups.get(); }
    CEntryGroupList* GetRedoList() const { return m_pRedo.get(); }
    CEntryGroup* GetOpenStep() const { return m_pOpenStep.get(); }

private:
    HouseElementIndex* elementIndex() const;
    // The drawing has changed: its document must ask before it is closed.
    void markHouseModified();
    void collectSameWalls(CArchiSet& set, CArchiBase* reference, CStoryData* story);
    void mergeErased(CArchiBase* reference, CArchiBase* element);
    void mergeRelated(CArchiBase* reference, CArchiBase* element, int flag);
    void addRoomPieces(CArchiBase* reference, CArchiBase* cut, CArchiBase* original);
    // The stretches of a wall under the doors and windows a placed room
    // reaches over but does not take (none for anything else).
    std::vector<WallUnderFittings::Stretch> heldByFittings(CArchiBase* reference, CArchiBase* element);
    // A piece of a cut wall goes when the reference contains it and no fitting
    // holds it; a wall a few millimetres beside a placed wall stays.
    static bool takesAway(CArchiBase* reference, CArchiBase& piece,
                          const std::vector<WallUnderFittings::Stretch>& held);
    // Splits the straight runs off a cut wall; the cut itself is gone when the
    // reference takes away what remains.
    void splitStraightRuns(CArchiBase* reference, CArchiBase* original, std::unique_ptr<CArchiBase>& cut,
                           const std::vector<WallUnderFittings::Stretch>& held);
    void splitReferenceRuns(CArchiBase* reference, CStoryData* story);
    void clearWallExtensions(CArchiBase* reference, CArchiBase* cut);
    // A door or window inside a placed room goes unless walls still run under
    // the whole of it.
    void eraseUnlessOnWalls(CArchiBase* fitting);
    // Shapes a new element, adds it to `parent` (the house when null) and records its creation.
    void addCreated(std::unique_ptr<CArchiBase> element, CArchiBase* parent);
    // Of a wall the merge cut off and another wall with the same two ends, as
    // near as reading a drawing tells ends apart, one goes: reading would
    // drop both.
    void dropWallsDoubledByPieces(CArchiBase* reference);
    CArchiBase* wallWithSameEnds(CArchiBase* wall);
    static bool haveSameEnds(CArchiBase* wall, CArchiBase* other);
    bool holdsFittingAlone(CArchiBase* wall);
    double farthestRoomEdgeAlong(CArchiBase* wall, CArchiBase* other);
    void buildStories(CStoryEx& stories);

    std::unique_ptr<CEntryGroupList> m_pRedo;
    std::unique_ptr<CEntryGroup> m_pOpenStep;
    int m_nStepCount = 0;
    // The walls the merge under way has cut off and added.
    std::vector<CArchiBase*> m_wallPieces;
    bool m_deferringFittings = false;
    std::vector<CArchiBase*> m_deferredFittings;
};
