/*
 * Lets an element own a list of child elements and carries saving, loading, updating, moving,
 * turning and mirroring on to them. The child list follows the base record; the writer and the
 * size count walk the same ordered selection of live children, while the reader creates each child
 * from its stored class, attaches it and lets it read its own record. Since a child can hold a
 * list too, reading may recurse, and a shared counter limits the depth. Adding a child sets its
 * parent, and taking one out clears it.
 */
#include "CArchiBaseEx.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "WallEndIndex.h"

namespace {

const char* const kChildListTag = "ABLIST";

// The fewest bytes a child can take in a file: a class reference to a class
// seen before and a base record with a one-character tag, no name, no story
// and no outline points.
constexpr uint64_t kSmallestChild = 2 + (4 + 1) + 3 * 4 + 4 + 2 * 4 + 4 + 26;

int g_childListDepth = 0;

// Counts how deeply child lists nest while one is being read.
class ChildListDepthGuard {
public:
    ChildListDepthGuard()
    {
        // The test comes before the increment: when a constructor throws, its destructor does not
        // run, so a count already raised would stay too high.
        if (g_childListDepth >= CArchiBaseEx::kMaxChildListDepth)
            throw CArchiveException(CArchiveException::badIndex, kChildListTag);
        ++g_childListDepth;
    }
    // Also runs while an exception unwinds, so a failed load leaves the counter as it found it.
    ~ChildListDepthGuard() { --g_childListDepth; }
    ChildListDepthGuard(const ChildListDepthGuard&) = delete;
    ChildListDepthGuard& operator=(const ChildListDepthGuard&) = delete;
};

} // namespace

KV_IMPLEMENT_SERIAL(CArchiBaseEx, CArchiBase, 3)

CArchiBaseEx::CArchiBaseEx() : m_pChildren(std::make_unique<CArchiList>()) {}

// The copy starts with no children; addChildClonesTo is the step that fills it.
CArchiBaseEx::CArchiBaseEx(const CArchiBaseEx& other)
    : CArchiBase(other), m_pChildren(std::make_unique<CArchiList>())
{
}

CArchiBaseEx::~CArchiBaseEx() = default;

// --- record ---------------------------------------------------------------

void CArchiBaseEx::Serialize(CArchive& archive)
{
    CArchiBase::Serialize(archive);
    if (archive.IsStoring())
        writeChildList(archive);
    else
        readChildList(archive);
}

int CArchiBaseEx::GetArchiveSize()
{
    return CArchiBase::GetArchiveSize() + childListSize();
}

// Children whose save pass is not 1 come first, then those with pass 1, each group in list order.
// Passes 1, 0, 2, 1 for children A, B, C, D give B, C, A, D.
std::vector<CArchiBase*> CArchiBaseEx::aliveChildrenInSaveOrder()
{
    std::vector<CArchiBase*> children;
    for (int pass : {0, 1})
        for (auto& child : *m_pChildren)
            if (child && child->IsAlive() && (child->GetSavePass() == 1) == (pass == 1))
                children.push_back(child.get());
    return children;
}

void CArchiBaseEx::writeChildList(CArchive& archive)
{
    ArchiveWriteString(archive, kChildListTag);
    // Counted with the same test as the selection below, because the reader takes exactly this
    // many records before it expects the end mark.
    int32_t count = CountAliveChildren();
    ArchiveWriteLong(archive, &count);
    for (CArchiBase* child : aliveChildrenInSaveOrder()) {
        archive.WriteClass(child->GetRuntimeClass());
        child->Serialize(archive);
    }
    ArchiveWriteString(archive, "END");
}

int CArchiBaseEx::childListSize()
{
    int size = 0;
    AddStringSize(size, kChildListTag);
    AddLongSize(size);
    for (CArchiBase* child : aliveChildrenInSaveOrder()) {
        AddClassTagSize(size, child->GetClassName());
        size += child->GetArchiveSize();
    }
    AddStringSize(size, "END");
    return size;
}

// Every child read must be read whole: a record the reader cannot handle ends
// the load, since skipping it would leave the stream out of step.
void CArchiBaseEx::readChildList(CArchive& archive)
{
    ChildListDepthGuard depth;
    // Each wall read is compared with the walls read before it through an index.
    WallEndIndex::ReadingScope wallEnds;
    ArchiveCheckTag(archive, kChildListTag);
    int32_t count = 0;
    ArchiveReadLong(archive, &count);
    // Refuses a count the rest of the file cannot hold before any child is made. The smallest
    // child takes 61 bytes, so 100 children need at least 6100. The product is formed in 64 bits,
    // where no 32-bit count can overflow it.
    if (count < 0 || static_cast<uint64_t>(count) * kSmallestChild > archive.Remaining())
        throw CArchiveException(CArchiveException::badIndex, kChildListTag);
    for (int32_t i = 0; i < count; ++i)
        readOneChild(archive);
    ArchiveCheckEnd(archive, kChildListTag);
}

