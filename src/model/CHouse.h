#pragma once

#include "CArchiBaseEx.h"
#include "CDrawnExtentCache.h"
#include "CStoryDrawList.h"
#include "IEditedHouse.h"

#include <memory>
#include <string>
#include <vector>

class CDxfWriter;
class IHousePlan;

// The root of a plan's element tree: every element of the drawing is one of
// its children. It owns the story list, keeps the foundation settings,
// resolves story names for its children and draws the plan in a fixed order
// of layers and passes.
class CHouse : public CArchiBaseEx, public IEditedHouse {
    KV_DECLARE_DYNCREATE(CHouse)

public:
    // The house always carries this identifier.
    static constexpr int kHouseID = 256;

    CHouse();
    CHouse(const CHouse&) = delete;
    ~CHouse() override;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int Update() override;
    int GetType() override { return kTypeHouse; }
    CCellCompo* BuildShape() override { return nullptr; }
    CStoryData* ResolveStory(const std::string& storyName) override;
    CArchiBase* AddChild(std::unique_ptr<CArchiBase> child) override;
    CArchiBase* InsertChild(std::unique_ptr<CArchiBase> child) override;
    std::unique_ptr<CArchiBase> RemoveChildAtEnd(bool atHead) override;
    void OnChildChanged(CArchiBase* child) override;
    HouseElementIndex* GetElementIndex() override { return m_pElementIndex.get(); }
    // A new, empty house with its own defaults.
    std::unique_ptr<CArchiBase> Clone() override;

    virtual CStoryData* FindStoryByNumber(int number);
    virtual int GetFoundationHeight() { return m_nFoundationHeight; }
    virtual void SetFoundationHeight(int height) { m_nFoundationHeight = height; }
    // 0 for an index other than 0 and 1.
    virtual int GetFoundationMaterial(int index);
    // Answers the code; for an index other than 0 and 1 changes nothing and
    // answers index - 1.
    virtual int SetFoundationMaterial(int index, int code);
    virtual bool GetStoryNames(std::vector<std::string>& names);
    // The first alive auxiliary-line group on the story.
    virtual CArchiBase* FindAuxGroup(CStoryData* story);

    CStoryData* FindStory(const std::string& name);
    // The first alive options holder.
    CArchiBase* FindSketch();
    int CountRooms(int storyNumber);
    int CountFixtures(int storyNumber);
    double SumRooms(int storyNumber);

    int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset) override;
    int DrawOptions(CDC* dc, CViewTransform* view);
    int WriteDxf(CDxfWriter* writer, CViewTransform* view);
    void NotifyModified(bool modified);

    CStoryEx* GetStoryList() override { return m_pStoryList.get(); }
    void SetPlanModified(bool modified) override { NotifyModified(modified); }

    IHousePlan* GetPlan() const { return m_pPlan; }
    // What each element's drawing covered, kept between paints.
    CDrawnExtentCache& DrawnExtents() { return m_drawnExtents; }
    // The shown story's elements and their extents, kept between paints.
    CStoryDrawList& StoryDrawList() { return m_storyDrawList; }
    void SetPlan(IHousePlan* plan) { m_pPlan = plan; }

private:
    void readHouseFields(CArchive& archive);
    void writeHouseFields(CArchive& archive);
    void eraseSurplusSketches(int sketchCount);
    void updateChildren() override;
    // Updates every alive child in house order; returns those updated.
    std::vector<CArchiBase*> updateAliveChildren();
    static void prefetchAhead(const std::vector<CArchiBase*>& elements, size_t index);
    std::vector<CArchiBase*> aliveChildrenOfType(int type);

    std::unique_ptr<CStoryEx> m_pStoryList;
    std::unique_ptr<HouseElementIndex> m_pElementIndex;
    IHousePlan* m_pPlan = nullptr;
    CDrawnExtentCache m_drawnExtents;
    CStoryDrawList m_storyDrawList;
    int m_nFoundationHeight;
    int m_nFoundationMaterial[2];
};
