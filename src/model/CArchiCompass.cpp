/*
 * Draws, stores and turns a compass symbol inside the box that its first two outline points span.
 * BuildShape fills the display group with cells laid out in a unit box, then gives the group the
 * size, centre and rotation of the real box. The whole-degree angle ties the parts together:
 * Serialize converts it for old files, Rotate changes it, DrawnRotation derives the drawing
 * direction from it and GetExtents finds the letter with it. The setters change fields only, so
 * the shape has to be built again afterwards.
 */
#include "CArchiCompass.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "CPointPtrArray.h"
#include "GeometryFunctions.h"
#include "ICompassDlg.h"
#include "LOGBRUSH.h"
#include "ModelServices.h"
#include "RecordFields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

KV_IMPLEMENT_SERIAL(CArchiCompass, CArchiBase, 3)

namespace {

// Drawings before this format stored the angle counter-clockwise.
constexpr int kClockwiseAngleFormat = 357;
// The symbol is drawn on a grid of 16 units across the box.
constexpr double kGridUnits = 16.0;

using GridPoints = std::initializer_list<CVector2F>;

// Points come in grid units from the centre: 8 / 16 = 0.5 lies on the edge of the box, 12 / 16 =
// 0.75 beyond it. An open shape gets no fill, since the closed flag also sets Fill.
std::unique_ptr<CCellPoly> MakeGridPolygon(GridPoints points, bool closed, COLORREF pen,
                                           const LOGBRUSH& brush)
{
    auto cell = std::make_unique<CCellPoly>();
    cell->Pen = MakePen(PS_SOLID, 1, pen);
    cell->Brush = brush;
    cell->Rop = 13;
    cell->Close = closed;
    cell->Fill = closed;
    for (const CVector2F& p : points)
        cell->Points.Add(CVector2F(p.x / kGridUnits, p.y / kGridUnits));
    return cell;
}

} // namespace

CArchiCompass::CArchiCompass()
{
    m_strName = kElementName;
}

CArchiCompass::CArchiCompass(const CArchiCompass& other)
    : CArchiBase(other), m_nDesign(other.m_nDesign), m_clrLine(other.m_clrLine), m_clrLine2(other.m_clrLine),
      m_clrFill(other.m_clrFill), m_clrFill2(other.m_clrFill), m_bStoryBound(other.m_bStoryBound),
      m_nAngle(other.m_nAngle), m_nReserved(other.m_nReserved)
{
}

// GetArchiveSize counts this record by hand, so a field added here has to be counted there too.
void CArchiCompass::Serialize(CArchive& archive)
{
    SerializeTag(archive, kRecordTag);
    SerializeLongField(archive, m_nDesign);
    SerializeLongField(archive, m_clrLine);
    SerializeLongField(archive, m_clrLine2);
    SerializeLongField(archive, m_clrFill);
    SerializeLongField(archive, m_clrFill2);
    SerializeLongField(archive, m_bStoryBound);
    SerializeLongField(archive, m_nAngle);
    SerializeLongField(archive, m_nReserved);
    SerializeEndTag(archive, kRecordTag);
    // A stored 30 becomes 330 here, so that the rest of the class can count clockwise.
    if (archive.IsLoading() && archive.GetFileVersion() < kClockwiseAngleFormat) {
        m_nAngle = 360 - m_nAngle;
        NormalizeDegreeInt(m_nAngle);
    }
    CArchiBase::Serialize(archive);
}

int CArchiCompass::GetType()
{
    return kTypeCompass;
}

int CArchiCompass::DrawnRotation() const
{
    // Widened so that a damaged angle cannot overflow.
    const long long turned = 360LL - m_nAngle;
    // The inner remainder can be negative, so 360 is added before the second one: an angle of 450
    // gives -90, then 270.
    return static_cast<int>(((turned % 360) + 360) % 360);
}

