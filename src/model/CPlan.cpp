/*
 * Owns the parts of one plan, among them the house, the edit history and the background picture,
 * and passes many calls straight on to them. CopySettingsFrom fills a plan from defaults and has
 * the history build it, while Serialize saves or loads one as a fixed sequence of records.
 * Serialize itself sets no links between the parts; AttachHouse and ConnectLibraries do that.
 * Views and registered objects are plain pointers that the plan notifies but does not delete.
 */
#include "CPlan.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlanLibrary.h"
#include "CSketch.h"
#include "CSketchBitmap.h"
#include "CViewTransform.h"
#include "CZumenData.h"
#include "GeometryFunctions.h"
#include "IPlanDefaults.h"
#include "IPlanObject.h"
#include "IPlanView.h"
#include "ModelServices.h"
#include "RecordFields.h"
#include "TruncateToInt.h"

#include <algorithm>
#include <cmath>

namespace {
// Formats up to this one have no grid-on-top flag and no background picture.
constexpr int kLastFormatWithoutPicture = 350;
} // namespace

KV_IMPLEMENT_SERIAL(CPlan, CObject, 3)

CPlan::CPlan()
    : m_pZumenData(std::make_unique<CZumenData>()), m_pHouse(std::make_unique<CHouse>()),
      m_pHistory(std::make_unique<CHouseEditor>()), m_pPlanLibrary(std::make_unique<CPlanLibrary>()),
      m_pSketchBitmap(std::make_unique<CSketchBitmap>())
{
}

// The history refers to the house's elements; it goes first.
CPlan::~CPlan()
{
    // The explicit reset keeps this order however the members are declared.
    m_pHistory.reset();
}

void CPlan::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        ClearClassTagSet();
        // The north angle has no record of its own in this sequence: it travels in Rotate, is
        // written with the closing records and is copied back only after those have been read.
        m_ChimneyData.Rotate = m_GeoData.NorthAngle;
    }
    SerializeDoubleField(archive, m_SiteSize.x);
    SerializeDoubleField(archive, m_SiteSize.y);
    if (archive.IsStoring()) {
        // Storing writes the flag without a version test. Loading a format of 350 or below reads
        // nothing here, and m_bGridOnTop keeps the value it had.
        ArchiveWriteLong(archive, &m_bGridOnTop);
    } else if (archive.GetFileVersion() > kLastFormatWithoutPicture) {
        int32_t flag = 0;
        ArchiveReadLong(archive, &flag);
        m_bGridOnTop = flag != 0 ? 1 : 0;
    }
    serializeSettings(archive);
    m_pHouse->Serialize(archive);
    serializeClosingRecords(archive);
    if (!archive.IsStoring())
        m_GeoData.NorthAngle = m_ChimneyData.Rotate;
}

void CPlan::serializeSettings(CArchive& archive)
{
    // Loading relies on the same sequence as storing, so a record moved or inserted here shifts
    // everything read after it.
    m_pZumenData->Serialize(archive);
    m_GridData.Serialize(archive);
    m_SnapData.Serialize(archive);
    m_DispData.Serialize(archive);
    m_ColorData.Serialize(archive);
    m_GuideData.Serialize(archive);
    m_RenderData.Serialize(archive);
    // Present only in formats below 350 (but 310); the record knows.
    m_BitmapData.Serialize(archive);
}

void CPlan::serializeClosingRecords(CArchive& archive)
{
    m_ChimneyData.Serialize(archive);
    m_RFixtureData.Serialize(archive);
    m_DomerEnv.Serialize(archive);
    // Read only from formats after 350; the record knows.
    m_pSketchBitmap->Serialize(archive);
}

void CPlan::AttachHouse()
{
    m_pHouse->SetPlan(this);
    m_pHouse->Update();
}

void CPlan::ConnectHistory()
{
    m_pHistory->SetHouse(m_pHouse.get());
}

