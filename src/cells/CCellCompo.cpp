/*
 * Passes drawing, changes and queries from a group of cells down to its children, and stores the
 * group as a nested text record. Methods that only look go through ForEachChild, which also enters
 * cells shared with other groups; setters go through ChangeEachChild or call Unshare where a
 * shared cell would change, so the group alters only its own copies. Draw, WriteDxf and
 * ExtendExtents filter the children by the stage in the current CDrawContext. Draw also skips a
 * whole group by a cached mask of stages, so code that alters the list of children must set that
 * mask back to unknown.
 */
#include "CCellCompo.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCellArc.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "CCellSharedCells.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "CRecordLine.h"
#include "CellRecordText.h"

#include <algorithm>

namespace {

// A text of an element's own group that the house draws in its last stage
// instead of stage 0. A nested compound is drawn in stage 0 alone, so its
// texts keep that stage.
bool waitsForLastStage(const CCell& group, const CCell& child)
{
    // IsDrawnInStage lets a text through in stages 0 and 2. Holding it back in stage 0 means it is
    // painted once, in stage 2, instead of twice.
    const CDrawContext& context = CDrawContext::Current();
    return context.m_bTextsInLastStage && context.m_nDrawPass == 0 && !group.GetOwner() &&
           child.IsKindOf(KV_RUNTIME_CLASS(CCellText));
}

constexpr const char* kRecordTag = "CellCompo";
constexpr const char* kArrayOpening = "CellArray {";
constexpr const char* kArrayClosing = "} //CellArray";

bool isSelectionHandles(const CCell& cell)
{
    return cell.IsKindOf(KV_RUNTIME_CLASS(CCellPolySelect));
}

// Compounds nest a few levels in practice; a file nesting deeper is damaged,
// and reading it on would exhaust the stack.
constexpr int kDeepestNesting = 64;
constexpr COLORREF kOutlineColour = 0x000080;         // pass 1: dark red
constexpr COLORREF kOutlineColourNegative = 0x008000; // pass -1: green

// Counts the compound records being read inside one another.
class CNestingGuard {
public:
    explicit CNestingGuard(const CArchive& archive)
    {
        // A constructor that throws gets no destructor call, so the count is taken back by hand
        // first. Level 64 is still read; level 65 throws.
        if (++s_depth > kDeepestNesting) {
            --s_depth;
            throw CArchiveException(CArchiveException::genericException, archive.GetName());
        }
    }
    ~CNestingGuard() { --s_depth; }
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;

private:
    // One count per thread, so archives read side by side do not add to each other's depth.
    static inline thread_local int s_depth = 0;
};

} // namespace

CCellCompo::CCellCompo(const CCellCompo& other) : CCell(other), CompoType(other.CompoType)
{
    AddCopies(other);
}

// The whole line must match: CellCompo_end gives null, and readChildren passes over it.
std::unique_ptr<CCell> CCellCompo::CreateForRecordTag(std::string_view tag)
{
    if (tag == "CellCompoEx")
        return std::make_unique<CCellCompoEx>();
    if (tag == "CellArc")
        return std::make_unique<CCellArc>();
    if (tag == "CellPrim")
        return std::make_unique<CCellPrim>();
    if (tag == "CellPoly")
        return std::make_unique<CCellPoly>();
    if (tag == kRecordTag)
        return std::make_unique<CCellCompo>();
    return nullptr;
}

void CCellCompo::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeRecord(archive);
    else
        readRecord(archive);
}

void CCellCompo::writeRecord(CArchive& archive)
{
    CellRecordText::Write(archive, std::string(kRecordTag) + "\r\n\tCompoType\t" + std::to_string(CompoType) +
                                       "\r\n" + kArrayOpening + "\r\n");
    ForEachChild([&archive](CCell& child) { child.Serialize(archive); });
    CellRecordText::Write(archive, std::string(kArrayClosing) + "\r\n");
    CCell::Serialize(archive);
    CellRecordText::Write(archive, std::string(kRecordTag) + "_end\r\n");
}

// Starts behind the tag line, which the caller has consumed to choose the class.
void CCellCompo::readRecord(CArchive& archive)
{
    CNestingGuard guard(archive);
    std::string line;
    CellRecordText::ReadLine(archive, line);
    CRecordLine(line).Int(1, CompoType);
    CellRecordText::ReadLine(archive, line); // the array's opening line
    readChildren(archive);
    CellRecordText::ReadLine(archive, line); // the base record's tag line
    CCell::Serialize(archive);
}

