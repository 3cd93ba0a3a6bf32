/*
 * Divides a stair outline into flights and winders and draws them. The outline is split into two
 * sides, A and B, which are walked together segment by segment; the resulting CStairRect children
 * are then trimmed at both ends for the start and end winders. Display cells, step counts, arrow
 * and texts are all derived from those children, so a change of width or winders needs
 * RebuildParts before BuildShape. The stair's own values are stored ahead of the base class
 * record, in an order that writing, reading and size counting share.
 */
#include "CStairPolyEx.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "CStairCellBox.h"
#include "CStairRect.h"
#include "Cp932.h"
#include "GeometryFunctions.h"
#include "IStairSetupDlg.h"
#include "ModelServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const char* const kRecordTag = "CStairPolyEx";
constexpr COLORREF kArrowBrushColour = 0xFFFFFF;

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double DirectionDegrees(const CVector2F& from, const CVector2F& to)
{
    return Degrees(GetDirectionAngle(from, to));
}

// The tolerance lets a side that is very slightly off an axis still count as lying on it.
bool Near(double degrees, double axis)
{
    return std::fabs(degrees - axis) <= CStairPolyEx::kAxisToleranceDegrees;
}

// Mirroring exchanges the two sides of the stair, so a winder on A becomes one on B. Other values,
// such as kNoWinder, pass through unchanged.
int SwappedWinder(int winder)
{
    if (winder == CStairPolyEx::kWinderOnA)
        return CStairPolyEx::kWinderOnB;
    if (winder == CStairPolyEx::kWinderOnB)
        return CStairPolyEx::kWinderOnA;
    return winder;
}

// p turned by the angle and scaled, as the arrow head's barbs are placed.
CVector2F Turned(double angle, double u, double v, double scale)
{
    return CVector2F(scale * (u * std::cos(angle) - v * std::sin(angle)),
                     scale * (u * std::sin(angle) + v * std::cos(angle)));
}

} // namespace

KV_IMPLEMENT_SERIAL(CStairPolyEx, CArchiBaseEx, 3)

CStairPolyEx::CStairPolyEx() = default;

CStairPolyEx::CStairPolyEx(const CStairPolyEx& other) : CArchiBaseEx(other)
{
    copyOwnValues(other);
}

CStairPolyEx::~CStairPolyEx() = default;

// Takes the settings only. The child parts are not copied here; Clone adds copies of them itself.
// A new setting must be added here as well as to the record and, if it can be edited, to both
// dialog methods.
void CStairPolyEx::copyOwnValues(const CStairPolyEx& other)
{
    m_dWidth = other.m_dWidth;
    m_nStartWinder = other.m_nStartWinder;
    m_nEndWinder = other.m_nEndWinder;
    m_nStartText = other.m_nStartText;
    m_nEndText = other.m_nEndText;
    m_strUpText = other.m_strUpText;
    m_strDownText = other.m_strDownText;
    m_dTextOffset = other.m_dTextOffset;
    m_nArrowShown = other.m_nArrowShown;
    m_nFill = other.m_nFill;
    m_nFillColor = other.m_nFillColor;
    m_nArrowEnd = other.m_nArrowEnd;
    m_nOmittedStep = other.m_nOmittedStep;
    m_Font = other.m_Font;
}

// --- record ---------------------------------------------------------------

void CStairPolyEx::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeOwnRecord(archive);
    else
        readOwnRecord(archive);
    // The base record follows the stair's own in both directions; swapping the two calls would
    // make existing drawings unreadable.
    CArchiBaseEx::Serialize(archive);
}

