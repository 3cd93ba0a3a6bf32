#pragma once

#include "CObjectSetBase.h"

#include <vector>

class CArchiBase;
class CStoryData;
class CVector2F;

// A set of (element, kind) entries over the house's elements, which it does not
// own: collected by their relation to a reference element or by distance.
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

    CArchiSet();
    ~CArchiSet() override;

    virtual void SetReference(CArchiBase* element) { m_pReference = element; }
    virtual CArchiBase* GetReference() { return m_pReference; }
    // Appends the alive house elements of the story related to the reference:
    // kind 2 for crossing, touching, lying on or containing it, else kind 3 for
    // lying inside it or being contained by it. False without a house.
    virtual bool CollectRelated(CStoryData* story, int mask, bool sameKind);
    virtual CEntryGroup* GetGroup() { return m_pGroup; }

    CEntryGroup::Position GetHeadPosition() { return m_pGroup->GetHeadPosition(); }
    // The element of the next entry that has one; null at the end.
    CArchiBase* GetNext(CEntryGroup::Position& position);
    // Removes and deletes the entry at the position; the position moves on.
    void RemoveEntry(CEntryGroup::Position& position);
    void Add(CArchiBase* element, int kind);

    // The last alive house element of the type closer than the limit.
    CArchiBase* FindLastNear(const CVector2F& point, double limit, int type);
    // The same among the elements whose story has that number, other than `excluded`.
    CArchiBase* FindLastNearOnStory(const CVector2F& point, double limit, int type, int storyNumber,
                                    CArchiBase* excluded);
    // Empties the list, then appends the alive house elements of the type whose
    // story has that number and that lie closer than the limit; fittings may be
    // filtered by part code (-1: no filter). Answers the list's count.
    int CollectNear(std::vector<CArchiBase*>& list, const CVector2F& point, double limit, int type,
                    int storyNumber, int code, int secondCode);

private:
    // The kind the element is collected with, or 0 when it is not related.
    int relationKind(CArchiBase* element, int mask);
    static bool isCollectable(CArchiBase* element);
    static bool isOnStoryNumber(CArchiBase* element, int storyNumber);
    static bool hasPartCode(CArchiBase* element, int code, int secondCode);

    CEntryGroup* m_pGroup = nullptr;
    CArchiBase* m_pReference = nullptr;
};
