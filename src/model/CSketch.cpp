/*
 * Draws the plan's site sheet and grid, rounds points to the snap grid and stores the plan
 * options. BuildShape makes both cells from the stored values and adoptCells gives them to the
 * display group, keeping plain pointers for later drawing. The setters change only the stored
 * values, so the cells show them after the next BuildShape. Snapping uses m_SnapData alone and
 * needs no cells.
 */
#include "CSketch.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellMarker.h"
#include "CViewTransform.h"

#include <cmath>

namespace {
const char* const kSketchTag = "CSketch";
const char* const kEndTag = "END";
// A snap step under this many millimetres does not round.
constexpr double kSmallestSnapStep = 0.1;

// One axis of the snap rounding: exactly half a step rounds down.
double roundToStep(double value, double start, double step)
{
    // The floor keeps the remainder at zero or above for points before the start too. With start 0
    // and step 100, 250 gives 200, 251 gives 300 and -50 gives -100.
    const double offset = value - start;
    double steps = std::floor(offset / step);
    const double remainder = offset - steps * step;
    if (remainder > step / 2.0)
        steps += 1.0;
    return start + steps * step;
}

CCellColor::Colours cellColours(const CColorData& colours)
{
    CCellColor::Colours result;
    result.Grid = colours.GridColor;
    result.Background = colours.BackColor;
    result.Drawing = colours.ScreenColor;
    return result;
}
} // namespace

KV_IMPLEMENT_SERIAL(CSketch, CArchiBase, 3)

CSketch::CSketch() = default;

CSketch::CSketch(const CSketch& other)
    : CArchiBase(other), m_SiteSize(other.m_SiteSize), m_ColorData(other.m_ColorData),
      m_GridData(other.m_GridData), m_SnapData(other.m_SnapData)
{
    // The cells are cloned, since the source's pointers lead into the source's own group. If
    // either cell is absent, the copy starts with none and BuildShape has to make them.
    if (other.m_pSiteCell && other.m_pGridCell)
        adoptCells(std::make_unique<CCellColor>(*other.m_pSiteCell),
                   std::make_unique<CCellMarker>(*other.m_pGridCell));
}

CSketch::~CSketch() = default;

void CSketch::adoptCells(std::unique_ptr<CCellColor> site, std::unique_ptr<CCellMarker> grid)
{
    // This drops the cells the old pointers referred to, so both pointers are replaced at once.
    // They are taken before the moves below, which leave site and grid empty.
    m_pDisplayGroup->RemoveAll();
    m_pSiteCell = site.get();
    m_pGridCell = grid.get();
    m_pDisplayGroup->AddChild(std::move(site));
    m_pDisplayGroup->AddChild(std::move(grid));
}

CCellCompo* CSketch::BuildShape()
{
    auto site = std::make_unique<CCellColor>();
    site->SetSize(m_SiteSize, 1);
    site->SetColor(cellColours(m_ColorData));
    auto grid = std::make_unique<CCellMarker>();
    grid->SetSize(m_SiteSize, 1);
    grid->SetBrushColor(m_ColorData.GridColor, false);
    grid->SetPitch(m_GridData.Step);
    grid->SetMode(m_GridData.Mode);
    adoptCells(std::move(site), std::move(grid));
    return m_pDisplayGroup.get();
}

std::unique_ptr<CArchiBase> CSketch::Clone()
{
    return std::make_unique<CSketch>(*this);
}

int CSketch::Draw(CDC* dc, CViewTransform* view, const CVector2F& offset)
{
    if (!dc || !view)
        return 0;
    // The flag is set anew at every draw, so the grid follows the view being drawn and not the
    // previous one.
    if (m_pGridCell)
        m_pGridCell->Visible = view->OutputFlag ? 1 : 0;
    return CArchiBase::Draw(dc, view, offset);
}

int CSketch::DrawGridOnTop(CDC* dc, CViewTransform* view, const CVector2F& offset)
{
    if (!dc || !view || !view->OutputFlag || !m_pGridCell)
        return 0;
    // The cell is drawn directly, outside the display group, so the site sheet is not painted
    // again over the elements.
    m_pGridCell->Visible = 1;
    m_pGridCell->Draw(*dc, *view, offset, 0);
    return 1;
}

double CSketch::NearestGridPoint(CVector2F& result, const CVector2F& point) const
{
    const CVector2F& start = m_SnapData.Start;
    const CVector2F& step = m_SnapData.Step;
    // Also keeps a NaN step from rounding.
    if (!(std::fabs(step.x) >= kSmallestSnapStep) || !(std::fabs(step.y) >= kSmallestSnapStep))
        return 0.0;
    // The result is written before the distance is measured, so result and point must be separate
    // objects. A point exactly on the grid also returns 0.0, so that value alone does not tell
    // whether the result was set.
    result = CVector2F(roundToStep(point.x, start.x, step.x), roundToStep(point.y, start.y, step.y));
    return std::hypot(point.x - result.x, point.y - result.y);
}

double CSketch::NearestPoint(const CVector2F& point, CVector2F& nearest)
{
    return NearestGridPoint(nearest, point);
}

void CSketch::Serialize(CArchive& archive)
{
    // Reading must follow the stored order exactly: the tagged site size, the colours, the drawing
    // grid, the snap grid, then the base record.
    if (archive.IsStoring()) {
        ArchiveWriteString(archive, kSketchTag);
        ArchiveWriteDouble(archive, &m_SiteSize.x);
        ArchiveWriteDouble(archive, &m_SiteSize.y);
        ArchiveWriteString(archive, kEndTag);
    } else {
        ArchiveCheckTag(archive, kSketchTag);
        ArchiveReadDouble(archive, &m_SiteSize.x);
        ArchiveReadDouble(archive, &m_SiteSize.y);
        ArchiveCheckTag(archive, kEndTag);
    }
    m_ColorData.Serialize(archive);
    m_GridData.Serialize(archive);
    m_SnapData.Serialize(archive);
    CArchiBase::Serialize(archive);
}

int CSketch::GetArchiveSize()
{
    // Counts the same items as Serialize writes; a field added there must be added here as well.
    int size = 0;
    AddStringSize(size, kSketchTag);
    AddDoubleSize(size);
    AddDoubleSize(size);
    AddStringSize(size, kEndTag);
    return size + m_ColorData.GetArchiveSize() + m_GridData.GetArchiveSize() + m_SnapData.GetArchiveSize() +
           CArchiBase::GetArchiveSize();
}