void CCellCompo::readChildren(CArchive& archive)
{
    std::string line;
    while (CellRecordText::ReadLine(archive, line)) {
        // A nested compound consumes its own closing line inside its Serialize, so the one met
        // here ends this array. Without it the loop runs to the end of the archive.
        if (line == kArrayClosing)
            break;
        // End lines of the children, blank lines and tags of other records are skipped.
        if (std::unique_ptr<CCell> child = CreateForRecordTag(line)) {
            // The child is read before it joins the list, so an exception in its record leaves no
            // half-read child in the group.
            child->Serialize(archive);
            AddChild(std::move(child));
        }
    }
}

void CCellCompo::SetPenColor(COLORREF colour, bool keepRop)
{
    ChangeEachChild([&](CCell& child) { child.SetPenColor(colour, keepRop); });
    CCell::SetPenColor(colour, keepRop);
}

void CCellCompo::SetOwnColorFlag(int flag)
{
    ChangeEachChild([flag](CCell& child) { child.SetOwnColorFlag(flag); });
    CCell::SetOwnColorFlag(flag);
}

void CCellCompo::SetBrushColor(COLORREF colour, bool keepRop)
{
    ChangeEachChild([&](CCell& child) { child.SetBrushColor(colour, keepRop); });
    CCell::SetBrushColor(colour, keepRop);
}

void CCellCompo::SetReferencePoint(double x, double y)
{
    CVector2F point(x, y);
    // Taking the shift off each child cancels the origin's move. With the origin going from (10,
    // 0) to (15, 0), a child at (2, 0) goes to (-3, 0) and still stands at 12 in an unturned
    // group.
    CVector2F shift = point - GetOrigin();
    ChangeEachChild([&shift](CCell& child) { child.SetOrigin(child.GetOrigin() - shift); });
    SetOrigin(point);
}

void CCellCompo::SetRotation(double degrees)
{
    // Shared cells come turned: turning them to the angle they have changes nothing.
    bool turnsShared = false;
    for (const auto& child : m_children)
        if (const CCellCompo* shared = child ? child->SharedCells() : nullptr)
            turnsShared = turnsShared || shared->GetRotation() != degrees;
    if (turnsShared)
        Unshare();
    for (const auto& child : m_children)
        if (child && !child->SharedCells())
            child->SetRotation(degrees);
    CCell::SetRotation(degrees);
}

void CCellCompo::Recenter(bool fixed)
{
    FitToChildren(fixed, 50.0, 50.0);
}

void CCellCompo::SetRop(int rop)
{
    CCell::SetRop(rop);
    ChangeEachChild([rop](CCell& child) { child.SetRop(rop); });
}

void CCellCompo::SetSizeXY(double x, double y, int refit)
{
    SetSize({x, y}, refit);
}

void CCellCompo::SetSize(const CVector2F& size, int refit)
{
    CVector2F applied = ApplyTransformMode(size);
    // The children are resized before StoreSize replaces the group's size. With any other refit
    // they keep their sizes, and only the group's own changes.
    if (refit == 1)
        ChangeEachChild([&](CCell& child) { ResizeChild(child, applied); });
    StoreSize(applied);
}

void CCellCompo::MoveBy(const CVector2F& delta)
{
    CCell::MoveBy(delta);
    ChangeEachChild([&delta](CCell& child) { child.SetOrigin(child.GetOrigin() + delta); });
}

void CCellCompo::MoveByXY(double dx, double dy)
{
    CCell::MoveByXY(dx, dy);
    ChangeEachChild([dx, dy](CCell& child) { child.MoveByXY(dx, dy); });
}

CVector2F CCellCompo::ChildOffset(const CVector2F& offset) const
{
    // A top-level compound is placed by its origin alone; a nested one turns
    // its origin with the rotation it handed down to its children.
    return GetOwner() ? PlacedOrigin(offset) : offset + GetOrigin();
}

bool CCellCompo::HasSelectionHandles() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const auto& child) { return child && isSelectionHandles(*child); });
}

bool CCellCompo::IsDrawnInCurrentStage(const CCell& child)
{
    return IsDrawnInStage(child, CDrawContext::Current().m_nDrawPass);
}

bool CCellCompo::IsDrawnInStage(const CCell& child, int stage)
{
    // A stage outside 0 to 2 passes all three tests, so every kind of child is drawn there.
    if (isSelectionHandles(child))
        return stage != 0 && stage != 2;
    if (child.IsKindOf(KV_RUNTIME_CLASS(CCellText)))
        return stage != 1;
    return stage != 1 && stage != 2;
}

