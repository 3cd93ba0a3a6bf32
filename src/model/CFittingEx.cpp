#include "CFittingEx.h"

#include "AccessoryGeometry.h"
#include "AccessorySymbol.h"
#include "CAccessoryPropertyDlg.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CVector3F.h"
#include "HouseElementIndex.h"
#include "IWallPlacement.h"
#include "ModelServices.h"

#include <algorithm>
#include <cmath>

namespace {

// A fitting's point counts as on a room's outline within this distance.
constexpr double kRoomOutlineTolerance = 0.1;
// Wall and fitting are parallel while the wall's run across the fitting stays below this.
constexpr double kParallelTolerance = 0.1;

// The symbol of a part the catalogue cannot draw.
std::unique_ptr<CCellPoly> DefaultFittingSymbol()
{
    auto square = std::make_unique<CCellPoly>();
    for (const CVector2F& corner :
         {CVector2F(-0.5, -0.5), CVector2F(0.5, -0.5), CVector2F(0.5, 0.5), CVector2F(-0.5, 0.5)})
        square->Points.Add(corner);
    square->Fill = true;
    square->Brush = LOGBRUSH{BS_SOLID, 0xC08064, 0};
    square->Pen = LOGPEN{PS_SOLID, {1, 1}, 0x6FDE0B};
    square->Rop = 13;
    return square;
}

double Dot(const CVector2F& a, const CVector2F& b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

KV_IMPLEMENT_SERIAL(CFittingEx, CArchiBaseAccessory, 3)

int CFittingEx::GetType()
{
    return kTypeFitting;
}

std::unique_ptr<CArchiBase> CFittingEx::Clone()
{
    return std::make_unique<CFittingEx>(*this);
}

// --- display group ----------------------------------------------------------

CCellCompo* CFittingEx::BuildShape()
{
    const CSceneItem* item = AccessorySymbol::FindItem(m_nPartCode);
    CCellCompo& group = *m_pDisplayGroup;
    group.RemoveAll();
    const CVector2F size(m_dWidth, m_dDepth);
    std::shared_ptr<CCellCompo> symbol = AccessorySymbol::PlacedCatalogueSymbol(
        item, m_nColor, AccessorySymbol::kFittingSymbol, m_nDrawStyle, size, m_dAngle);
    if (!symbol)
        group.AddChild(DefaultFittingSymbol());
    group.SetSize(size, 1);
    // The catalogue's cells come sized and turned.
    if (symbol)
        group.AddShared(std::move(symbol));
    CVector2F anchor;
    GetAnchor(anchor);
    group.SetOrigin(anchor + m_ptReference);
    const CVector2F half = halfWidthVector();
    AccessorySymbol::AddHandle(group, half * -1.0);
    AccessorySymbol::AddHandle(group, half);
    group.SetRotation(m_dAngle);
    return &group;
}

// --- geometry -----------------------------------------------------------------

CVector2F CFittingEx::halfWidthVector() const
{
    const double angle = AccessoryGeometry::DegreesToRadians(m_dAngle);
    // Exact along the axes: a fitting turned a quarter at a time stays as far
    // from its wall as the wall's own turned points say.
    return CVector2F::UnitAt(angle) * (m_dWidth / 2.0);
}

void CFittingEx::GetEndPoints(CVector2F& first, CVector2F& second)
{
    CVector2F anchor;
    GetAnchor(anchor);
    const CVector2F half = halfWidthVector();
    first = anchor + half;
    second = anchor - half;
}

void CFittingEx::GetWidthBox(CVector2F& minimum, CVector2F& maximum)
{
    CVector2F anchor;
    GetAnchor(anchor);
    const CVector2F half = halfWidthVector();
    const CVector2F reach(std::abs(half.x), std::abs(half.y));
    minimum = anchor - reach;
    maximum = anchor + reach;
}

void CFittingEx::GetExtents(CVector2F& minimum, CVector2F& maximum)
{
    AccessoryGeometry::GetTurnedExtents(*m_pOutline, m_dWidth, m_dDepth, m_dAngle, minimum, maximum);
}

void CFittingEx::GetShapeExtents(CViewTransform* view, CVector2F& minimum, CVector2F& maximum)
{
    minimum = CVector2F(10000000.0, 10000000.0);
    maximum = CVector2F(-10000000.0, -10000000.0);
    CArchiBase::GetShapeExtents(minimum, maximum, view, CVector2F(0.0, 0.0), 0);
}

void CFittingEx::GetOpeningCorners(std::vector<CVector3F>& corners, const CVector2F& direction)
{
    CVector2F* anchor = m_pOutline->GetHead();
    if (!anchor)
        return;
    const double angle = AccessoryGeometry::DegreesToRadians(m_dAngle);
    double c = std::cos(angle);
    double s = std::sin(angle);
    const bool facesAway =
        (direction.x > 0 && s > 0) || (direction.x < 0 && s < 0) || (direction.x == 0 && c * direction.y < 0);
    if (facesAway) {
        c = -c;
        s = -s;
    }
    const double bottom = m_dElevation - m_dHeight;
    const double top = m_dElevation;
    const double w = m_dWidth / 2.0;
    auto corner = [&](double sign, double z) {
        return CVector3F(anchor->x + sign * c * w, anchor->y + sign * s * w, z);
    };
    corners.push_back(corner(1.0, bottom));
    corners.push_back(corner(-1.0, bottom));
    corners.push_back(corner(-1.0, top));
    corners.push_back(corner(1.0, top));
}

// The point array holds plan points: the corners go in without their heights.
void CFittingEx::AddCornerPoints(CPointPtrArray& points, const CVector2F& direction)
{
    std::vector<CVector3F> corners;
    GetOpeningCorners(corners, direction);
    for (const CVector3F& corner : corners)
        points.Add(CVector2F(corner.x, corner.y));
}

bool CFittingEx::Transform(const CVector2F& sourceOrigin, const CVector2F& targetOrigin,
                           const CVector2F& scale)
{
    AccessoryGeometry::TransformOutline(*m_pOutline, sourceOrigin, targetOrigin, scale);
    return true;
}

// Measured against the direction alone, so that where the line lies on the
// plan does not change the side the normal points to.
double CFittingEx::AngleToLine(const CVector2F& a, const CVector2F& b)
{
    CVector2F normal(a.y - b.y, b.x - a.x);
    const double length = std::hypot(normal.x, normal.y);
    if (length != 0.0)
        normal = normal / length;
    const double angle = AccessoryGeometry::DegreesToRadians(m_dAngle);
    const CVector2F lean(std::abs(std::cos(angle)) * 100.0, std::abs(std::sin(angle)) * 100.0);
    if (Dot(lean, normal) < 0.0)
        normal = normal * -1.0;
    const double result = std::acos(std::clamp(normal.x, -1.0, 1.0));
    return std::asin(std::clamp(normal.y, -1.0, 1.0)) > 0.0 ? result : -result;
}

// --- relations ------------------------------------------------------------------

bool CFittingEx::IsInsideElement(CArchiBase* other)
{
    if (other && other->GetType() == kTypeRoom) {
        CVector2F anchor;
        GetAnchor(anchor);
        CPolylist2F* outline = other->GetPoints();
        if (outline && outline->IsPointOnOutline(anchor, kRoomOutlineTolerance))
            return false;
    }
    return CArchiBaseAccessory::IsInsideElement(other);
}

bool CFittingEx::IsOnPolyline(CPolylist2F* list)
{
    CVector2F* anchor = m_pOutline->GetHead();
    return list && anchor && list->IsPointOnOutline(*anchor, kRelationTolerance);
}

bool CFittingEx::IsOnElement(CArchiBase* other)
{
    if (!other)
        return false;
    if (other->GetType() == kTypeWall)
        return LiesOnWall(other);
    return IsOnPolyline(other->GetPoints());
}

bool CFittingEx::isParallelToWall(const CVector2F& start, const CVector2F& end) const
{
    const double across = AccessoryGeometry::DegreesToRadians(m_dAngle + 90.0);
    const CVector2F normal(std::cos(across), std::sin(across));
    return std::abs(Dot(end - start, normal)) < kParallelTolerance;
}

namespace {

// A middle a rounding inside a wall's end sits on that end, as one exactly
// there does: turning the plan rounds such a hair away.
bool atAnEndOf(const CVector2F& start, const CVector2F& end, const CVector2F& point)
{
    constexpr double kRounding = 1e-6;
    const double length = (end - start).Length();
    if (length <= 0.0)
        return false;
    const double along = (point - start).Dot(end - start) / length;
    return std::fabs(along) < kRounding || std::fabs(along - length) < kRounding;
}

} // namespace

bool CFittingEx::getWallOutline(CArchiBase* wall, CVector2F& start, CVector2F& end)
{
    auto* placement = dynamic_cast<IWallPlacement*>(wall);
    return placement && wall->GetPoints() && placement->GetEndPoints(start, end);
}

bool CFittingEx::LiesOnWall(CArchiBase* wall)
{
    CVector2F start, end;
    if (!getWallOutline(wall, start, end) || !isParallelToWall(start, end))
        return false;
    CVector2F first, second, middle;
    GetEndPoints(first, second);
    GetAnchor(middle);
    const CPolylist2F& outline = *wall->GetPoints();
    for (const CVector2F& point : {first, second, middle})
        if (outline.IsPointOnOutline(point, kRelationTolerance))
            return true;
    return false;
}

bool CFittingEx::IsOnWall(CArchiBase* wall)
{
    CVector2F first, second, middle;
    GetEndPoints(first, second);
    // The anchor is the middle as it is stored: the middle of the computed ends
    // may lie a rounding off it, on the other side of a wall's end.
    GetAnchor(middle);
    // The middle must lie on the wall's outline, so within its box: the sweeps
    // ask about every wall near a fitting, and most are passed over here.
    CVector2F low, high;
    if (!wall || !wall->GetPoints() || !HouseElementIndex::BoxOf(*wall->GetPoints(), low, high) ||
        middle.x <= low.x - kRelationTolerance || middle.x >= high.x + kRelationTolerance ||
        middle.y <= low.y - kRelationTolerance || middle.y >= high.y + kRelationTolerance)
        return false;
    CVector2F start, end;
    if (!getWallOutline(wall, start, end) || !isParallelToWall(start, end))
        return false;
    const CPolylist2F& outline = *wall->GetPoints();
    // The outline test leaves the wall's own end points out: a fitting filling
    // a wall from end to end lies on it all the same.
    auto endOn = [&](const CVector2F& point) {
        return outline.IsPointOnOutline(point, kRelationTolerance) ||
               (point - start).Length() < kRelationTolerance || (point - end).Length() < kRelationTolerance;
    };
    return (endOn(first) || endOn(second)) && outline.IsPointOnOutline(middle, kRelationTolerance) &&
           !atAnEndOf(start, end, middle);
}

// --- copies and dialogs -----------------------------------------------------------

CArchiBase* CFittingEx::CopyFrom(CArchiBase* other)
{
    if (other && other->IsKindOf(KV_RUNTIME_CLASS(CFittingEx))) {
        CArchiBaseAccessory::CopyFrom(other);
        CopyOwnValues(other);
    }
    return this;
}

bool CFittingEx::CopyOwnValues(CArchiBase*)
{
    return true;
}

CFittingEx* CFittingEx::CopyAccessoryFrom(CArchiBase* other)
{
    CopyAccessory(dynamic_cast<CArchiBaseAccessory*>(other));
    CopyOwnValues(other);
    return this;
}

std::unique_ptr<CPropertyDlg> CFittingEx::CreatePropertyDlg()
{
    std::unique_ptr<CAccessoryPropertyDlg> dialog = ModelServices::Get().CreateFittingPropertyDlg();
    if (dialog)
        dialog->SetElement(this);
    return dialog;
}

bool CFittingEx::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    auto* accessoryDialog = dynamic_cast<CAccessoryPropertyDlg*>(dialog);
    return accessoryDialog && accessoryDialog->ApplyToElement(this);
}
