#pragma once

#include "CObject.h"

#include <list>
#include <memory>
#include <string>

class CArchiBase;
class CStoryData;

// The house's list of stories, which it owns. Floor levels stack in list order.
class CStoryEx : public CObject {
    KV_DECLARE_DYNCREATE(CStoryEx)

public:
    using StoryList = std::list<std::unique_ptr<CStoryData>>;

    explicit CStoryEx(CArchiBase* house = nullptr);
    CStoryEx(const CStoryEx&) = delete;
    CStoryEx& operator=(const CStoryEx&) = delete;
    ~CStoryEx() override;

    void Serialize(CArchive& archive) override;
    virtual CArchiBase* GetHouse() { return m_pHouse; }
    virtual CStoryData* FindByNumber(int number) const;
    // The first story of that name, compared byte for byte.
    virtual CStoryData* FindByName(const std::string& name) const;
    // Takes the story and appends it; answers it.
    virtual CStoryData* Add(std::unique_ptr<CStoryData> story);
    virtual void Renumber();
    virtual void SetHouse(CArchiBase* house) { m_pHouse = house; }

    // Stacks the story's floor level on the run of stories before it; 0, and
    // nothing changes, for an independent story or one not in the list.
    int ComputeLevel(CStoryData* story);

    int GetCount() const { return static_cast<int>(m_stories.size()); }
    const StoryList& Stories() const { return m_stories; }

private:
    void readStories(CArchive& archive);

    StoryList m_stories;
    CArchiBase* m_pHouse;
};