bool CCellCompo::drawsInStage(int stage) const
{
    constexpr int kStages = 3;
    if (stage < 0 || stage >= kStages)
        return true;
    if (m_stagesDrawn == kStagesUnknown) {
        // The unknown mark -1 has every bit set, so the mask must start from 0. A group of lines
        // and one text ends with bits 0 and 2, the value 5, and is passed over in stage 1.
        m_stagesDrawn = 0;
        // Hidden children count as well: Visible can change without the mask being reset, and a
        // child shown later must not be missed.
        ForEachChild([this](CCell& child) {
            for (int each = 0; each < kStages; ++each)
                if (IsDrawnInStage(child, each))
                    m_stagesDrawn |= 1 << each;
        });
    }
    return (m_stagesDrawn & (1 << stage)) != 0;
}

void CCellCompo::Draw(CDC& dc, const CViewTransform& view, const CVector2F& offset, int pass)
{
    if (!Visible)
        return;
    // Only pass 0 follows the stages. Passes 1 and -1 outline every visible child whatever the
    // stage, and any other pass draws nothing.
    if (pass == 0 && !drawsInStage(CDrawContext::Current().m_nDrawPass))
        return;
    CVector2F p = ChildOffset(offset);
    ForEachVisibleChild([&](CCell& child) {
        if (pass == 0) {
            if (IsDrawnInCurrentStage(child) && !waitsForLastStage(*this, child))
                child.Draw(dc, view, p, 0);
        } else if (pass == 1 || pass == -1) {
            drawOutline(child, dc, view, p, pass);
        }
    });
}

void CCellCompo::drawOutline(CCell& child, CDC& dc, const CViewTransform& view, const CVector2F& p, int pass)
{
    if (child.GetOwner() != this) {
        // A shared cell stays as it is: its outline is drawn from a copy.
        std::unique_ptr<CCell> copy = child.Clone();
        // The new owner also ends the recursion: the second call finds the owner equal to this and
        // goes on to draw.
        copy->SetOwner(this);
        drawOutline(*copy, dc, view, p, pass);
        return;
    }
    // Pen, brush and raster operation are fields of the child, so they are changed for this one
    // draw and put back after it.
    LOGPEN savedPen = child.Pen;
    LOGBRUSH savedBrush = child.Brush;
    int savedRop = child.GetRop();
    child.SetRop(R2_COPYPEN);
    child.Pen = MakePen(PS_DOT, 1, pass == 1 ? kOutlineColour : kOutlineColourNegative);
    child.Brush.lbStyle = BS_HOLLOW;
    child.Draw(dc, view, p, pass);
    child.SetRop(savedRop);
    child.Pen = savedPen;
    child.Brush = savedBrush;
}

void CCellCompo::DrawAt(CDC& dc, const CViewTransform& view, const CVector2F& offset)
{
    if (!Visible)
        return;
    // Unlike Draw, this adds the plain origin at every level, without the turn a nested group gets
    // from ChildOffset, and ignores the drawing stages.
    CVector2F p = offset + GetOrigin();
    ForEachVisibleChild([&](CCell& child) { child.DrawAt(dc, view, p); });
}

std::unique_ptr<CCell> CCellCompo::Clone() const
{
    return std::make_unique<CCellCompo>(*this);
}

void CCellCompo::ShowSelection(bool show)
{
    // Shared cells are symbols: they hold no selection handles.
    for (const auto& child : m_children)
        if (child && !child->SharedCells())
            child->ShowSelection(show);
}

void CCellCompo::GetBounds(CVector2F& first, CVector2F& second) const
{
    ForEachChild([&](CCell& child) {
        // Each child starts from the corners found so far and can only widen them: first collects
        // the highest values, second the lowest. The caller's corners therefore count as part of
        // the box.
        CVector2F childFirst = first;
        CVector2F childSecond = second;
        child.GetBounds(childFirst, childSecond);
        first = {std::max(first.x, childFirst.x), std::max(first.y, childFirst.y)};
        second = {std::min(second.x, childSecond.x), std::min(second.y, childSecond.y)};
    });
}

void CCellCompo::WriteDxf(CDxfWriter& writer, const CViewTransform& view, const CVector2F& offset, int level)
{
    if (!Visible || level != 0)
        return;
    CVector2F p = ChildOffset(offset);
    ForEachVisibleChild([&](CCell& child) {
        // waitsForLastStage is not asked here, so texts are written in stage 0 even while drawing
        // holds them back.
        if (IsDrawnInCurrentStage(child))
            child.WriteDxf(writer, view, p, 0);
    });
}

