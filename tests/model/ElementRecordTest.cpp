/*
 * Checks the binary records of elements, their child lists and stories by storing objects to
 * memory, inspecting or damaging the bytes, and loading them into fresh objects. Store and Load
 * carry an object through an archive, Int and Text build expected or faulty pieces by hand, and
 * CauseOf turns a failed load into a cause number that can be compared. Records name their story,
 * so a house needs its stories before its elements are loaded. Size checks compare GetArchiveSize
 * with the bytes written, and the last tests cover how story levels follow from heights.
 */
#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CGroundData.h"
#include "CMemoryStream.h"
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The archive sits in an inner scope so that it is flushed and destroyed before the stream's bytes
// are taken.
std::string Store(CObject& object)
{
    CMemoryStream stream;
    {
        CArchive archive(stream, CArchive::store);
        object.Serialize(archive);
        archive.Flush();
    }
    return stream.Bytes();
}

// The version has to be set before Serialize, because it decides which fields are read: an
// accessory record of format 340 ends earlier than one of 352. An exception from the load passes
// through to the caller.
void Load(CObject& object, const std::string& bytes, int version = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    archive.SetFileVersion(version);
    object.Serialize(archive);
}

// Copies four bytes out because a field may start at an unaligned offset such as 10. The caller
// must make sure that offset + 4 lies within bytes.
int32_t IntAt(const std::string& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// Gives the four bytes in the machine's own byte order, the same order IntAt reads them in.
std::string Int(int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}
// A text is its length in bytes, without a terminator, followed by those bytes: Text("END") takes
// 4 + 3 = 7.
std::string Text(const std::string& text)
{
    return Int(static_cast<int32_t>(text.size())) + text;
}

// GetNextChild moves position on as it returns a child, and the loop stops when position becomes
// null. The order of the result is the order of the list.
std::vector<int> ChildTypes(CArchiBaseEx& holder)
{
    std::vector<int> types;
    for (auto position = holder.GetHeadChildPosition(); position;)
        types.push_back(holder.GetNextChild(position)->GetType());
    return types;
}

// Returns -1 when the action raises nothing. An exception of another type is not caught here and
// fails the test by itself.
int CauseOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CArchiveException& error) {
        return error.m_cause;
    }
    return -1;
}

} // namespace

TEST(ElementRecord, BaseRecordOfASixCharacterTagWithTwoPointsIs96Bytes)
{
    TFloor floor;
    SetOutline(floor, {CVector2F(0, 0), CVector2F(100, 0)});
    // The class tag set lives outside the element, so earlier stores could affect the size. It is
    // emptied before the size is asked for.
    ClearClassTagSet();
    EXPECT_EQ(floor.GetArchiveSize(), 96);
    // The 96 bytes split into 10 for the tag (4 + 6), 28 up to the end of the empty story name at
    // offset 38, and 58 for the outline record.
    const std::string bytes = Store(floor);
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(bytes.substr(0, 10), Text("TFloor"));
    EXPECT_EQ(IntAt(bytes, 10), floor.GetID());
    // No story: an empty name, four zero bytes, just before the outline record.
    EXPECT_EQ(IntAt(bytes, 34), 0);
    EXPECT_EQ(bytes.substr(38, 15), Text("CPolylist2F"));
}

TEST(ElementRecord, BaseRecordRoundTripKeepsStoredIdentifierAndResolvesStory)
{
    TestHouse source;
    CStoryData* story = source.AddStory("2階", 2);
    auto* element = source.Add(std::make_unique<TestElement>());
    element->SetName("寝室");
    element->SetAttribute(5);
    element->SetMaterial(0, 140032);
    element->SetMaterial(1, 205568);
    element->SetStory(story);
    SetOutline(*element, {CVector2F(1.5, 2.5), CVector2F(3, 4), CVector2F(5, 6)});
    const std::string bytes = Store(*element);
    EXPECT_EQ(static_cast<int>(bytes.size()), element->GetArchiveSize());

    // A second house with an equal story of its own shows that the loaded element is tied to the
    // story of the house it now belongs to, not to the source's object.
    TestHouse target;
    CStoryData* targetStory = target.AddStory("2階", 2);
    auto* loaded = target.Add(std::make_unique<TestElement>());
    Load(*loaded, bytes);
    EXPECT_EQ(loaded->GetID(), element->GetID());
    EXPECT_EQ(loaded->GetName(), "寝室");
    EXPECT_EQ(loaded->GetAttribute(), 5);
    EXPECT_EQ(loaded->GetMaterial(1), 205568);
    EXPECT_EQ(loaded->GetStory(), targetStory);
    EXPECT_EQ(OutlineOf(*loaded).size(), 3u);

    // This element is in no house, so the story name in the record finds nothing and the story
    // stays null while the load still succeeds.
    TestElement orphan;
    Load(orphan, bytes);
    EXPECT_EQ(orphan.GetStory(), nullptr);
}