CCellCompo* CArchiCompass::BuildShape()
{
    // The group is reused between builds, so the old cells go first; with fewer than two outline
    // points it is handed back empty.
    m_pDisplayGroup->RemoveAll();
    if (m_pOutline->GetCount() < 2)
        return m_pDisplayGroup.get();
    const CVector2F first = *m_pOutline->GetAt(0);
    const CVector2F second = *m_pOutline->GetAt(1);
    const CVector2F minimum(std::min(first.x, second.x), std::min(first.y, second.y));
    const CVector2F maximum(std::max(first.x, second.x), std::max(first.y, second.y));
    const CVector2F size = maximum - minimum;

    if (m_nDesign >= 0 && m_nDesign < kDesignCount)
        addDesignCells();
    auto select = std::make_unique<CCellPolySelect>();
    for (const CVector2F& p :
         {CVector2F(0.5, 0.5), CVector2F(0.5, -0.5), CVector2F(-0.5, -0.5), CVector2F(-0.5, 0.5)})
        select->Points.Add(p);
    m_pDisplayGroup->AddChild(std::move(select));

    m_pDisplayGroup->SetSize(size, 1);
    m_pDisplayGroup->SetOrigin((minimum + maximum) / 2.0);
    m_pDisplayGroup->SetRotation(DrawnRotation());
    return m_pDisplayGroup.get();
}

void CArchiCompass::addDesignCells()
{
    // Odd designs fill the circle and even ones leave it hollow; designs 0 and 1, like 2 and 3,
    // differ in nothing else.
    const bool filledCircle = m_nDesign % 2 == 1;
    const LOGBRUSH lineBrush = MakeSolidBrush(m_clrLine);
    const LOGBRUSH fillBrush = MakeSolidBrush(m_clrFill);

    auto circle = std::make_unique<CCellPrim>();
    circle->SetType(CCellPrim::kEllipse);
    circle->Pen = MakePen(PS_SOLID, 1, m_clrLine);
    circle->Brush = filledCircle ? fillBrush : MakeHollowBrush();
    circle->Rop = 13;
    circle->SetStartFromPoints(*m_pOutline->GetAt(0), *m_pOutline->GetAt(1));
    m_pDisplayGroup->AddChild(std::move(circle));

    switch (m_nDesign) {
    case 0:
    case 1:
        m_pDisplayGroup->AddChild(MakeGridPolygon({{0, 8}, {-4, -6}, {4, -6}}, true, m_clrLine, lineBrush));
        break;
    case 2:
    case 3:
        m_pDisplayGroup->AddChild(
            MakeGridPolygon({{0, 8}, {-4, -6}, {0, -4}, {4, -6}}, true, m_clrLine, lineBrush));
        break;
    case 4:
        m_pDisplayGroup->AddChild(MakeGridPolygon({{0, 8}, {-2, 0}, {2, 0}}, true, m_clrLine, lineBrush));
        m_pDisplayGroup->AddChild(MakeGridPolygon({{0, -8}, {-2, 0}, {2, 0}}, true, m_clrLine, fillBrush));
        break;
    case 5:
        m_pDisplayGroup->AddChild(
            MakeGridPolygon({{0, -8}, {0, 8}, {-2, 4}, {2, 4}}, false, m_clrLine, lineBrush));
        m_pDisplayGroup->AddChild(MakeGridPolygon({{-4, 0}, {4, 0}}, false, m_clrLine, lineBrush));
        break;
    default:
        break;
    }
    // The open line runs up, down the diagonal and up again: an N from 9 to 12 units above the
    // centre, while the circle's box ends at 8.
    m_pDisplayGroup->AddChild(
        MakeGridPolygon({{-1, 9}, {-1, 12}, {1, 9}, {1, 12}}, false, m_clrLine, lineBrush));
}

int CArchiCompass::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    for (int i = 0; i < 8; ++i)
        AddLongSize(size);
    AddStringSize(size, "END");
    return size + CArchiBase::GetArchiveSize();
}

