#pragma once

#include "CEntryGroup.h"
#include "CVector2F.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CArchiBase;

// The copy buffer: clones of the copied elements, which it owns, and a base
// point. The clones keep no pointer into the drawing they came from: their
// stories are kept by name and looked up again in the drawing pasted into.
class CClipBuffer : public CEntryGroup {
public:
    CClipBuffer() = default;
    ~CClipBuffer() override;

    // Deletes every entry and its element.
    virtual void DeleteAll();

    // Appends a clone (kind 0) of every element of the group.
    CClipBuffer* AddFrom(CEntryGroup& group);
    // Clones of the buffered elements, in order, standing on the stories of
    // the same names in `house` (none where the house has no such story).
    std::vector<std::unique_ptr<CArchiBase>> ClonesFor(CArchiBase* house);
    // The name of the story the buffered element stood on when it was copied.
    std::string GetStoryName(CArchiBase* element) const;

    CVector2F m_ptBase;

private:
    void detachStories(CArchiBase* element);
    void attachStories(CArchiBase* element, CArchiBase* house);

    std::vector<std::unique_ptr<CArchiBase>> m_elements;
    std::map<const CArchiBase*, std::string> m_storyNames;
};
