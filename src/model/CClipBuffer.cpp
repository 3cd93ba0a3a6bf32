/*
 * Keeps copied elements apart from their drawing by cloning them and replacing story pointers with
 * names. AddFrom fills the buffer, and ClonesFor briefly puts stories of the target house on each
 * buffered element, clones it and takes them off again. Entries, owned clones and the name map all
 * refer to the same element addresses, so they are emptied together.
 */
#include "CClipBuffer.h"

#include "CArchiBaseEx.h"
#include "CStoryData.h"

CClipBuffer::~CClipBuffer()
{
    DeleteAll();
}

void CClipBuffer::DeleteAll()
{
    // The entries hold plain pointers to the clones, so they go before the clones are destroyed.
    DeleteEntries();
    m_storyNames.clear();
    m_elements.clear();
}

CClipBuffer* CClipBuffer::AddFrom(CEntryGroup& group)
{
    for (auto position = group.GetHeadPosition(); position;) {
        CObjectEntry* entry = group.GetNext(position);
        CArchiBase* element = entry ? entry->GetObject() : nullptr;
        if (!element)
            continue;
        std::unique_ptr<CArchiBase> clone = element->Clone();
        if (!clone)
            continue;
        // Names are keyed by the clone's address, not the source's, and the source element keeps
        // its story.
        detachStories(clone.get());
        AddTail(std::make_unique<CObjectEntry>(clone.get(), CObjectEntry::kNone));
        m_elements.push_back(std::move(clone));
    }
    return this;
}

// Walks the element and its children.
template <class Visit> static void ForEachInTree(CArchiBase* element, Visit visit)
{
    visit(element);
    if (auto* holder = dynamic_cast<CArchiBaseEx*>(element))
        for (auto& child : *holder->GetChildList())
            if (child)
                ForEachInTree(child.get(), visit);
}

void CClipBuffer::detachStories(CArchiBase* element)
{
    ForEachInTree(element, [this](CArchiBase* item) {
        CStoryData* story = item->GetStory();
        m_storyNames[item] = story ? story->GetName() : std::string();
        item->SetStory(nullptr);
    });
}

void CClipBuffer::attachStories(CArchiBase* element, CArchiBase* house)
{
    ForEachInTree(element, [this, house](CArchiBase* item) {
        // An empty name covers both an element that had no story and one the map does not know;
        // either way the story becomes null.
        const std::string name = GetStoryName(item);
        item->SetStory(house && !name.empty() ? house->ResolveStory(name) : nullptr);
    });
}

std::string CClipBuffer::GetStoryName(CArchiBase* element) const
{
    auto found = m_storyNames.find(element);
    return found == m_storyNames.end() ? std::string() : found->second;
}

std::vector<std::unique_ptr<CArchiBase>> CClipBuffer::ClonesFor(CArchiBase* house)
{
    std::vector<std::unique_ptr<CArchiBase>> clones;
    for (auto position = GetHeadPosition(); position;) {
        CArchiBase* element = GetNextObject(position);
        if (!element)
            continue;
        // The stories must be in place before Clone, so that the copy can take them over.
        attachStories(element, house);
        if (std::unique_ptr<CArchiBase> clone = element->Clone())
            clones.push_back(std::move(clone));
        // The buffer outlives the drawing pasted into: it keeps no story of it.
        ForEachInTree(element, [](CArchiBase* item) { item->SetStory(nullptr); });
    }
    return clones;
}
