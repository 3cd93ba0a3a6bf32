#include "CHouse.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CHouseDrawing.h"
#include "CMemoryStream.h"
#include "CSettingsHost.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "HouseElementIndex.h"
#include "IHousePlan.h"
#include "LoadableElements.h"

namespace {
const char* const kHouseTag = "CHouse";

bool standsOnStoryNumber(CArchiBase* element, int storyNumber)
{
    CStoryData* story = element->GetStory();
    return story && story->m_nNumber == storyNumber;
}
} // namespace

KV_IMPLEMENT_SERIAL(CHouse, CArchiBaseEx, 3)

CHouse::CHouse()
    : m_pStoryList(std::make_unique<CStoryEx>(this)),
      m_pElementIndex(std::make_unique<HouseElementIndex>(*GetChildList()))
{
    m_nID = kHouseID;
    const CSettingsHost& settings = CSettingsHost::Current();
    m_nFoundationHeight = settings.GetFoundationHeight();
    m_nFoundationMaterial[0] = settings.GetFoundationMaterial(0);
    m_nFoundationMaterial[1] = settings.GetFoundationMaterial(1);
}

// The children go before the story list they point into.
CHouse::~CHouse()
{
    DeleteAllChildren();
}

CArchiBase* CHouse::AddChild(std::unique_ptr<CArchiBase> child)
{
    CArchiBase* added = CArchiBaseEx::AddChild(std::move(child));
    m_pElementIndex->ChildAdded(added, false);
    return added;
}

CArchiBase* CHouse::InsertChild(std::unique_ptr<CArchiBase> child)
{
    CArchiBase* added = CArchiBaseEx::InsertChild(std::move(child));
    m_pElementIndex->ChildAdded(added, true);
    return added;
}

std::unique_ptr<CArchiBase> CHouse::RemoveChildAtEnd(bool atHead)
{
    std::unique_ptr<CArchiBase> removed = CArchiBaseEx::RemoveChildAtEnd(atHead);
    m_pElementIndex->ChildRemoved(removed.get());
    return removed;
}

void CHouse::OnChildChanged(CArchiBase* child)
{
    m_pElementIndex->ChildChanged(child);
}

void CHouse::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeHouseFields(archive);
    else
        readHouseFields(archive);
    // Every class the child list may name must be known by then.
    [[maybe_unused]] const auto classes = LoadableElementClasses();
    // The stories come before the children so that each child finds its story as it loads.
    m_pStoryList->Serialize(archive);
    CArchiBaseEx::Serialize(archive);
}

void CHouse::writeHouseFields(CArchive& archive)
{
    ArchiveWriteString(archive, kHouseTag);
    ArchiveWriteLong(archive, &m_nFoundationHeight);
    ArchiveWriteLong(archive, &m_nFoundationMaterial[0]);
    ArchiveWriteLong(archive, &m_nFoundationMaterial[1]);
}

void CHouse::readHouseFields(CArchive& archive)
{
    ArchiveCheckTag(archive, kHouseTag);
    ArchiveReadLong(archive, &m_nFoundationHeight);
    ArchiveReadLong(archive, &m_nFoundationMaterial[0]);
    ArchiveReadLong(archive, &m_nFoundationMaterial[1]);
}

int CHouse::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kHouseTag);
    for (int i = 0; i < 3; ++i)
        AddLongSize(size);
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    m_pStoryList->Serialize(archive);
    archive.Flush();
    return size + static_cast<int>(stream.Bytes().size()) + CArchiBaseEx::GetArchiveSize();
}

int CHouse::Update()
{
    // Settings the elements draw by may have changed with their cells.
    m_drawnExtents.Clear();
    int sketchCount = 0;
    for (CArchiBase* child : updateAliveChildren())
        if (child->GetType() == kTypeSketch)
            ++sketchCount;
    eraseSurplusSketches(sketchCount);
    // The alive children once more, then the house's own shape.
    return CArchiBaseEx::Update();
}

void CHouse::updateChildren()
{
    updateAliveChildren();
}

// Through the index, so that the erased elements a long session leaves
// behind are not visited; an element erased by an earlier one's update is
// skipped, as a walk over the list would.
std::vector<CArchiBase*> CHouse::updateAliveChildren()
{
    HouseElementIndex::Query query;
    query.anyStory = true;
    std::vector<CArchiBase*> updated = m_pElementIndex->Candidates(query);
    size_t kept = 0;
    for (size_t i = 0; i < updated.size(); ++i) {
        prefetchAhead(updated, i);
        CArchiBase* child = updated[i];
        if (child->IsErased())
            continue;
        child->Update();
        updated[kept++] = child;
    }
    updated.resize(kept);
    return updated;
}