TEST(ElementRecord, LoadedIdentifiersDoNotMoveTheCounter)
{
    TestElement element;
    element.SetID(1000000);
    const std::string bytes = Store(element);
    // The stored number 1000000 lies far from the counter. If loading pushed the counter past it,
    // the second NextID call would not give next + 1.
    const int next = CArchiBase::NextID();
    TestElement loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.GetID(), 1000000);
    EXPECT_EQ(CArchiBase::NextID(), next + 1);
}

TEST(ElementRecord, WrongClassTagRaisesCauseFive)
{
    TestElement element;
    std::string bytes = Store(element);
    // The tag occupies 4 + 11 = 15 bytes. Its replacement carries one trailing space and a
    // matching length of 12, so a comparison that ignored trailing blanks or checked just the
    // beginning would wrongly accept it.
    bytes.replace(0, 15, Text("TestElement "));
    TestElement loaded;
    EXPECT_EQ(CauseOf([&] { Load(loaded, bytes); }), CArchiveException::badIndex);
}

TEST(ElementRecord, ChildListWritesAliveChildrenBuildingElementsFirst)
{
    TestHouse house;
    CStoryData* story = house.AddStory("1階", 1);
    // Six children go in as text, room, erased wall, room, text, room. The wall is left out, which
    // gives a count of 5, and the three rooms are written ahead of the two texts although a text
    // was added first.
    house.Add(std::make_unique<TestText>());
    house.Add(std::make_unique<TestRoom>());
    house.Add(std::make_unique<TestWall>())->SetErased(true);
    house.Add(std::make_unique<TestRoom>());
    house.Add(std::make_unique<TestText>());
    house.Add(std::make_unique<TestRoom>());
    for (auto& child : *house.GetChildList()) {
        child->SetStory(story);
        SetRectangle(*child, 0, 0, 100, 100);
    }
    ClearClassTagSet();
    const int size = house.GetArchiveSize();
    const std::string bytes = Store(house);
    EXPECT_EQ(static_cast<int>(bytes.size()), size);

    const size_t list = bytes.find(Text("ABLIST"));
    ASSERT_NE(list, std::string::npos);
    // The count follows the list's tag, which takes 4 + 6 = 10 bytes.
    EXPECT_EQ(IntAt(bytes, list + 10), 5);

    TestHouse loaded;
    // The story must exist before the load, since the children's records hold its name and look it
    // up in this house.
    loaded.AddStory("1階", 1);
    Load(loaded, bytes);
    EXPECT_EQ(ChildTypes(loaded), (std::vector<int>{kTypeRoom, kTypeRoom, kTypeRoom, kTypeText, kTypeText}));
    for (auto& child : *loaded.GetChildList()) {
        EXPECT_EQ(child->GetParent(), &loaded);
        EXPECT_EQ(child->GetStory(), loaded.stories.FindByName("1階"));
    }
}

TEST(ElementRecord, InvalidChildStaysErased)
{
    CArchiBaseEx holder;
    holder.AddChild(std::make_unique<TestInvalidElement>());
    holder.AddChild(std::make_unique<TestElement>());
    // Both children are written, but the first comes back erased. It keeps its place in the list,
    // so GetCount gives 2 while one child is alive.
    const std::string bytes = Store(holder);
    CArchiBaseEx loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.GetChildList()->GetCount(), 2);
    EXPECT_TRUE(loaded.GetChildList()->begin()->get()->IsErased());
    EXPECT_EQ(loaded.CountAliveChildren(), 1);
}

