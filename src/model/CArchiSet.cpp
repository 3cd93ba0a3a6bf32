#include "CArchiSet.h"

#include "CArchiBaseAccessory.h"
#include "CArchiBaseEx.h"
#include "CStoryData.h"

CArchiSet::CArchiSet() : m_pGroup(m_pGroups->AddTail(std::make_unique<CEntryGroup>())) {}

CArchiSet::~CArchiSet() = default;

CArchiBase* CArchiSet::GetNext(CEntryGroup::Position& position)
{
    return m_pGroup->GetNextObject(position);
}

void CArchiSet::RemoveEntry(CEntryGroup::Position& position)
{
    m_pGroup->RemoveAt(position);
}

void CArchiSet::Add(CArchiBase* element, int kind)
{
    m_pGroup->AddTail(std::make_unique<CObjectEntry>(element, kind));
}

bool CArchiSet::isCollectable(CArchiBase* element)
{
    switch (element->GetType()) {
    case kTypeAssistFlock:
    case kTypeText:
    case kTypeLine:
    case kTypeDimension:
    case kTypeMark:
        return false;
    default:
        return true;
    }
}

int CArchiSet::relationKind(CArchiBase* element, int mask)
{
    CArchiBase* reference = m_pReference;
    if (((mask & kCrosses) && element->CrossesElement(reference)) ||
        ((mask & kTouches) && element->TouchesElement(reference)) ||
        ((mask & kOn) && element->IsOnElement(reference)) ||
        ((mask & kContains) && element->ContainsElement(reference)))
        return CObjectEntry::kRelated;
    if (((mask & kInside) && element->IsInsideElement(reference)) ||
        ((mask & kContainedByReference) && reference->ContainsElement(element)))
        return CObjectEntry::kErased;
    return CObjectEntry::kNone;
}

bool CArchiSet::CollectRelated(CStoryData* story, int mask, bool sameKind)
{
    if (!m_pHouse)
        return false;
    for (auto& child : *m_pHouse->GetChildList()) {
        CArchiBase* element = child.get();
        if (!element || element == m_pReference || !element->IsAlive() || !isCollectable(element))
            continue;
        if (element->GetStory() != story)
            continue;
        if (sameKind && m_pReference && element->GetMatchKind() != m_pReference->GetMatchKind())
            continue;
        if (!m_pReference)
            continue;
        if (int kind = relationKind(element, mask))
            Add(element, kind);
    }
    return true;
}

bool CArchiSet::isOnStoryNumber(CArchiBase* element, int storyNumber)
{
    CStoryData* story = element->GetStory();
    return story && story->m_nNumber == storyNumber;
}

bool CArchiSet::hasPartCode(CArchiBase* element, int code, int secondCode)
{
    if (element->GetType() != kTypeFitting || code == -1)
        return true;
    auto* accessory = dynamic_cast<CArchiBaseAccessory*>(element);
    if (!accessory)
        return false;
    return accessory->m_nPartCode == (secondCode == -1 ? code : secondCode);
}

CArchiBase* CArchiSet::FindLastNear(const CVector2F& point, double limit, int type)
{
    if (!m_pHouse)
        return nullptr;
    CArchiBase* found = nullptr;
    for (auto& child : *m_pHouse->GetChildList())
        if (child && child->IsAlive() && child->GetType() == type && child->DistanceTo(point) < limit)
            found = child.get();
    return found;
}

CArchiBase* CArchiSet::FindLastNearOnStory(const CVector2F& point, double limit, int type, int storyNumber,
                                           CArchiBase* excluded)
{
    if (!m_pHouse)
        return nullptr;
    CArchiBase* found = nullptr;
    for (auto& child : *m_pHouse->GetChildList()) {
        CArchiBase* element = child.get();
        if (element && element->IsAlive() && isOnStoryNumber(element, storyNumber) && element != excluded &&
            element->GetType() == type && element->DistanceTo(point) < limit)
            found = element;
    }
    return found;
}

int CArchiSet::CollectNear(std::vector<CArchiBase*>& list, const CVector2F& point, double limit, int type,
                           int storyNumber, int code, int secondCode)
{
    list.clear();
    if (!m_pHouse)
        return 0;
    for (auto& child : *m_pHouse->GetChildList()) {
        CArchiBase* element = child.get();
        if (element && element->IsAlive() && isOnStoryNumber(element, storyNumber) &&
            element->GetType() == type && element->DistanceTo(point) < limit &&
            hasPartCode(element, code, secondCode))
            list.push_back(element);
    }
    return static_cast<int>(list.size());
}