// The order of these calls is the file format. readOwnRecord must read the same types in the same
// order, and GetArchiveSize must count each of them; note that the arrow switch comes before the
// text offset.
void CStairPolyEx::writeOwnRecord(CArchive& archive)
{
    ArchiveWriteString(archive, kRecordTag);
    ArchiveWriteDouble(archive, &m_dWidth);
    ArchiveWriteLong(archive, &m_nStartWinder);
    ArchiveWriteLong(archive, &m_nEndWinder);
    ArchiveWriteLong(archive, &m_nStartText);
    ArchiveWriteLong(archive, &m_nEndText);
    ArchiveWriteString(archive, m_strUpText);
    ArchiveWriteString(archive, m_strDownText);
    ArchiveWriteLong(archive, &m_nArrowShown);
    ArchiveWriteDouble(archive, &m_dTextOffset);
    ArchiveWriteLong(archive, &m_nFill);
    ArchiveWriteLong(archive, &m_nFillColor);
    ArchiveWriteLong(archive, &m_nArrowEnd);
    ArchiveWriteLong(archive, &m_nOmittedStep);
    // The font is written member by member, so a new font member is not stored until it is added
    // here, in the reader and in the size.
    ArchiveWriteLong(archive, &m_Font.Bold);
    ArchiveWriteLong(archive, &m_Font.Italic);
    ArchiveWriteLong(archive, &m_Font.Reverse);
    ArchiveWriteLong(archive, &m_Font.BoxFrame);
    ArchiveWriteString(archive, m_Font.FaceName);
    ArchiveWriteLong(archive, &m_Font.TextColor);
    ArchiveWriteLong(archive, &m_Font.BackColor);
    ArchiveWriteDouble(archive, &m_Font.TextHeight);
    ArchiveWriteDouble(archive, &m_Font.TextWidth);
    ArchiveWriteDouble(archive, &m_Font.Rotate);
    ArchiveWriteLong(archive, &m_Font.RotateOn);
    ArchiveWriteString(archive, "END");
}

// Values are taken as they come, without range checks. The width is tested later by
// hasUsableWidth, at the point where a winder has to be cut.
void CStairPolyEx::readOwnRecord(CArchive& archive)
{
    ArchiveCheckTag(archive, kRecordTag);
    ArchiveReadDouble(archive, &m_dWidth);
    ArchiveReadLong(archive, &m_nStartWinder);
    ArchiveReadLong(archive, &m_nEndWinder);
    ArchiveReadLong(archive, &m_nStartText);
    ArchiveReadLong(archive, &m_nEndText);
    ArchiveReadString(archive, m_strUpText);
    ArchiveReadString(archive, m_strDownText);
    ArchiveReadLong(archive, &m_nArrowShown);
    ArchiveReadDouble(archive, &m_dTextOffset);
    ArchiveReadLong(archive, &m_nFill);
    ArchiveReadLong(archive, &m_nFillColor);
    ArchiveReadLong(archive, &m_nArrowEnd);
    ArchiveReadLong(archive, &m_nOmittedStep);
    ArchiveReadLong(archive, &m_Font.Bold);
    ArchiveReadLong(archive, &m_Font.Italic);
    ArchiveReadLong(archive, &m_Font.Reverse);
    ArchiveReadLong(archive, &m_Font.BoxFrame);
    ArchiveReadString(archive, m_Font.FaceName);
    ArchiveReadLong(archive, &m_Font.TextColor);
    ArchiveReadLong(archive, &m_Font.BackColor);
    ArchiveReadDouble(archive, &m_Font.TextHeight);
    ArchiveReadDouble(archive, &m_Font.TextWidth);
    ArchiveReadDouble(archive, &m_Font.Rotate);
    ArchiveReadLong(archive, &m_Font.RotateOn);
    ArchiveCheckEnd(archive, kRecordTag);
}

