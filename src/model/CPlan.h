#pragma once

#include "CBitmapData.h"
#include "CChimneyData.h"
#include "CColorData.h"
#include "CDBSData.h"
#include "CDispData.h"
#include "CDomerEnv.h"
#include "CGeoData.h"
#include "CGuideData.h"
#include "CObject.h"
#include "CPoint.h"
#include "CRFixtureData.h"
#include "CRenderData.h"
#include "CVector2F.h"
#include "IHousePlan.h"
#include "INewPlan.h"

#include <memory>
#include <vector>

class CCellLib;
class CHouse;
class CHouseEditor;
class CPlanLibrary;
class CSketchBitmap;
class CZumenData;
class IPlanDefaults;
class IPlanDocument;
class IPlanObject;
class IPlanView;

// The root of one drawing's data: the house with its elements and stories,
// the edit history, the plan's own setting records, the property record, the
// plan's parts library and the background picture. It writes and reads the
// drawing's plan record.
//
// The document completes a plan in one of two ways:
//   new drawing:    CopySettingsFrom(current settings), then RefreshAppSetting();
//   opened drawing: Serialize(archive), then ConnectLibraries(), RefreshAppSetting()
//                   and AttachHouse(), in that order.
// When it closes, it calls ForEachOwnedObject() before deleting the plan.
class CPlan : public CObject, public IHousePlan, public INewPlan {
    KV_DECLARE_DYNCREATE(CPlan)

public:
    CPlan();
    CPlan(const CPlan&) = delete;
    CPlan& operator=(const CPlan&) = delete;
    ~CPlan() override;

    void Serialize(CArchive& archive) override;
    // After loading: the house learns its plan and rebuilds every element's drawing.
    virtual void AttachHouse();
    // The defaults of a new drawing: the settings' records, the library, the
    // house's default contents and the north angle. The property record keeps
    // its own defaults.
    virtual void CopySettingsFrom(const IPlanDefaults& settings);
    // After loading: the plan library looks up the application's parts and the
    // edit history works on this plan's house. The settings are not read.
    virtual void ConnectLibraries(const IPlanDefaults* settings = nullptr);
    // After loading: the edit history works on this plan's house.
    virtual void ConnectHistory();
    virtual void DrawOnViews(CObject* object);
    virtual int Draw(CDC* dc, CViewTransform* view);
    virtual int DrawOptions(CDC* dc, CViewTransform* view);
    // Each coordinate truncated toward zero.
    virtual CPoint GetSiteSize() const;
    virtual int GetBackColor() const { return static_cast<int>(m_ColorData.BackColor); }
    virtual void DrawOverlayOnViews(CObject* object);
    virtual void RegisterView(IPlanView* view) { m_views.push_back(view); }
    // Removes every entry of the view.
    virtual void UnregisterView(IPlanView* view);
    virtual bool GetUndoName(std::string& caption);
    virtual bool GetRedoName(std::string& caption);

    // Builds the contents of a new drawing from the plan's records as they stand.
    void BuildNewPlan();
    // Takes the application's cell library again.
    void RefreshAppSetting();
    const CCellLib* GetCellLib() const { return m_pCellLib; }
    // Objects told when the document closes; not owned.
    void RegisterObject(IPlanObject* object) { m_objects.push_back(object); }
    // Tells every registered object that the document closes, in registration
    // order, and forgets them all first, so that an object may register anew.
    void ForEachOwnedObject();
    // 1 when the grid step is 2, 4, 6 or 8 snap steps, 2 for 3 or 12, else 0.
    int GetScaleRelation() const;
    // Sets the switches a view of this plan draws by from the plan: whether
    // its picture is shown (rooms are then drawn see-through over it) and
    // whether it is shown in monochrome. Every view of the plan, new or
    // reopened, takes them from here.
    void ApplyDisplaySwitches(CViewTransform& view) const;

    // IHousePlan
    const CDispData& GetDisplaySwitches() const override { return m_DispData; }
    void DrawBackgroundPicture(CDC& dc, const CViewTransform& view) override;
    bool HidesBackgroundPicture() const override { return m_bNoPicture != 0; }
    bool HidesGuides() const override { return m_bNoGuides != 0; }
    void SetModifiedFlag(bool modified) override;
    const CGuideData* GetGuideSettings() const override { return &m_GuideData; }
    // INewPlan
    std::unique_ptr<CArchiBase> CreateOptionsHolder() override;

    void SetDocument(IPlanDocument* document) { m_pDocument = document; }
    CHouse& GetHouse() const { return *m_pHouse; }
    CHouseEditor& GetHistory() const { return *m_pHistory; }
    CZumenData& GetZumenData() const { return *m_pZumenData; }
    CSketchBitmap& GetSketchBitmap() const { return *m_pSketchBitmap; }
    CPlanLibrary& GetPlanLibrary() const { return *m_pPlanLibrary; }
    const std::vector<IPlanView*>& GetViews() const { return m_views; }

    CChimneyData m_ChimneyData;
    CRFixtureData m_RFixtureData;
    CRenderData m_RenderData;
    CGeoData m_GeoData;
    CDBSData m_GridData;
    CDBSData m_SnapData;
    CDispData m_DispData;
    CColorData m_ColorData;
    CGuideData m_GuideData;
    CBitmapData m_BitmapData;
    CVector2F m_SiteSize{0.0, 0.0};
    CDomerEnv m_DomerEnv;
    int m_bGridOnTop = 0;
    int m_bNoPicture = 0;
    int m_bNoGuides = 0;

private:
    void serializeSettings(CArchive& archive);
    void serializeClosingRecords(CArchive& archive);

    IPlanDocument* m_pDocument = nullptr;
    std::vector<IPlanView*> m_views;
    std::vector<IPlanObject*> m_objects;
    std::unique_ptr<CZumenData> m_pZumenData;
    std::unique_ptr<CHouse> m_pHouse;
    std::unique_ptr<CHouseEditor> m_pHistory;
    std::unique_ptr<CPlanLibrary> m_pPlanLibrary;
    const CCellLib* m_pCellLib = nullptr;
    std::unique_ptr<CSketchBitmap> m_pSketchBitmap;
};