void CPlan::CopySettingsFrom(const IPlanDefaults& settings)
{
    m_ChimneyData = settings.GetChimneyDefaults();
    m_RFixtureData = settings.GetRoofFixtureDefaults();
    m_RenderData.Copy(settings.GetRenderDefaults());
    m_GridData.Copy(settings.GetGridDefaults());
    m_SnapData.Copy(settings.GetSnapDefaults());
    m_DispData.Copy(settings.GetDisplayDefaults());
    m_SiteSize = settings.GetSiteSizeDefault();
    m_ColorData.Copy(settings.GetColorDefaults());
    m_GuideData.Copy(settings.GetGuideDefaults());
    m_BitmapData.Copy(settings.GetImageOutputDefaults());
    m_DomerEnv.Copy(settings.GetDomerDefaults());
    m_pPlanLibrary->SetSource(ModelServices::Get().GetLibrarySet());
    // The settings above are in place before the plan is built; the north angle is set afterwards,
    // so building cannot overwrite it.
    BuildNewPlan();
    double north = settings.GetNorthAngleDefault();
    m_GeoData.NorthAngle = std::isfinite(north) ? NormalizeRadian(north) : 0.0;
    RefreshAppSetting();
}

void CPlan::ConnectLibraries(const IPlanDefaults*)
{
    m_pPlanLibrary->SetSource(ModelServices::Get().GetLibrarySet());
    ConnectHistory();
}

void CPlan::RefreshAppSetting()
{
    m_pCellLib = ModelServices::Get().GetCellLib();
}

void CPlan::ForEachOwnedObject()
{
    // Taking the list over first lets a callback change m_objects without disturbing the loop, and
    // a second call does not notify the same entries again.
    std::vector<IPlanObject*> objects;
    objects.swap(m_objects);
    for (IPlanObject* object : objects)
        object->OnPlanClosing();
}

void CPlan::BuildNewPlan()
{
    m_pHouse->SetPlan(this);
    ConnectHistory();
    m_pHistory->BuildNewPlan(*this);
}

std::unique_ptr<CArchiBase> CPlan::CreateOptionsHolder()
{
    auto sketch = std::make_unique<CSketch>();
    sketch->SetSiteSize(m_SiteSize);
    sketch->SetColorData(m_ColorData);
    sketch->SetDBSData1(m_GridData);
    sketch->SetDBSData2(m_SnapData);
    // Comes last so that the settings above are in place when the shape is built.
    sketch->BuildShape();
    return sketch;
}

void CPlan::DrawOnViews(CObject* object)
{
    // The loop walks m_views itself, so no view may be registered or removed while one is drawing.
    for (IPlanView* view : m_views)
        view->DrawWithDC(object);
}

void CPlan::DrawOverlayOnViews(CObject* object)
{
    for (IPlanView* view : m_views)
        view->DrawOverlay(object);
}

void CPlan::UnregisterView(IPlanView* view)
{
    // Drops every entry for this view; one that was not registered changes nothing.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

int CPlan::Draw(CDC* dc, CViewTransform* view)
{
    return m_pHouse->Draw(dc, view, CVector2F());
}

int CPlan::DrawOptions(CDC* dc, CViewTransform* view)
{
    return m_pHouse->DrawOptions(dc, view);
}

CPoint CPlan::GetSiteSize() const
{
    return {TruncateToInt(m_SiteSize.x), TruncateToInt(m_SiteSize.y)};
}

bool CPlan::GetUndoName(std::string& caption)
{
    return m_pHistory->GetUndoName(caption);
}

bool CPlan::GetRedoName(std::string& caption)
{
    return m_pHistory->GetRedoName(caption);
}

int CPlan::GetScaleRelation() const
{
    const double quotient = m_GridData.Step.x / m_SnapData.Step.x;
    // A zero or broken snap step relates to nothing.
    if (!std::isfinite(quotient) || std::fabs(quotient) > 1e6)
        return 0;
    // The quotient is cut to a whole number: a grid step of 250 over a snap step of 100 gives 2.5,
    // then 2, and returns 1, while 3 returns 2. The bound above also keeps the value within int
    // range for this cast.
    switch (static_cast<int>(quotient)) {
    case 2:
    case 4:
    case 6:
    case 8:
        return 1;
    case 3:
    case 12:
        return 2;
    default:
        return 0;
    }
}

void CPlan::ApplyDisplaySwitches(CViewTransform& view) const
{
    view.PictureShown = m_pSketchBitmap->IsVisible() ? 1 : 0;
    view.ColourSwitch = m_RenderData.Compass;
}

void CPlan::DrawBackgroundPicture(CDC& dc, const CViewTransform& view)
{
    m_pSketchBitmap->Draw(dc, view);
}

void CPlan::SetModifiedFlag(bool modified)
{
    // A plan without a document ignores the call.
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(modified);
}