// Adds up what writeOwnRecord writes, tag and end mark included, then the base record. The strings
// make the result depend on the current texts and font name, so it has to be asked for again after
// a change.
int CStairPolyEx::GetArchiveSize()
{
    int size = 0;
    AddStringSize(size, kRecordTag);
    AddDoubleSize(size); // width
    for (int i = 0; i < 4; ++i)
        AddLongSize(size); // winders and text choices
    AddStringSize(size, m_strUpText);
    AddStringSize(size, m_strDownText);
    AddLongSize(size);   // arrow shown
    AddDoubleSize(size); // text offset
    for (int i = 0; i < 4; ++i)
        AddLongSize(size); // fill, fill colour, arrow end, omitted step
    for (int i = 0; i < 4; ++i)
        AddLongSize(size); // bold, italic, reverse, frame
    AddStringSize(size, m_Font.FaceName);
    AddLongSize(size); // colours
    AddLongSize(size);
    for (int i = 0; i < 3; ++i)
        AddDoubleSize(size); // height, width, angle
    AddLongSize(size);       // angle switch
    AddStringSize(size, "END");
    return size + CArchiBaseEx::GetArchiveSize();
}

// --- element interface --------------------------------------------------------

int CStairPolyEx::GetType()
{
    return kTypePolygonStair;
}

void CStairPolyEx::SetStory(CStoryData* story)
{
    CArchiBaseEx::SetStory(story);
    for (auto& child : *GetChildList())
        child->SetStory(story);
}

// The copy constructor brings the settings over, and each child is then cloned into the copy, so
// that the two stairs share no parts.
std::unique_ptr<CArchiBase> CStairPolyEx::Clone()
{
    auto copy = std::make_unique<CStairPolyEx>(*this);
    for (auto& child : *GetChildList())
        copy->AddChild(child->Clone());
    return copy;
}

// The children carry their own erased flag, and aliveParts looks at that flag. Without this loop
// an erased stair would still count and draw its parts.
bool CStairPolyEx::SetErased(bool erased)
{
    CArchiBaseEx::SetErased(erased);
    for (auto& child : *GetChildList())
        child->SetErased(erased);
    return true;
}

// Calls the CArchiBase copy directly, past CArchiBaseEx. None of the stair's own settings are
// assigned here.
CStairPolyEx* CStairPolyEx::CopyBase(CArchiBase* element)
{
    CArchiBase::CopyFrom(element);
    return this;
}

// Hands the settings to the dialog, or returns null when the services supply none. The omitted
// step is not passed on, so ApplyPropertyDlg leaves it as it was.
std::unique_ptr<CPropertyDlg> CStairPolyEx::CreatePropertyDlg()
{
    std::unique_ptr<IStairSetupDlg> dialog = ModelServices::Get().CreateStairSetupDlg();
    if (!dialog)
        return nullptr;
    dialog->SetMode(IStairSetupDlg::kPropertyMode);
    dialog->m_dWidth = m_dWidth;
    dialog->m_nArrowShown = m_nArrowShown;
    dialog->m_nStartWinder = m_nStartWinder;
    dialog->m_nEndWinder = m_nEndWinder;
    dialog->m_nStartText = m_nStartText;
    dialog->m_nEndText = m_nEndText;
    dialog->SetUpText(m_strUpText);
    dialog->SetDownText(m_strDownText);
    dialog->m_dTextOffset = m_dTextOffset;
    dialog->SetFont(m_Font);
    dialog->m_nFill = m_nFill;
    dialog->m_nFillColor = m_nFillColor;
    dialog->m_nArrowEnd = m_nArrowEnd;
    return dialog;
}

bool CStairPolyEx::ApplyPropertyDlg(CPropertyDlg* dialog)
{
    // The cast also yields null for a null dialog or one of another kind; the stair is then left
    // untouched.
    auto* setup = dynamic_cast<IStairSetupDlg*>(dialog);
    if (!setup)
        return false;
    m_dWidth = setup->m_dWidth;
    m_nArrowShown = setup->m_nArrowShown;
    m_nStartWinder = setup->m_nStartWinder;
    m_nEndWinder = setup->m_nEndWinder;
    m_nStartText = setup->m_nStartText;
    m_nEndText = setup->m_nEndText;
    m_strUpText = setup->GetUpText();
    m_strDownText = setup->GetDownText();
    m_dTextOffset = setup->m_dTextOffset;
    m_Font = setup->GetFont();
    m_nFill = setup->m_nFill;
    m_nFillColor = setup->m_nFillColor;
    m_nArrowEnd = setup->m_nArrowEnd;
    // Width and winder choices determine the parts, so the rebuild comes after all values are
    // taken. The true returned below means that the values were accepted, not that the outline
    // could be divided.
    RebuildParts();
    return true;
}

