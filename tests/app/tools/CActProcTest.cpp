/*
 * Checks what a bare CActProc does with no manager behind it, and how it builds its feedback
 * drawing. That drawing is one CCellCompo per tool, filled either with a marker square or with
 * copies of an element's cells. The copies are recoloured and drawn in XOR mode, so the tests look
 * at pen, brush and Rop as well as at the number of children.
 */
#include "CActProc.h"

#include "CArchiBaseEx.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CStatusPaneList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CArchiBase> elementWithCell()
{
    auto element = std::make_unique<CArchiBase>();
    element->GetDisplayGroup()->AddChild(std::make_unique<CCellPoly>());
    return element;
}

TEST(CActProc, BaseToolEndsAtItsFirstEventAndWaitsForTheManager)
{
    CActProc tool;
    EXPECT_EQ(tool.GetCommandId(), 0);
    EXPECT_EQ(tool.GetKind(), -1);
    EXPECT_EQ(tool.GetCursorId(), 261);
    EXPECT_EQ(tool.Process(nullptr, 273, 0, CVector2F(0, 0)), CActProc::kEnd);
    EXPECT_EQ(tool.PrevStep(), -1); // no manager: the texts go nowhere
    EXPECT_EQ(tool.CreateStatusPanes()->GetSize(), 6);
    EXPECT_EQ(tool.CreatePrototype(), nullptr);
}

TEST(CActProc, FeedbackSquaresAreOneXorPolygon)
{
    CActProc tool;
    tool.MakeMarkFeedback();
    // The second call must not add another square: the feedback still has one child after both.
    tool.MakeFeedback();
    CCellCompo* feedback = tool.GetFeedback();
    ASSERT_EQ(feedback->GetChildCount(), 1);
    auto* square = dynamic_cast<CCellPoly*>(feedback->GetChild(0));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Rop, 7);
    EXPECT_TRUE(square->Close);
    ASSERT_EQ(square->Points.GetSize(), 4);
    // The third of four corners; the Close flag supplies the last edge, so no fifth point repeats
    // the first.
    EXPECT_EQ(*square->Points.GetAt(2), CVector2F(1, 1));
}

TEST(CActProc, FeedbackOfAnElementCopiesTheDrawingsOfItsDescendantsInXor)
{
    CArchiBaseEx parent;
    parent.GetDisplayGroup()->AddChild(std::make_unique<CCellPoly>()); // not copied
    // The parent owns the child; the raw pointer returned is only used to hang a grandchild below
    // it.
    CArchiBase* child = parent.AddChild(std::make_unique<CArchiBaseEx>());
    parent.AddChild(elementWithCell());
    static_cast<CArchiBaseEx*>(child)->AddChild(elementWithCell());

    CActProc tool;
    tool.AddToFeedback(&parent);
    CCellCompo* feedback = tool.GetFeedback();
    // The three are the child, its own child and the parent's second child. The first has no cells
    // but still counts.
    ASSERT_EQ(feedback->GetChildCount(), 3);
    auto* copy = dynamic_cast<CCellCompo*>(feedback->GetChild(1));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetChildCount(), 1);
    // Colours are 0x00BBGGRR, so the pen is green and the brush red.
    EXPECT_EQ(copy->GetChild(0)->Pen.lopnColor, 0x0000FF00u);
    EXPECT_EQ(copy->GetChild(0)->Brush.lbColor, 0x000000FFu);
    EXPECT_EQ(copy->GetChild(0)->Rop, 7);
    EXPECT_EQ(copy->GetOwnColorFlag(), 1);

    CActProc plain;
    CArchiBase leaf;
    // An element without descendants adds nothing, not even an empty group.
    plain.AddToFeedback(&leaf);
    EXPECT_EQ(plain.GetFeedback()->GetChildCount(), 0);
}

} // namespace
