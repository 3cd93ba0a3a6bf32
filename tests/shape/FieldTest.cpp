/*
 * Checks how a field hands out identifiers to bodies, faces, edges and spots, keeps one array per
 * kind, and takes slots back when elements go away. An element built with a field's address gets
 * its identifier there at once, and the identifier less the start of its range is the index in the
 * array. Some tests write into these arrays to imitate a full or mixed-up field, so they must undo
 * that before the field is destroyed. The last two tests cover the alert that carries failures:
 * copies keep their own texts, and a failure met in a destructor is counted instead of thrown.
 */
#include "Body3F.h"
#include "CAlert.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "Spot3F.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string MessageOf(const CAlert& alert)
{
    // A new alert has a null message, and building a std::string from null is undefined, so null
    // becomes an empty text.
    return alert.GetMessage() ? alert.GetMessage() : "";
}
} // namespace

TEST(Field3FTest, NewFieldIsEmptyAndListedUntilDeleted)
{
    Field3F* address = nullptr;
    {
        Field3F field;
        address = &field;
        EXPECT_EQ(field.GetId(), 0);
        EXPECT_EQ(field.GetType(), 11);
        EXPECT_TRUE(field.GetBodyArray().empty());
        EXPECT_TRUE(field.GetFaceArray().empty());
        EXPECT_TRUE(field.GetEdgeArray().empty());
        EXPECT_TRUE(field.GetSpotArray().empty());
        EXPECT_EQ(Field3F::AllFields().back(), &field);
        EXPECT_TRUE(field.Clear());
    }
    // The field is gone here, so address is only compared with the list entries and not followed.
    const auto& fields = Field3F::AllFields();
    EXPECT_EQ(std::find(fields.begin(), fields.end(), address), fields.end());
}

TEST(Field3FTest, KindOfIdFollowsTheRanges)
{
    struct Case {
        int id;
        int kind;
    };
    // Both ends of each range are tried, with the neighbours outside: 0x0FFF, 0xC000 and a
    // negative number belong to no kind and give 0.
    for (Case c :
         {Case{0x0FFF, 0}, Case{0x1000, 1}, Case{0x1FFF, 1}, Case{0x2000, 2}, Case{0x3FFF, 2},
          Case{0x4000, 3}, Case{0x7FFF, 3}, Case{0x8000, 4}, Case{0xBFFF, 4}, Case{0xC000, 0}, Case{-1, 0}})
        EXPECT_EQ(Field3F::KindOfId(c.id), c.kind) << std::hex << c.id;
}

TEST(Field3FTest, EdgesTakeTheLowestFreeIdentifier)
{
    Field3F field;
    auto first = std::make_unique<Edge3F>(&field);
    auto second = std::make_unique<Edge3F>(&field);
    auto third = std::make_unique<Edge3F>(&field);
    EXPECT_EQ(first->GetId(), 0x4000);
    EXPECT_EQ(second->GetId(), 0x4001);
    EXPECT_EQ(third->GetId(), 0x4002);
    // Destroying the second edge empties slot 1. The next edge must fill that gap with 0x4001
    // instead of going on to 0x4003.
    second.reset();
    EXPECT_EQ(field.GetEdge(0x4001), nullptr);
    auto fourth = std::make_unique<Edge3F>(&field);
    EXPECT_EQ(fourth->GetId(), 0x4001);
    EXPECT_EQ(field.GetEdge(0x4001), fourth.get());
    EXPECT_EQ(field.GetElement(0x4002), third.get());
    EXPECT_EQ(field.GetElement(0x4003), nullptr);
    EXPECT_EQ(field.GetSpot(0x4002), nullptr);
}

TEST(Field3FTest, AddEdgeRefusesATakenSlotButAddFaceReplaces)
{
    Field3F field;
    auto edge = std::make_unique<Edge3F>(&field);
    // Built without a field, this edge takes no identifier, so the test can give it one that is
    // already in use.
    Edge3F loose;
    loose.SetId(0x4000);
    EXPECT_FALSE(field.AddEdge(&loose));
    EXPECT_EQ(field.GetEdge(0x4000), edge.get());
    // Identifiers of another kind or outside every range are refused.
    for (int id : {0x2000, 0x8000, -0x7fffffff - 1, 0x7fffffff}) {
        loose.SetId(id);
        EXPECT_FALSE(field.AddEdge(&loose)) << id;
    }
    // The refused calls must not stretch the array towards the index they asked for: slot 0 is
    // still the only one.
    EXPECT_EQ(field.GetEdgeArray().size(), 1u);
    loose.SetId(0);

    auto face = std::make_unique<Face3F>(&field);
    Face3F other;
    other.SetId(0x2000);
    EXPECT_TRUE(field.AddFace(&other));
    EXPECT_EQ(field.GetFace(0x2000), &other);
    // The replaced face must not free the slot that now holds another face.
    face.reset();
    EXPECT_EQ(field.GetFace(0x2000), &other);
    // The slot points at a local face, so it is emptied before that face goes out of scope ahead
    // of the field.
    field.GetFaceArray()[0] = nullptr;
}

