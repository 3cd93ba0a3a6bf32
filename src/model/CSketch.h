#pragma once

#include "CArchiBase.h"
#include "CColorData.h"
#include "CDBSData.h"
#include "CVector2F.h"

class CCellColor;
class CCellMarker;

// The plan options holder: the element that carries the plan's canvas, its
// colours and its grids into the element tree. It draws the site sheet with
// the drawing grid over it and rounds points to the snap grid.
class CSketch : public CArchiBase {
    KV_DECLARE_DYNCREATE(CSketch)

public:
    CSketch();
    // A copy with a new identifier and copies of both cells.
    CSketch(const CSketch& other);
    ~CSketch() override;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    // Rounds to the snap grid.
    double NearestPoint(const CVector2F& point, CVector2F& nearest) override;
    int Draw(CDC* dc, CViewTransform* view, const CVector2F& offset) override;
    int GetType() override { return kTypeSketch; }
    CCellCompo* BuildShape() override;
    std::unique_ptr<CArchiBase> Clone() override;
    // Draws the grid alone again, over the elements, while the view shows the grid.
    virtual int DrawGridOnTop(CDC* dc, CViewTransform* view, const CVector2F& offset);

    // The snap grid point nearest to the point and its distance; 0.0, the
    // result untouched, for a snap step under 0.1 mm.
    double NearestGridPoint(CVector2F& result, const CVector2F& point) const;

    void SetColorData(const CColorData& colours) { m_ColorData = colours; }
    void SetSiteSize(const CVector2F& size) { m_SiteSize = size; }
    void SetDBSData1(const CDBSData& grid) { m_GridData = grid; }
    void SetDBSData2(const CDBSData& snap) { m_SnapData = snap; }

    const CVector2F& GetSiteSize() const { return m_SiteSize; }
    const CColorData& GetColorData() const { return m_ColorData; }
    const CDBSData& GetDBSData1() const { return m_GridData; }
    const CDBSData& GetDBSData2() const { return m_SnapData; }
    CCellColor* GetSiteCell() const { return m_pSiteCell; }
    CCellMarker* GetGridCell() const { return m_pGridCell; }

private:
    void adoptCells(std::unique_ptr<CCellColor> site, std::unique_ptr<CCellMarker> grid);

    // Both cells belong to the display group.
    CCellColor* m_pSiteCell = nullptr;
    CCellMarker* m_pGridCell = nullptr;
    CVector2F m_SiteSize{0.0, 0.0};
    CColorData m_ColorData;
    CDBSData m_GridData;
    CDBSData m_SnapData;
};