TEST(ElementRecord, AccessoryRoundTripAndSize)
{
    CArchiBaseAccessory accessory;
    SetOutline(accessory, {CVector2F(1000, 1000)});
    accessory.m_nPartCode = 40000;
    accessory.m_dWidth = 800;
    accessory.m_dHeight = 2000;
    accessory.m_dDepth = 120;
    accessory.m_dElevation = 50;
    accessory.m_dAngle = 90;
    accessory.m_ptReference = CVector2F(12, -3);
    accessory.m_bDisplay = 0;
    accessory.m_nColor = 0xFF;
    accessory.m_nDrawStyle = 2;
    ClearClassTagSet();
    const std::string bytes = Store(accessory);
    EXPECT_EQ(static_cast<int>(bytes.size()), accessory.GetArchiveSize());

    CArchiBaseAccessory loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_nPartCode, 40000);
    EXPECT_EQ(loaded.m_dWidth, 800);
    EXPECT_EQ(loaded.m_dHeight, 2000);
    EXPECT_EQ(loaded.m_dDepth, 120);
    EXPECT_EQ(loaded.m_dElevation, 50);
    EXPECT_EQ(loaded.m_dAngle, 90);
    EXPECT_TRUE(loaded.m_ptReference == CVector2F(12, -3));
    EXPECT_EQ(loaded.m_bDisplay, 0);
    EXPECT_EQ(loaded.m_nColor, 0xFF);
    EXPECT_EQ(loaded.m_nDrawStyle, 2);
}

TEST(ElementRecord, AccessoryFieldsFollowTheFormatNumber)
{
    // Records of older formats end earlier: a writer for them is this record cut short.
    CArchiBaseAccessory accessory;
    accessory.m_ptReference = CVector2F(5, 5);
    accessory.m_bDisplay = 0;
    accessory.m_nColor = 7;
    accessory.m_nDrawStyle = 3;
    const std::string full = Store(accessory);
    // The fields that depend on the format close the record: the reference point as two doubles,
    // then display, color and draw style as four-byte integers, 28 bytes together.
    const size_t tail = 2 * 8 + 3 * 4;
    struct Case {
        int version;
        size_t cut;
        CVector2F reference;
        int display, color, style;
    };
    // Formats do not simply grow with their number: 310 has the reference point, 340 lacks it and
    // 350 has it again. Format 351 adds the display flag, and 352 adds color and draw style. A
    // field missing from the record must keep its default, so display is 1 up to 350 although the
    // writer stored 0.
    for (const Case& c : {Case{340, tail, CVector2F(0, 0), 1, CArchiBaseAccessory::kDefaultColor, 0},
                          Case{310, 3 * 4, CVector2F(5, 5), 1, CArchiBaseAccessory::kDefaultColor, 0},
                          Case{350, 3 * 4, CVector2F(5, 5), 1, CArchiBaseAccessory::kDefaultColor, 0},
                          Case{351, 2 * 4, CVector2F(5, 5), 0, CArchiBaseAccessory::kDefaultColor, 0},
                          Case{352, 0, CVector2F(5, 5), 0, 7, 3}}) {
        CArchiBaseAccessory loaded;
        Load(loaded, full.substr(0, full.size() - c.cut), c.version);
        EXPECT_TRUE(loaded.m_ptReference == c.reference) << c.version;
        EXPECT_EQ(loaded.m_bDisplay, c.display) << c.version;
        EXPECT_EQ(loaded.m_nColor, c.color) << c.version;
        EXPECT_EQ(loaded.m_nDrawStyle, c.style) << c.version;
    }
}

TEST(ElementRecord, NestedChildrenRoundTrip)
{
    CArchiBaseEx outer;
    auto inner = std::make_unique<CArchiBaseEx>();
    inner->AddChild(std::make_unique<CArchiBaseAccessory>());
    inner->AddChild(std::make_unique<TestElement>());
    outer.AddChild(std::move(inner));
    // A plain CArchiBase sits beside the holder, so the list mixes classes and each child must be
    // rebuilt as the class it was stored as.
    outer.AddChild(std::make_unique<CArchiBase>());
    ClearClassTagSet();
    const int size = outer.GetArchiveSize();
    const std::string bytes = Store(outer);
    EXPECT_EQ(static_cast<int>(bytes.size()), size);

    CArchiBaseEx loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.GetChildList()->GetCount(), 2);
    auto* loadedInner = dynamic_cast<CArchiBaseEx*>(loaded.GetChildList()->begin()->get());
    ASSERT_NE(loadedInner, nullptr);
    EXPECT_EQ(loadedInner->GetChildList()->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CArchiBaseAccessory*>(loadedInner->GetChildList()->begin()->get()), nullptr);
    // Equal bytes after a second store cover the fields and the nesting that the checks above do
    // not look at.
    EXPECT_EQ(Store(loaded), bytes);
}