TEST(Field3FTest, RunningOutOfIdentifiersThrowsPerKind)
{
    Field3F field;
    // The field's own address is only a non-null mark that makes each slot look taken. It is no
    // real element and must not be followed.
    field.GetEdgeArray().assign(Field3F::kEdgeCapacity, reinterpret_cast<Edge3F*>(&field));
    field.GetSpotArray().assign(Field3F::kSpotCapacity, reinterpret_cast<Spot3F*>(&field));
    field.GetFaceArray().assign(Field3F::kFaceCapacity, reinterpret_cast<Face3F*>(&field));
    struct Case {
        std::function<void()> make;
        const char* message;
    };
    std::vector<Case> cases = {
        {[&] { Edge3F edge(&field); }, "IDが一杯です。"},
        {[&] { Spot3F spot(&field); }, "IDが一杯"},
        {[&] { Face3F face(&field); }, "IDが一杯"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.message;
        } catch (const CAlert& alert) {
            EXPECT_EQ(MessageOf(alert), c.message);
            EXPECT_EQ(alert.GetFirstCode(), 1);
            EXPECT_EQ(alert.GetSecondCode(), 2);
        }
    }
    // The marks have to go before the field is destroyed, because they do not point at elements.
    field.GetEdgeArray().clear();
    field.GetSpotArray().clear();
    field.GetFaceArray().clear();
}

TEST(Field3FTest, BodiesStopAtTheEndOfTheirRange)
{
    Field3F field;
    for (int i = 0; i < Field3F::kBodyCapacity; ++i)
        ASSERT_NE(field.CreateBody(), nullptr);
    // Numbering starts at 0x1000, so body number 4096 gets 0x1FFF, the last identifier of the
    // range.
    EXPECT_EQ(field.GetBodyArray().back()->GetId(), 0x1FFF);
    try {
        field.CreateBody();
        ADD_FAILURE();
    } catch (const CAlert& alert) {
        EXPECT_EQ(MessageOf(alert), "IDが一杯");
    }
    // 0x2000 would be the next number, but it belongs to the faces. A body that ran over its range
    // would show up here.
    EXPECT_EQ(field.GetFace(0x2000), nullptr);
}

TEST(Field3FTest, DeletingABodyFreesAllItsIdentifiers)
{
    Field3F field;
    Body3F* body = field.CreateBody();
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateOpper({{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}}, 100.0, faces, edges));
    EXPECT_EQ(body->GetId(), 0x1000);
    Face3F* face = faces.front();
    EXPECT_TRUE(field.DeleteBodyOfFace(face));
    EXPECT_EQ(field.GetBody(0x1000), nullptr);
    // The arrays may keep their length after a deletion, so the entries are tested and not the
    // size.
    for (Face3F* slot : field.GetFaceArray())
        EXPECT_EQ(slot, nullptr);
    for (Edge3F* slot : field.GetEdgeArray())
        EXPECT_EQ(slot, nullptr);
    for (Spot3F* slot : field.GetSpotArray())
        EXPECT_EQ(slot, nullptr);
    // No body of the field has this face any more, so the second call finds nothing to delete.
    EXPECT_FALSE(field.DeleteBodyOfFace(face));
}

TEST(CAlertTest, CopiesOwnTheirTexts)
{
    // A text this long would come back shortened if a copy went through a small fixed buffer.
    std::string longText(5000, 'x');
    CAlert alert;
    EXPECT_EQ(alert.GetLine(), 1);
    EXPECT_EQ(alert.GetMessage(), nullptr);
    alert.SetFile("src\\shape\\EDGE3F");
    alert.SetText2(longText.c_str());
    alert.SetText3("三");
    alert.SetMessage("IDが一杯");
    CAlert copy(alert);
    // Changing the source after the copy shows whether the two share a buffer: the copy must still
    // give the old texts.
    alert.SetMessage("changed");
    alert.SetText2(nullptr);
    EXPECT_STREQ(copy.GetFile(), "src\\shape\\EDGE3F");
    EXPECT_EQ(std::string(copy.GetText2()), longText);
    EXPECT_STREQ(copy.GetText3(), "三");
    EXPECT_STREQ(copy.GetMessage(), "IDが一杯");
    EXPECT_EQ(alert.GetText2(), nullptr);
    EXPECT_STREQ(copy.WithMessage("other").GetMessage(), "other");
}

// An edge may only empty a slot that holds that edge. Called directly, ReleaseId throws on a
// mismatch; from the destructor the alert is reported, because an exception that leaves a
// destructor ends the program by default.
TEST(CAlertTest, MismatchedReleaseInADestructorIsReportedNotThrown)
{
    Field3F field;
    // The count is shared by the whole program, so the test compares the difference and not the
    // total.
    int before = CAlert::ReportedCount();
    {
        auto edge = std::make_unique<Edge3F>(&field);
        Edge3F impostor;
        field.GetEdgeArray()[0] = &impostor;
        try {
            edge->ReleaseId();
            ADD_FAILURE();
        } catch (const CAlert& alert) {
            EXPECT_EQ(MessageOf(alert), "EdgeArrayの内容がおかしい。");
        }
        edge.reset();
        EXPECT_EQ(field.GetEdgeArray()[0], &impostor);
        field.GetEdgeArray()[0] = nullptr;
    }
    // Only the destructor adds to the count; the alert thrown by the direct call does not.
    EXPECT_EQ(CAlert::ReportedCount(), before + 1);
}