std::unique_ptr<CArchiBase> CArchiCompass::Clone()
{
    return std::make_unique<CArchiCompass>(*this);
}

bool CArchiCompass::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                              const CVector2F& scale)
{
    // A scale of (1.5, 1.0) becomes 1.5 on both axes, since x is further from 1; on a tie, as with
    // (0.5, 1.5), y decides.
    CVector2F even = scale;
    if (std::fabs(scale.y - 1.0) >= std::fabs(scale.x - 1.0))
        even.x = scale.y;
    else
        even.y = scale.x;
    std::vector<CVector2F> points = m_pOutline->Values();
    CPointPtrArray moved;
    for (CVector2F& p : points) {
        p = CVector2F((p.x - sourceOrigin.x) * even.x + targetOrigin.x,
                      (p.y - sourceOrigin.y) * even.y + targetOrigin.y);
        moved.Add(p);
    }
    if (IsCounterClockwisePoints(moved, moved.GetSize()))
        std::reverse(points.begin(), points.end());
    replaceOutlinePoints(points);
    return true;
}

void CArchiCompass::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    CArchiBase::GetExtents(minimum, maximum);
    // The N ends 12 units from the centre and the box 8, so the extents grow by 4 units along the
    // north axis. With a box of 160 by 160 a unit is 10: angle 0 adds 40 above and below, angle 90
    // adds 40 left and right.
    const CVector2F unit = (maximum - minimum) / kGridUnits;
    const double theta = (360 - m_nAngle) * std::numbers::pi / 180.0 + std::numbers::pi / 2.0;
    const CVector2F reach(std::fabs(std::cos(theta) * unit.x) * 4.0,
                          std::fabs(std::sin(theta) * unit.y) * 4.0);
    minimum -= reach;
    maximum += reach;
}

void CArchiCompass::Rotate(const CVector2F& centre, double angle)
{
    if (m_pOutline->GetCount() >= 2) {
        CVector2F* first = m_pOutline->GetAt(0);
        CVector2F* second = m_pOutline->GetAt(1);
        // Only the first corner is turned; the second follows at the old diagonal, so the box
        // keeps its size and stays upright.
        const CVector2F diagonal = *second - *first;
        *first = first->RotateAbout(centre, angle);
        *second = *first + diagonal;
        m_pOutline->RecomputeCorners();
    }
    // The angle runs clockwise, so the turn is subtracted: 30 less 90 gives -60, which
    // DrawnRotation brings to 60. The stored value may therefore leave the range 0 to 359.
    m_nAngle = static_cast<int>(m_nAngle - TurnInDegrees(angle));
}

// Unlike Rotate, this can change the proportions of the box: (0, 0) to (4, 2) turned by 90 about
// the origin spans 2 by 4.
void CArchiCompass::RotatePoints(const CVector2F& centre, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    for (auto& point : *m_pOutline)
        if (point)
            *point = point->RotateAbout(centre, radians);
    m_pOutline->RecomputeCorners();
}

std::unique_ptr<CPropertyDlg> CArchiCompass::CreatePropertyDlg()
{
    std::unique_ptr<ICompassDlg> dialog = ModelServices::Get().CreateCompassDlg();
    if (dialog)
        dialog->LoadFromCompass(this);
    return dialog;
}

bool CArchiCompass::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    auto* compassDialog = dynamic_cast<ICompassDlg*>(dialog);
    if (!compassDialog)
        return false;
    compassDialog->ApplyToCompass(this);
    return true;
}

int CArchiCompass::WholeDegrees(double radians)
{
    // A typed whole degree turned into radians and back can land just below it.
    constexpr double kTolerance = 1e-9;
    // A result of 29.999999999999996 would be cut to 29; the tolerance makes it 30, while 29.5
    // still gives 29. It takes the sign of the value, so negative angles behave alike.
    const double degrees = radians / std::numbers::pi * 180.0;
    return static_cast<int>(std::trunc(degrees + (degrees < 0 ? -kTolerance : kTolerance)));
}