void CStairPolyEx::MirrorHorizontal(const CVector2F& point)
{
    CArchiBaseEx::MirrorHorizontal(point);
    // Both winder choices are exchanged before the rebuild, which reads them to decide the point
    // order of the winders.
    m_nStartWinder = SwappedWinder(m_nStartWinder);
    m_nEndWinder = SwappedWinder(m_nEndWinder);
    RebuildParts();
}

void CStairPolyEx::MirrorVertical(const CVector2F& point)
{
    CArchiBaseEx::MirrorVertical(point);
    m_nStartWinder = SwappedWinder(m_nStartWinder);
    m_nEndWinder = SwappedWinder(m_nEndWinder);
    RebuildParts();
}

// --- parts ----------------------------------------------------------------------

bool CStairPolyEx::OffsetAlongAxis(CVector2F& point, double degrees, double distance)
{
    // An angle just under a full turn points the same way as 0, so both ends of the range are
    // tested.
    if (Near(degrees, 0.0) || Near(degrees, 360.0))
        point.x += distance;
    else if (Near(degrees, 90.0))
        point.y += distance;
    else if (Near(degrees, 180.0))
        point.x -= distance;
    else if (Near(degrees, 270.0))
        point.y -= distance;
    else
        return false;
    return true;
}

bool CStairPolyEx::SplitOutline(std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB)
{
    return CStairRect::SplitPoints(m_pOutline->Values(), sideA, sideB);
}

// Throws away the present parts and builds them again from the outline. The steps must come first,
// because the marks cut their winders out of the first and last part.
bool CStairPolyEx::RebuildParts()
{
    DeleteAllChildren();
    bool built = BuildSteps();
    // The call stands left of && so that it runs even after an earlier failure; a start winder
    // that does not fit does not prevent the end winder.
    built = BuildStartMark() && built;
    return BuildEndMark() && built;
}

// isfinite turns away NaN and infinity, which a plain comparison with 0 would not do for infinity.
bool CStairPolyEx::hasUsableWidth() const
{
    return std::isfinite(m_dWidth) && m_dWidth > 0.0;
}

CStairRect* CStairPolyEx::appendPart(const std::vector<CVector2F>& points, double angle, int kind)
{
    auto part = std::make_unique<CStairRect>();
    std::vector<CVector2F*> pointers;
    // The outline is handed over as pointers. They point into this local copy, which is not
    // resized afterwards, so they stay valid during the call.
    std::vector<CVector2F> copies = points;
    for (CVector2F& point : copies)
        pointers.push_back(&point);
    part->SetPointArray(&pointers);
    part->m_dAngle = angle;
    part->m_nKind = kind;
    return static_cast<CStairRect*>(AddChild(std::move(part)));
}

bool CStairPolyEx::BuildSteps()
{
    std::vector<PartPlan> plans;
    if (!planSteps(plans))
        return false;
    for (const PartPlan& plan : plans)
        appendPart(plan.points, plan.angle, plan.kind);
    return true;
}