// --- damaged child lists -------------------------------------------------------

namespace {

// A holder's record up to its child count, with the given count.
std::string HolderHead(int32_t count)
{
    CArchiBaseEx empty;
    std::string bytes = Store(empty);
    // An empty holder's record ends with a four-byte count and Text("END"), which is 7 bytes long.
    bytes.resize(bytes.size() - 7 - 4); // drop the count and "END"
    return bytes + Int(count);
}

// Builds the marker that stands before a child whose class appears for the first time in the
// archive: 0xFFFF, the schema number 3 and the name's length as 16-bit words, then the name
// without a terminator.
std::string NewClassReference(const std::string& name)
{
    std::string reference;
    const uint16_t words[] = {0xFFFF, 3, static_cast<uint16_t>(name.size())};
    reference.append(reinterpret_cast<const char*>(words), sizeof(words));
    return reference + name;
}

} // namespace

TEST(ElementRecord, DamagedChildListsRaiseTheArchiveException)
{
    TestElement child;
    const std::string childRecord = Store(child);
    struct Case {
        const char* what;
        std::string bytes;
        int cause;
    };
    // The cause depends on what is wrong. A class that cannot be found, or that is known but is no
    // element, gives badClass. An impossible count or a wrong end mark gives badIndex. A count of
    // 2 with one child present also gives badIndex and not endOfFile, as the end mark stands where
    // the second child should begin. "EDN" has the right length, so its letters alone make it
    // fail.
    const Case cases[] = {
        {"unknown class", HolderHead(1) + NewClassReference("CNoSuchElement") + childRecord + Text("END"),
         CArchiveException::badClass},
        {"not an element", HolderHead(1) + NewClassReference("CStoryData") + childRecord + Text("END"),
         CArchiveException::badClass},
        {"huge count", HolderHead(0x7FFFFFFF) + NewClassReference("TestElement") + childRecord + Text("END"),
         CArchiveException::badIndex},
        {"unknown class after a good child",
         HolderHead(2) + NewClassReference("TestElement") + childRecord +
             NewClassReference("CNoSuchElement") + childRecord + Text("END"),
         CArchiveException::badClass},
        {"negative count", HolderHead(-1) + Text("END"), CArchiveException::badIndex},
        {"count beyond what the stream holds",
         HolderHead(2) + NewClassReference("TestElement") + childRecord + Text("END"),
         CArchiveException::badIndex},
        {"missing end", HolderHead(0) + Text("EDN"), CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        CArchiBaseEx loaded;
        EXPECT_EQ(CauseOf([&] { Load(loaded, c.bytes); }), c.cause) << c.what;
    }
}

TEST(ElementRecord, DeeplyNestedChildListsRaiseTheArchiveException)
{
    // Nests depth holders below the root, so the result has depth + 1 levels. A depth of 0 gives
    // the bare root.
    auto build = [](int depth) {
        auto root = std::make_unique<CArchiBaseEx>();
        CArchiBaseEx* level = root.get();
        for (int i = 0; i < depth; ++i)
            level = static_cast<CArchiBaseEx*>(level->AddChild(std::make_unique<CArchiBaseEx>()));
        return root;
    };
    // With the root counted, this is exactly kMaxChildListDepth levels, the deepest nesting that
    // still loads.
    const std::string deepest = Store(*build(CArchiBaseEx::kMaxChildListDepth - 1));
    CArchiBaseEx fits;
    EXPECT_NO_THROW(Load(fits, deepest));

    // One level more. Storing it succeeds, as the limit applies when loading.
    const std::string tooDeep = Store(*build(CArchiBaseEx::kMaxChildListDepth));
    CArchiBaseEx loaded;
    EXPECT_EQ(CauseOf([&] { Load(loaded, tooDeep); }), CArchiveException::badIndex);
    // The depth count recovers after the failure.
    CArchiBaseEx again;
    EXPECT_NO_THROW(Load(again, deepest));
}

// --- stories -------------------------------------------------------------------

TEST(StoryRecord, ListRoundTripKeepsClassesAndFields)
{
    CStoryEx stories;
    auto site = std::make_unique<CGroundData>();
    site->SetName("敷地");
    site->m_nHeight = 500;
    // Set so that the check after loading can tell a value that was dropped from one that was
    // stored.
    site->m_bTwoTone = 1;
    stories.Add(std::move(site));
    auto first = std::make_unique<CStoryData>();
    first->SetName("1階");
    first->m_nHeight = 2800;
    first->m_nLevel = 500;
    first->m_nNumber = 1;
    first->m_bTwoTone = 1;
    first->m_dTwoToneHeight = 900.5;
    first->m_RoofData.RoofGrad = 4.5;
    stories.Add(std::move(first));

    CStoryEx loaded;
    Load(loaded, Store(stories));
    ASSERT_EQ(loaded.GetCount(), 2);
    CStoryData* loadedSite = loaded.FindByName("敷地");
    ASSERT_NE(loadedSite, nullptr);
    EXPECT_NE(dynamic_cast<CGroundData*>(loadedSite), nullptr);
    EXPECT_EQ(loadedSite->m_nHeight, 500);
    EXPECT_EQ(loadedSite->m_bTwoTone, 0); // the site record does not store it
    CStoryData* loadedFirst = loaded.FindByNumber(1);
    ASSERT_NE(loadedFirst, nullptr);
    EXPECT_EQ(loadedFirst->m_dTwoToneHeight, 900.5);
    EXPECT_EQ(loadedFirst->m_RoofData.RoofGrad, 4.5);
    // Read before ComputeLevel is called on the loaded story. The level of 500 below is the
    // story's own m_nLevel, and also the height of the site beneath it.
    EXPECT_EQ(loadedFirst->m_RoofData.BaseHeight, 0.0);
    EXPECT_EQ(loadedFirst->ComputeLevel(), 500);
}

TEST(StoryRecord, UnknownItemTagAndHugeCountRaise)
{
    EXPECT_EQ(CauseOf([] {
                  CStoryEx loaded;
                  // The tag is well formed but names no story class. The zero bytes after it give
                  // the reader enough data, so the failure comes from the tag and not from the end
                  // of the stream.
                  Load(loaded, Text("CStoryEx") + Int(1) + Text("CRoofData") + std::string(64, '\0'));
              }),
              CArchiveException::badIndex);
    EXPECT_EQ(CauseOf([] {
                  CStoryEx loaded;
                  // The count of 1 << 30 is far more than the few bytes left could hold, and must
                  // be refused with badIndex.
                  Load(loaded, Text("CStoryEx") + Int(1 << 30) + Text("END"));
              }),
              CArchiveException::badIndex);
}

TEST(StoryRecord, LevelsStackInRuns)
{
    CStoryEx stories;
    // Stories are added from the bottom up, and the returned pointer stays owned by the list.
    auto add = [&](int height, int level, int independent) {
        auto story = std::make_unique<CStoryData>();
        story->m_nHeight = height;
        story->m_nLevel = level;
        story->m_bIndependent = independent;
        return stories.Add(std::move(story));
    };
    add(500, 0, 0);
    CStoryData* second = add(2800, 0, 0);
    CStoryData* third = add(2800, 0, 0);
    // A story starts where the one below it ends: the second at 500, the third at 500 + 2800 =
    // 3300. BaseHeight is the top of the story, its level plus its own height, so 500 + 2800 =
    // 3300 and 3300 + 2800 = 6100.
    EXPECT_EQ(second->ComputeLevel(), 500);
    EXPECT_EQ(third->ComputeLevel(), 3300);
    EXPECT_EQ(second->m_RoofData.BaseHeight, 3300.0);
    EXPECT_EQ(third->m_RoofData.BaseHeight, 6100.0);
    // An independent story breaks the stack. Its computed level is 0 while its m_nLevel of 1000 is
    // left alone, and the story after it starts a new run at its own m_nLevel of 7000 instead of
    // continuing from 6100.
    CStoryData* independent = add(100, 1000, 1);
    CStoryData* after = add(100, 7000, 0);
    EXPECT_EQ(independent->ComputeLevel(), 0);
    EXPECT_EQ(independent->m_nLevel, 1000);
    EXPECT_EQ(after->ComputeLevel(), 7000);
    stories.Renumber();
    // after was the fifth story added and receives number 4.
    EXPECT_EQ(after->m_nNumber, 4);
}
