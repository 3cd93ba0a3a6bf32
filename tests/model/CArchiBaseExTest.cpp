/*
 * Checks an element that owns child elements: transformations passed on to the children, list
 * order, nearest-child search and copying. Erased children stay in the list and still move, turn
 * and get found; what leaves them out is the count of living children. AddChild and InsertChild
 * take ownership and answer a borrowed pointer, which the tests use until the children are
 * deleted.
 */
#include "ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<CArchiBase*> Children(CArchiBaseEx& holder)
{
    std::vector<CArchiBase*> children;
    for (auto position = holder.GetHeadChildPosition(); position;)
        children.push_back(holder.GetNextChild(position));
    return children;
}

} // namespace

TEST(CArchiBaseEx, MovesRotationsAndMirrorsReachEveryChild)
{
    CArchiBaseEx holder;
    SetOutline(holder, {CVector2F(0, 0), CVector2F(10, 0)});
    auto* alive = static_cast<TestElement*>(holder.AddChild(std::make_unique<TestElement>()));
    auto* erased = static_cast<TestElement*>(holder.AddChild(std::make_unique<TestElement>()));
    SetOutline(*alive, {CVector2F(100, 0)});
    SetOutline(*erased, {CVector2F(200, 0)});
    erased->SetErased(true);

    holder.Move(CVector2F(10, 0));
    EXPECT_TRUE(OutlineOf(holder)[0] == CVector2F(10, 0));
    EXPECT_TRUE(OutlineOf(*alive)[0] == CVector2F(110, 0));
    EXPECT_TRUE(OutlineOf(*erased)[0] == CVector2F(210, 0));

    // The mirror keeps y and flips x about the given point, so 110 becomes -110. The horizontal
    // one below flips y about 50, taking 0 to 100.
    holder.MirrorVertical(CVector2F(0, 0));
    EXPECT_TRUE(OutlineOf(*alive)[0] == CVector2F(-110, 0));
    holder.MirrorHorizontal(CVector2F(0, 50));
    EXPECT_TRUE(OutlineOf(*erased)[0] == CVector2F(-210, 100));
    // acos(-1) is pi, a half turn in radians, which takes (-110, 100) to (110, -100).
    holder.Rotate(CVector2F(0, 0), std::acos(-1.0));
    EXPECT_TRUE(OutlineOf(*alive)[0] == CVector2F(110, -100));
}

TEST(CArchiBaseEx, ChildListOperations)
{
    CArchiBaseEx holder;
    auto* first = holder.AddChild(std::make_unique<TestElement>());
    auto* second = holder.AddChild(std::make_unique<TestElement>());
    auto* erased = holder.AddChild(std::make_unique<TestElement>());
    erased->SetErased(true);
    // InsertChild puts the new element at the head, AddChild at the tail.
    auto* inserted = holder.InsertChild(std::make_unique<TestElement>());
    EXPECT_EQ(Children(holder), (std::vector<CArchiBase*>{inserted, first, second, erased}));
    EXPECT_EQ(inserted->GetParent(), &holder);
    EXPECT_EQ(holder.CountAliveChildren(), 3);

    std::vector<CArchiBase*> backward;
    for (auto position = holder.GetTailChildPosition(); position;)
        backward.push_back(holder.GetPrevChild(position));
    EXPECT_EQ(backward, (std::vector<CArchiBase*>{erased, second, first, inserted}));

    // 257 is 256 + 1 and arrives as 1, while 2 arrives as 0, which fits keeping just the lowest
    // bit.
    holder.SetChildrenAttribute(257);
    for (CArchiBase* child : Children(holder))
        EXPECT_EQ(child->GetAttribute(), 1);
    holder.SetChildrenAttribute(2);
    for (CArchiBase* child : Children(holder))
        EXPECT_EQ(child->GetAttribute(), 0);

    holder.DeleteAllChildren();
    EXPECT_TRUE(Children(holder).empty());
}

TEST(CArchiBaseEx, FindNearestChildTakesTheFirstOfEqualDistancesBelowTheLimit)
{
    CArchiBaseEx holder;
    auto* a = holder.AddChild(std::make_unique<TestElement>());
    auto* b = holder.AddChild(std::make_unique<TestElement>());
    auto* c = holder.AddChild(std::make_unique<TestElement>());
    SetOutline(*a, {CVector2F(10, 0)});
    SetOutline(*b, {CVector2F(-10, 0)});
    SetOutline(*c, {CVector2F(3, 4)});
    c->SetErased(true);
    // The erased child is 5 away and the others 10, so it wins. With a limit of 5 nothing is
    // found, as the distance must be below the limit.
    EXPECT_EQ(holder.FindNearestChild(CVector2F(0, 0), 100), c);
    EXPECT_EQ(holder.FindNearestChild(CVector2F(0, 0), 5), nullptr);
    SetOutline(*c, {CVector2F(0, 50)});
    // Now the first two tie at 10 and the one added earlier is answered.
    EXPECT_EQ(holder.FindNearestChild(CVector2F(0, 0), 100), a);
}

TEST(CArchiBaseEx, CopyStartsWithoutChildren)
{
    CArchiBaseEx holder;
    holder.SetName("group");
    holder.AddChild(std::make_unique<TestElement>());
    // The copy takes the name but gets an ID of its own and an empty child list.
    CArchiBaseEx copy(holder);
    EXPECT_EQ(copy.GetName(), "group");
    EXPECT_EQ(copy.GetChildList()->GetCount(), 0);
    EXPECT_NE(copy.GetID(), holder.GetID());
}