// The parts are planned first so that an outline that cannot be divided
// leaves no half-built stair behind.
bool CStairPolyEx::planSteps(std::vector<PartPlan>& plans)
{
    std::vector<CVector2F> sideA;
    std::vector<CVector2F> sideB;
    if (!SplitOutline(sideA, sideB))
        return false;
    // Side B is indexed with the positions of side A, so the split has to deliver equally many
    // points on both.
    for (size_t k = 0; k + 1 < sideA.size(); ++k) {
        double dA = (sideA[k + 1] - sideA[k]).Length();
        double dB = (sideB[k + 1] - sideB[k]).Length();
        // Each turn moves the next start on the outer side level with the inner one. Equal lengths
        // therefore mean that no further turn follows, and this flight ends the stair.
        if (dA == dB) {
            plans.push_back({{sideA[k], sideA[k + 1], sideB[k + 1], sideB[k]},
                             GetDirectionAngle(sideA[k], sideA[k + 1]),
                             CStairRect::kFlight});
            return true;
        }
        // The longer side is the outer one, since it runs on around the corner while the inner
        // side stops at it.
        bool planned = dA > dB ? planTurnOnB(sideA, sideB, k, plans) : planTurnOnA(sideA, sideB, k, plans);
        if (!planned)
            return false;
    }
    return true;
}

// Side B is the inner side of the turn: the flight ends where side B turns,
// and the winder square takes the width from the outer side A.
bool CStairPolyEx::planTurnOnB(std::vector<CVector2F>& sideA, const std::vector<CVector2F>& sideB, size_t k,
                               std::vector<PartPlan>& plans)
{
    const CVector2F a0 = sideA[k], a1 = sideA[k + 1], b0 = sideB[k], b1 = sideB[k + 1];
    // The first stretch of the next outer segment belongs to the winder square, so it must be at
    // least one width long. At the last point there is no next segment to test.
    bool nextSideFits = k + 2 >= sideA.size() || (sideA[k + 2] - a1).Length() >= m_dWidth;
    if (!hasUsableWidth() || (a1 - a0).Length() < m_dWidth || !nextSideFits)
        return false;
    // r lies across the flight from the inner corner and closes the flight; q lies one width ahead
    // of the corner and closes the square.
    CVector2F r = b1;
    CVector2F q = b1;
    if (!OffsetAlongAxis(r, DirectionDegrees(b0, a0), m_dWidth) ||
        !OffsetAlongAxis(q, DirectionDegrees(a0, a1), m_dWidth))
        return false;
    double angle = GetDirectionAngle(a0, a1);
    // Flights list side A first: points 0 and 1 run along A, points 2 and 3 back along B. The
    // start edge is thus 0 and 3, the end edge 1 and 2, which both mark builders rely on.
    plans.push_back({{a0, r, b1, b0}, angle, CStairRect::kFlight});
    plans.push_back({{b1, r, a1, q}, angle, CStairRect::kCornerWinder});
    // With width 1000, A (0,0), (4000,0), (4000,3000) and B (0,1000), (3000,1000), (3000,3000), r
    // is (3000,0) and q (4000,1000). The flight covers x 0 to 3000 and the square 3000 to 4000.
    // Moving A's corner to q leaves 2000 on both sides, so the next segment is a plain flight.
    sideA[k + 1] = q;
    return true;
}

// Side A is the inner side of the turn.
bool CStairPolyEx::planTurnOnA(const std::vector<CVector2F>& sideA, std::vector<CVector2F>& sideB, size_t k,
                               std::vector<PartPlan>& plans)
{
    const CVector2F a0 = sideA[k], a1 = sideA[k + 1], b0 = sideB[k], b1 = sideB[k + 1];
    bool nextSideFits = k + 2 >= sideB.size() || (sideB[k + 2] - b1).Length() >= m_dWidth;
    if (!hasUsableWidth() || (b1 - b0).Length() < m_dWidth || !nextSideFits)
        return false;
    CVector2F r = a1;
    CVector2F q = a1;
    if (!OffsetAlongAxis(r, DirectionDegrees(a0, b0), m_dWidth) ||
        !OffsetAlongAxis(q, DirectionDegrees(b0, b1), m_dWidth))
        return false;
    // The direction is taken from side B here because that is the outer side; A and B swap roles
    // compared with planTurnOnB.
    double angle = GetDirectionAngle(b0, b1);
    plans.push_back({{a0, a1, r, b0}, angle, CStairRect::kFlight});
    // As in the other planner, the square starts at the inner corner and goes on through r, the
    // outer corner and q.
    plans.push_back({{a1, r, b1, q}, angle, CStairRect::kCornerWinder});
    sideB[k + 1] = q;
    return true;
}

