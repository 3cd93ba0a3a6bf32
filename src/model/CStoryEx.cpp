/*
 * Holds a house's stories in list order, finds them by number or name, stacks their floor levels
 * and stores them as one tagged record. Reading picks each story's class from its tag and passes
 * the filled story to Add, which also sets its owner. Renumber and ComputeLevel both depend on the
 * list order.
 */
#include "CStoryEx.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CGroundData.h"

namespace {
const char* const kListTag = "CStoryEx";
// The fewest bytes a story record can take: its tag, five ints and an empty name.
constexpr uint64_t kSmallestStoryRecord = 4 + 10 + 5 * 4 + 4;
} // namespace

KV_IMPLEMENT_SERIAL(CStoryEx, CObject, 3)

CStoryEx::CStoryEx(CArchiBase* house) : m_pHouse(house) {}

CStoryEx::~CStoryEx() = default;

CStoryData* CStoryEx::FindByNumber(int number) const
{
    for (const auto& story : m_stories)
        if (story->m_nNumber == number)
            return story.get();
    return nullptr;
}

CStoryData* CStoryEx::FindByName(const std::string& name) const
{
    for (const auto& story : m_stories)
        if (story->GetName() == name)
            return story.get();
    return nullptr;
}

CStoryData* CStoryEx::Add(std::unique_ptr<CStoryData> story)
{
    story->m_pOwner = this;
    m_stories.push_back(std::move(story));
    return m_stories.back().get();
}

void CStoryEx::Renumber()
{
    int number = 0;
    for (auto& story : m_stories)
        story->m_nNumber = number++;
}

// The first story of a run keeps its own level and later ones add the heights before them: level
// 500 with heights 2800 and 2700 puts the third story at 6000. Only the given story is updated.
int CStoryEx::ComputeLevel(CStoryData* story)
{
    if (!story || story->m_bIndependent)
        return 0;
    int level = 0;
    bool first = true;
    for (auto& item : m_stories) {
        // An independent story ends the run, so the next one starts from its own level.
        if (item->m_bIndependent) {
            first = true;
            continue;
        }
        if (item.get() == story) {
            if (first)
                level = story->m_nLevel;
            story->m_nLevel = level;
            story->m_RoofData.BaseHeight = static_cast<double>(level) + story->m_nHeight;
            return level;
        }
        if (first)
            level = item->m_nLevel;
        level += item->m_nHeight;
        first = false;
    }
    return 0;
}

void CStoryEx::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kListTag);
        int32_t count = GetCount();
        ArchiveWriteLong(archive, &count);
        for (auto& story : m_stories)
            story->Serialize(archive);
        ArchiveWriteString(archive, "END");
        return;
    }
    ArchiveCheckTag(archive, kListTag);
    readStories(archive);
    ArchiveCheckEnd(archive, kListTag);
}

void CStoryEx::readStories(CArchive& archive)
{
    int32_t count = 0;
    ArchiveReadLong(archive, &count);
    // Checked before any story is built: 100 stories need at least 3800 bytes left. The 64-bit
    // product cannot overflow, and a zero or negative count adds nothing.
    if (count > 0 && static_cast<uint64_t>(count) * kSmallestStoryRecord > archive.Remaining())
        throw CArchiveException(CArchiveException::badIndex, kListTag);
    for (int32_t i = 0; i < count; ++i) {
        std::string tag;
        ArchiveReadString(archive, tag);
        std::unique_ptr<CStoryData> story;
        if (tag == CStoryData::classCStoryData.m_lpszClassName)
            story = std::make_unique<CStoryData>();
        else if (tag == CGroundData::classCGroundData.m_lpszClassName)
            story = std::make_unique<CGroundData>();
        else
            throw CArchiveException(CArchiveException::badIndex, kListTag);
        story->Serialize(archive);
        // Added only once fully read; if a later story throws, the earlier ones stay in the list.
        Add(std::move(story));
    }
}