// The elements of a large plan lie far apart in memory, the more so after a
// long session: while one is rebuilt, the next ones' memory is fetched, step
// by step along the pointers that lead to their cells.
void CHouse::prefetchAhead(const std::vector<CArchiBase*>& elements, size_t index)
{
    auto ahead = [&](size_t steps) {
        return index + steps < elements.size() ? elements[index + steps] : nullptr;
    };
    if (CArchiBase* element = ahead(4)) {
        __builtin_prefetch(element);
        __builtin_prefetch(reinterpret_cast<const char*>(element) + 64);
    }
    if (CArchiBase* element = ahead(3))
        __builtin_prefetch(element->GetDisplayGroup());
    if (CArchiBase* element = ahead(2))
        if (const CCellCompo* group = element->GetDisplayGroup())
            group->PrefetchChildList();
    if (CArchiBase* element = ahead(1))
        if (const CCellCompo* group = element->GetDisplayGroup())
            group->PrefetchChildren();
}

// A plan has one options holder; extra ones (from a damaged or merged file)
// go, the first ones first, so the last one added stays.
void CHouse::eraseSurplusSketches(int sketchCount)
{
    for (auto& child : *GetChildList()) {
        if (sketchCount <= 1)
            return;
        if (child && !child->IsErased() && child->GetType() == kTypeSketch) {
            child->SetErased(true);
            --sketchCount;
        }
    }
}

CStoryData* CHouse::ResolveStory(const std::string& storyName)
{
    return m_pStoryList->FindByName(storyName);
}

std::unique_ptr<CArchiBase> CHouse::Clone()
{
    return std::make_unique<CHouse>();
}

CStoryData* CHouse::FindStoryByNumber(int number)
{
    return m_pStoryList->FindByNumber(number);
}

int CHouse::GetFoundationMaterial(int index)
{
    return index == 0 || index == 1 ? m_nFoundationMaterial[index] : 0;
}

int CHouse::SetFoundationMaterial(int index, int code)
{
    if (index != 0 && index != 1)
        return index - 1;
    m_nFoundationMaterial[index] = code;
    return code;
}

bool CHouse::GetStoryNames(std::vector<std::string>& names)
{
    for (const auto& story : m_pStoryList->Stories())
        names.push_back(story->GetName());
    return true;
}

std::vector<CArchiBase*> CHouse::aliveChildrenOfType(int type)
{
    HouseElementIndex::Query query;
    query.anyStory = true;
    query.type = [type](int candidate) { return candidate == type; };
    return m_pElementIndex->Candidates(query);
}

CArchiBase* CHouse::FindAuxGroup(CStoryData* story)
{
    for (CArchiBase* group : aliveChildrenOfType(kTypeAssistFlock))
        if (group->GetStory() == story)
            return group;
    return nullptr;
}

CStoryData* CHouse::FindStory(const std::string& name)
{
    return m_pStoryList->FindByName(name);
}

CArchiBase* CHouse::FindSketch()
{
    std::vector<CArchiBase*> sketches = aliveChildrenOfType(kTypeSketch);
    return sketches.empty() ? nullptr : sketches.front();
}

int CHouse::CountRooms(int storyNumber)
{
    int count = 0;
    for (CArchiBase* room : aliveChildrenOfType(kTypeRoom))
        count += standsOnStoryNumber(room, storyNumber) ? 1 : 0;
    return count;
}

int CHouse::CountFixtures(int storyNumber)
{
    int count = 0;
    for (CArchiBase* fixture : aliveChildrenOfType(kTypeFixture))
        count += standsOnStoryNumber(fixture, storyNumber) ? 1 : 0;
    return count;
}

double CHouse::SumRooms(int storyNumber)
{
    double area = 0.0;
    for (CArchiBase* room : aliveChildrenOfType(kTypeRoom))
        if (standsOnStoryNumber(room, storyNumber))
            area += room->GetArea();
    return area;
}

int CHouse::Draw(CDC* dc, CViewTransform* view, const CVector2F&)
{
    return CHouseDrawing(*this, *dc, *view).Draw();
}

int CHouse::DrawOptions(CDC* dc, CViewTransform* view)
{
    return CHouseDrawing(*this, *dc, *view).DrawOptions();
}

int CHouse::WriteDxf(CDxfWriter* writer, CViewTransform* view)
{
    return CHouseDrawing::WriteDxf(*this, *writer, *view);
}

void CHouse::NotifyModified(bool modified)
{
    if (m_pPlan)
        m_pPlan->SetModifiedFlag(modified);
}