// Picks the first or last child as the part to trim. Four points are required because the marks
// read points 0 to 3; a missing, erased or different child gives null, which the callers treat as
// nothing to do.
CStairRect* CStairPolyEx::partForMark(bool first)
{
    CArchiList& children = *GetChildList();
    if (children.IsEmpty())
        return nullptr;
    CArchiBase* child = first ? children.begin()->get() : std::prev(children.end())->get();
    auto* part = dynamic_cast<CStairRect*>(child);
    if (!part || part->IsErased() || part->GetOutline()->GetCount() < 4)
        return nullptr;
    return part;
}

bool CStairPolyEx::BuildStartMark()
{
    if (m_nStartWinder == kNoWinder)
        return true;
    CStairRect* part = partForMark(true);
    if (!part)
        return true;
    CPolylist2F& outline = *part->GetOutline();
    outline.GetClosed() = 1;
    // These are references into the flight's outline, so assigning to f0 and f3 below shortens the
    // flight itself.
    CVector2F& f0 = *outline.GetAt(0);
    CVector2F& f1 = *outline.GetAt(1);
    CVector2F& f3 = *outline.GetAt(3);
    double t = part->m_dAngle;
    CVector2F r = f0;
    CVector2F s = f3;
    // All conditions are checked before anything is changed: a flight shorter than the width, or
    // one that is not along an axis, keeps its shape and gives false.
    if (!hasUsableWidth() || (f1 - f0).Length() < m_dWidth || !OffsetAlongAxis(r, Degrees(t), m_dWidth) ||
        !OffsetAlongAxis(s, Degrees(t), m_dWidth))
        return false;
    auto winder = std::make_unique<CStairRect>();
    // Both lists describe the same rectangle but start on different sides: r on side A or s on
    // side B. They copy the old corners, so this has to happen before f0 and f3 are moved.
    std::vector<CVector2F> points = m_nStartWinder == kWinderOnA ? std::vector<CVector2F>{r, f0, f3, s}
                                                                 : std::vector<CVector2F>{s, f3, f0, r};
    for (const CVector2F& point : points)
        winder->GetOutline()->AddPoint(point.x, point.y);
    winder->m_dAngle = t;
    winder->m_nKind = CStairRect::kStartWinder;
    // A flight from (0,0) to (3000,1000) at angle 0 with width 1000 gives r (1000,0) and s
    // (1000,1000): the winder takes x 0 to 1000 and the flight keeps 1000 to 3000.
    f0 = r;
    f3 = s;
    // The corners were written through references, past the outline's own methods, so its derived
    // values are brought up to date here.
    outline.RecomputeCorners();
    InsertChild(std::move(winder));
    return true;
}