void CCellCompo::ExtendExtents(CVector2F& min, CVector2F& max, const CViewTransform& view,
                               const CVector2F& offset, int level)
{
    if (!Visible || level != 0)
        return;
    CVector2F p = ChildOffset(offset);
    ForEachVisibleChild([&](CCell& child) {
        if (IsDrawnInCurrentStage(child))
            child.ExtendExtents(min, max, view, p, 0);
    });
}

void CCellCompo::RemoveAll()
{
    m_children.RemoveAll();
    m_stagesDrawn = kStagesUnknown;
    Reset();
}

void CCellCompo::PrefetchChildList() const
{
    // An empty list has no first element whose address could be taken.
    if (!m_children.IsEmpty())
        __builtin_prefetch(&*m_children.begin());
}

void CCellCompo::PrefetchChildren() const
{
    // Null entries do no harm, since a prefetch of an invalid address does not fault. The second
    // fetch takes in the bytes from 64 on, the next cache line on common processors.
    for (const auto& child : m_children) {
        __builtin_prefetch(child.get());
        __builtin_prefetch(reinterpret_cast<const char*>(child.get()) + 64);
    }
}

CCell* CCellCompo::AddChild(std::unique_ptr<CCell> cell)
{
    CCell* added = cell.get();
    // The refused cell is deleted when the parameter goes out of scope. A null cell, by contrast,
    // is stored as a null entry, which is why the loops test each child.
    if (added && !m_keepsSelectionHandles && isSelectionHandles(*added))
        return nullptr;
    if (added)
        added->SetOwner(this);
    m_children.Add(std::move(cell));
    m_stagesDrawn = kStagesUnknown;
    MarkChanged();
    return added;
}

void CCellCompo::FitToChildren(bool fixed, double w, double h)
{
    if (m_children.IsEmpty())
        return;
    // Nested groups must fit themselves first, as their origins and sizes are measured below.
    ChangeEachChild([](CCell& child) { child.Recenter(false); });
    CVector2F size(w, h);
    CVector2F centre(w / 2.0, h / 2.0);
    if (!fixed) {
        CVector2F max(w, h);
        CVector2F min(0.0, 0.0);
        ForEachChild([&](CCell& child) {
            // With w and h 50, a 40 by 40 child at (40, 0) reaches from (20, -20) to (60, 20).
            // Together with the start rectangle this gives the size (60, 70) and the centre (30,
            // 15), and the child's origin becomes (10, -15).
            CVector2F high = child.GetOrigin() + child.GetSize() / 2.0;
            CVector2F low = child.GetOrigin() - child.GetSize() / 2.0;
            max = {std::max(max.x, high.x), std::max(max.y, high.y)};
            min = {std::min(min.x, low.x), std::min(min.y, low.y)};
        });
        size = max - min;
        centre = (max + min) / 2.0;
    }
    StoreSize(size);
    MoveBy(centre * -1.0);
    SetOrigin(centre);
}

CCell* CCellCompo::FindChild(const CCell* cell) const
{
    for (const auto& child : m_children)
        if (child && child.get() == cell)
            return child.get();
    return nullptr;
}

void CCellCompo::AddCopies(const CCellCompo& other)
{
    // The other group must not be this one, as the list would grow while it is being visited.
    other.ForEachChild([this](CCell& child) { AddChild(child.Clone()); });
}

void CCellCompo::AddShared(std::shared_ptr<CCellCompo> cells)
{
    AddChild(std::make_unique<CCellSharedCells>(std::move(cells)));
}

void CCellCompo::Unshare()
{
    bool sharing = false;
    for (const auto& child : m_children)
        sharing = sharing || (child && child->SharedCells());
    if (!sharing)
        return;
    m_stagesDrawn = kStagesUnknown;
    for (std::unique_ptr<CCell>& child : m_children.TakeAll()) {
        if (const CCellCompo* shared = child ? child->SharedCells() : nullptr)
            AddCopies(*shared);
        else
            m_children.Add(std::move(child));
    }
}

int CCellCompo::GetChildCount() const
{
    int count = 0;
    for (const auto& child : m_children) {
        const CCellCompo* shared = child ? child->SharedCells() : nullptr;
        count += shared ? shared->GetChildCount() : 1;
    }
    return count;
}

CCell* CCellCompo::GetChild(int index) const
{
    for (const auto& child : m_children) {
        if (index < 0)
            return nullptr;
        if (const CCellCompo* shared = child ? child->SharedCells() : nullptr) {
            if (index < shared->GetChildCount())
                return shared->GetChild(index);
            index -= shared->GetChildCount();
        } else if (index-- == 0) {
            return child.get();
        }
    }
    return nullptr;
}