void CArchiBaseEx::readOneChild(CArchive& archive)
{
    const CRuntimeClass* cls = archive.ReadClass(KV_RUNTIME_CLASS(CArchiBase));
    std::unique_ptr<CObject> object = cls->CreateObject();
    if (!object)
        throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
    // The class was checked to be an element; the cast cannot fail.
    std::unique_ptr<CArchiBase> element(static_cast<CArchiBase*>(object.release()));
    // Attached before its record is read, so the child already has its parent while reading, and
    // the list owns it if reading throws.
    CArchiBase* child = AddChild(std::move(element));
    child->Serialize(archive);
    // The record has been read whole, so the stream is still in step; the child is marked erased,
    // not removed.
    if (!child->IsValid())
        child->SetErased(true);
}

// --- children ---------------------------------------------------------------

CArchiBase* CArchiBaseEx::AddChild(std::unique_ptr<CArchiBase> child)
{
    if (!child)
        return nullptr;
    // Must precede the move, which leaves the pointer empty.
    child->SetParent(this);
    return m_pChildren->AddTail(std::move(child));
}

CArchiBase* CArchiBaseEx::InsertChild(std::unique_ptr<CArchiBase> child)
{
    if (!child)
        return nullptr;
    child->SetParent(this);
    return m_pChildren->AddHead(std::move(child));
}

std::unique_ptr<CArchiBase> CArchiBaseEx::RemoveChildAtEnd(bool atHead)
{
    std::unique_ptr<CArchiBase> child = atHead ? m_pChildren->RemoveHead() : m_pChildren->RemoveTail();
    // Ownership passes to the caller, so the child must not go on pointing at this element. An
    // empty list gives null.
    if (child)
        child->SetParent(nullptr);
    return child;
}

CArchiList* CArchiBaseEx::GetChildList()
{
    return m_pChildren.get();
}
CArchiBaseEx::ChildPosition CArchiBaseEx::GetHeadChildPosition()
{
    return m_pChildren->GetHeadPosition();
}
CArchiBase* CArchiBaseEx::GetNextChild(ChildPosition& position)
{
    return m_pChildren->GetNext(position);
}
CArchiBaseEx::ChildPosition CArchiBaseEx::GetTailChildPosition()
{
    return m_pChildren->GetTailPosition();
}
CArchiBase* CArchiBaseEx::GetPrevChild(ChildPosition& position)
{
    return m_pChildren->GetPrev(position);
}

CArchiBaseEx* CArchiBaseEx::CopyBasePart(CArchiBase* element)
{
    CArchiBase::CopyFrom(element);
    return this;
}

void CArchiBaseEx::SetChildrenAttribute(int attribute)
{
    // Only the low byte decides: 0x201 gives 1, while 2 and 0x102 give 0.
    int value = (attribute & 0xFF) == 1 ? 1 : 0;
    for (auto& child : *m_pChildren)
        child->SetAttribute(value);
}

CArchiBase* CArchiBaseEx::FindNearestChild(const CVector2F& point, double limit)
{
    return m_pChildren->FindNearest(point, limit);
}

void CArchiBaseEx::DeleteAllChildren()
{
    m_pChildren->RemoveAll();
}

int CArchiBaseEx::CountAliveChildren()
{
    int count = 0;
    for (auto& child : *m_pChildren)
        if (child && child->IsAlive())
            ++count;
    return count;
}

// --- operations passed on to the children -------------------------------------

int CArchiBaseEx::Update()
{
    // Children come first, so this element's shape and AfterUpdate find them already up to date.
    updateChildren();
    BuildShapeWithoutHandles();
    return AfterUpdate();
}

void CArchiBaseEx::updateChildren()
{
    for (auto& child : *m_pChildren)
        if (child && !child->IsErased())
            child->Update();
}

int CArchiBaseEx::Move(const CVector2F& offset)
{
    CArchiBase::Move(offset);
    // Erased children move too, unlike in updateChildren, so one restored later still lies in its
    // place relative to this element.
    for (auto& child : *m_pChildren)
        child->Move(offset);
    return 1;
}

void CArchiBaseEx::Rotate(const CVector2F& centre, double angle)
{
    CArchiBase::Rotate(centre, angle);
    for (auto& child : *m_pChildren)
        child->Rotate(centre, angle);
}

void CArchiBaseEx::MirrorHorizontal(const CVector2F& point)
{
    CArchiBase::MirrorHorizontal(point);
    for (auto& child : *m_pChildren)
        child->MirrorHorizontal(point);
}

void CArchiBaseEx::MirrorVertical(const CVector2F& point)
{
    CArchiBase::MirrorVertical(point);
    for (auto& child : *m_pChildren)
        child->MirrorVertical(point);
}

void CArchiBaseEx::addChildClonesTo(CArchiBaseEx& copy)
{
    // GetNextChild advances the position, so the loop header has no step. Erased children are
    // offered for cloning as well, a null clone is skipped, and AddChild makes the copy the
    // parent.
    for (auto position = GetHeadChildPosition(); position;)
        if (auto clone = GetNextChild(position)->Clone())
            copy.AddChild(std::move(clone));
}