// The counterpart of BuildStartMark at the end edge, points 1 and 2.
bool CStairPolyEx::BuildEndMark()
{
    if (m_nEndWinder == kNoWinder)
        return true;
    CStairRect* part = partForMark(false);
    if (!part)
        return true;
    CPolylist2F& outline = *part->GetOutline();
    outline.GetClosed() = 1;
    CVector2F& f0 = *outline.GetAt(0);
    CVector2F& f1 = *outline.GetAt(1);
    CVector2F& f2 = *outline.GetAt(2);
    double t = part->m_dAngle;
    CVector2F r = f1;
    CVector2F s = f2;
    // The distance is negative because the winder is cut back from the end. If the start mark has
    // already trimmed this flight, what remains is measured: 1500 at width 1000 leaves 500, which
    // is refused.
    if (!hasUsableWidth() || (f1 - f0).Length() < m_dWidth || !OffsetAlongAxis(r, Degrees(t), -m_dWidth) ||
        !OffsetAlongAxis(s, Degrees(t), -m_dWidth))
        return false;
    auto winder = std::make_unique<CStairRect>();
    std::vector<CVector2F> points = m_nEndWinder == kWinderOnA ? std::vector<CVector2F>{r, s, f2, f1}
                                                               : std::vector<CVector2F>{s, r, f1, f2};
    for (const CVector2F& point : points)
        winder->GetOutline()->AddPoint(point.x, point.y);
    winder->m_dAngle = t;
    winder->m_nKind = CStairRect::kEndWinder;
    f1 = r;
    f2 = s;
    outline.RecomputeCorners();
    AddChild(std::move(winder));
    return true;
}

// Parts come in child order, which the arrow and the texts take as the order of walking. The
// pointers do not own the parts and become invalid when RebuildParts deletes the children.
std::vector<CStairRect*> CStairPolyEx::aliveParts()
{
    std::vector<CStairRect*> parts;
    for (auto& child : *GetChildList())
        if (auto* part = dynamic_cast<CStairRect*>(child.get()); part && !part->IsErased())
            parts.push_back(part);
    return parts;
}

int CStairPolyEx::CountSteps()
{
    int steps = 0;
    for (CStairRect* part : aliveParts())
        steps += part->CountSteps();
    return steps;
}

// --- display cells ----------------------------------------------------------------

CCellCompo* CStairPolyEx::BuildShape()
{
    CCellCompo& group = *m_pDisplayGroup;
    // Emptying the group resets its fields; an erased stair stays hidden.
    int visible = group.Visible;
    group.RemoveAll();
    group.Visible = visible;
    // One box serves all cells of this pass. It is applied to the group after they are added,
    // because setting the size refits the children present at that moment.
    CStairCellBox box(*m_pOutline);
    BuildOutlineCells(box);
    BuildTreadCells(box);
    if (m_nArrowShown)
        BuildArrowCell(box);
    if (m_nStartText)
        BuildStartText(box);
    if (m_nEndText)
        BuildEndText(box);
    box.ApplyTo(group);
    return &group;
}

void CStairPolyEx::BuildOutlineCells(const CStairCellBox& box)
{
    std::vector<CVector2F> points = m_pOutline->Values();
    m_pDisplayGroup->AddChild(box.MakeOutline(points, m_nFill == 1, static_cast<COLORREF>(m_nFillColor)));
    // The selection handles sit on the outline's points and use the same box as the outline cell.
    auto handles = std::make_unique<CCellPolySelect>();
    for (const CVector2F& point : points)
        handles->Points.Add(box.Place(point));
    m_pDisplayGroup->AddChild(std::move(handles));
}

void CStairPolyEx::BuildTreadCells(const CStairCellBox& box)
{
    // A single counter runs through all parts, so the omitted step is numbered over the whole
    // stair instead of starting again in each part.
    int counter = 0;
    for (CStairRect* part : aliveParts())
        part->BuildTreads(*m_pDisplayGroup, box, m_nOmittedStep, counter);
}

std::vector<CVector2F> CStairPolyEx::CollectWalkingPoints()
{
    std::vector<CVector2F> points;
    // Counts from 0 over the same parts as BuildTreadCells, so that the walking line and the
    // treads agree on the omitted step.
    int counter = 0;
    for (CStairRect* part : aliveParts())
        part->GetWalkingPoints(points, m_nOmittedStep, counter);
    return points;
}

// Unlike the walking points, these take no account of the omitted step, so the texts keep their
// place when it changes.
std::vector<CVector2F> CStairPolyEx::CollectCentrePoints()
{
    std::vector<CVector2F> points;
    for (CStairRect* part : aliveParts())
        part->GetCentrePoints(points);
    return points;
}

void CStairPolyEx::BuildArrowCell(const CStairCellBox& box)
{
    std::vector<CVector2F> points = CollectWalkingPoints();
    if (points.size() < 2)
        return;
    // The tip goes last in the line so that the barbs follow it.
    if (m_nArrowEnd == 0)
        std::reverse(points.begin(), points.end());
    // Copies rather than references, because push_back below may move the vector's storage.
    const CVector2F tip = points[points.size() - 1];
    const CVector2F back = points[points.size() - 2];
    // The angle points from the tip back along the line, so positive first factors place the barbs
    // behind the tip.
    double t = GetDirectionAngle(tip, back);
    // With the tip at (3000,500), a line arriving from the left and width 1000, the angle is 180
    // degrees and the added points are (2800,300) and (2600,700). The head grows with the stair
    // width.
    points.push_back(tip + Turned(t, 0.2, 0.2, m_dWidth));
    points.push_back(tip + Turned(t, 0.4, -0.2, m_dWidth));
    m_pDisplayGroup->AddChild(box.MakePolyline(points, CStairCellBox::kOutlineColour, kArrowBrushColour));
}

// Choice 2 exchanges the texts. With choice 1 at both ends the start shows the up text and the end
// the down text; 0 does not get here, as BuildShape tests it first.
const std::string& CStairPolyEx::startText() const
{
    return m_nStartText == 2 ? m_strDownText : m_strUpText;
}

const std::string& CStairPolyEx::endText() const
{
    return m_nEndText == 2 ? m_strUpText : m_strDownText;
}

void CStairPolyEx::BuildStartText(const CStairCellBox& box)
{
    std::vector<CVector2F> points = CollectCentrePoints();
    if (points.empty())
        return;
    const CVector2F& anchor = points.front();
    const CVector2F& next = points.size() > 1 ? points[1] : anchor;
    // The direction runs from the second point to the first, hence out of the stair and away from
    // its start.
    addText(box, startText(), anchor, GetDirectionAngle(next, anchor));
}

void CStairPolyEx::BuildEndText(const CStairCellBox& box)
{
    std::vector<CVector2F> points = CollectCentrePoints();
    if (points.empty())
        return;
    const CVector2F& anchor = points.back();
    const CVector2F& previous = points.size() > 1 ? points[points.size() - 2] : anchor;
    // Here it runs from the last but one point to the last, out past the end.
    addText(box, endText(), anchor, GetDirectionAngle(previous, anchor));
}

// The text sits beyond the end of the centre line, pushed out by half its own
// extent so that it never overlaps the stair.
void CStairPolyEx::addText(const CStairCellBox& box, const std::string& text, const CVector2F& anchor,
                           double direction)
{
    // Four cells of width 200 give a half length of 400, and a height of 300 gives 150. A text
    // leaving to the right is moved by the offset plus 400, one leaving upwards by the offset plus
    // 150.
    double halfLength = 0.5 * static_cast<double>(Cp932::CellCount(text)) * m_Font.TextWidth;
    double halfHeight = 0.5 * m_Font.TextHeight;
    CVector2F origin(anchor.x + m_dTextOffset * std::cos(direction) + halfLength * std::cos(direction),
                     anchor.y + m_dTextOffset * std::sin(direction) + halfHeight * std::sin(direction));
    auto cell = std::make_unique<CCellText>();
    cell->Font = m_Font;
    // Only the cell's font takes the plan's background colour; the stair's own setting, which is
    // saved and shown in the dialog, stays unchanged.
    cell->Font.BackColor = CDrawContext::Current().m_clrPlanBack;
    cell->SetText(text);
    cell->SetOrigin(box.Place(origin));
    m_pDisplayGroup->AddChild(std::move(cell));
}
