// The house's searches answer on a generated plan exactly as a walk over all
// of its elements does, in an open edit step and outside one, as the plan
// is edited, undone, redone, saved and read again.
#include "CArchiSet.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CPlan.h"
#include "CPlotDoc.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CWallEx.h"
#include "HouseElementIndex.h"
#include "PlanGenerator.h"
#include "PlanWorkbench.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Keeps the order of the child list. The tests compare results entry by entry, so the searches
// must report elements in this order too.
std::vector<CArchiBase*> AliveChildren(CHouse& house)
{
    std::vector<CArchiBase*> alive;
    for (auto& child : *house.GetChildList())
        if (child->IsAlive())
            alive.push_back(child.get());
    return alive;
}

// The walks the searches made before the house kept an index.
CArchiBase* WalkFindNear(CHouse& house, const CVector2F& point, double limit, int type, int storyNumber)
{
    // The last match in list order wins, not the nearest. With a limit of 100 and matches at
    // distances 10 and then 90, the second is returned. An element exactly at the limit does not
    // count.
    CArchiBase* found = nullptr;
    for (CArchiBase* element : AliveChildren(house))
        if (element->GetStory() && element->GetStory()->m_nNumber == storyNumber &&
            element->GetType() == type && element->DistanceTo(point) < limit)
            found = element;
    return found;
}

// Gives the kind an element should have in the set after a pick, or kNone if no relation asked for
// in the mask holds. The related group is tested first, so an element that both crosses the area
// and contains it is kRelated when the mask asks for both.
int PickKind(CArchiBase& element, CPolylist2F* area, int mask)
{
    if (((mask & CArchiSet::kCrosses) && element.CrossesPolyline(area)) ||
        ((mask & CArchiSet::kTouches) && element.TouchesPolyline(area)) ||
        ((mask & CArchiSet::kOn) && element.IsOnPolyline(area)))
        return CObjectEntry::kRelated;
    if (((mask & CArchiSet::kContains) && element.ContainsPolyline(area)) ||
        ((mask & CArchiSet::kInside) && element.IsInsidePolyline(area)))
        return CObjectEntry::kErased;
    return CObjectEntry::kNone;
}

// The counterpart of PickKind for a reference element, with one difference to keep: containing the
// reference makes an element kRelated here, while containing a pick area makes it kErased there.
// kContainedByReference puts the question to the reference instead of the element.
int RelatedKind(CArchiBase& element, CArchiBase& reference, int mask)
{
    if (((mask & CArchiSet::kCrosses) && element.CrossesElement(&reference)) ||
        ((mask & CArchiSet::kTouches) && element.TouchesElement(&reference)) ||
        ((mask & CArchiSet::kOn) && element.IsOnElement(&reference)) ||
        ((mask & CArchiSet::kContains) && element.ContainsElement(&reference)))
        return CObjectEntry::kRelated;
    if (((mask & CArchiSet::kInside) && element.IsInsideElement(&reference)) ||
        ((mask & CArchiSet::kContainedByReference) && reference.ContainsElement(&element)))
        return CObjectEntry::kErased;
    return CObjectEntry::kNone;
}

using Entries = std::vector<std::pair<CArchiBase*, int>>;

Entries EntriesOf(CArchiSet& set)
{
    Entries entries;
    // GetNext moves the position on as it returns the entry, and the loop ends when the position
    // becomes null.
    for (auto position = set.GetHeadPosition(); position;) {
        CObjectEntry* entry = set.GetGroup()->GetNext(position);
        entries.emplace_back(entry->GetObject(), entry->GetKind());
    }
    return entries;
}

// The types that CollectRelated is expected to leave out. Collecting in a pick area is expected to
// leave out only kTypeAssistFlock, so that check does not use this function.
bool IsCollected(int type)
{
    return type != kTypeAssistFlock && type != kTypeText && type != kTypeLine && type != kTypeDimension &&
           type != kTypeMark;
}

class HouseSearchTest : public testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one document, and rooms drawn by one test
    // are still there for the next. The raw pointers own their objects; release() hands the
    // document over from its unique_ptr.
    static void SetUpTestSuite()
    {
        workbench = new PlanWorkbench;
        document = workbench->NewDocument().release();
        generator = new PlanGenerator(*document->GetPlan());
        generator->Generate(1);
    }
    // Deleted in reverse order of creation, since the generator was built on the document's plan
    // and the document came from the workbench.
    static void TearDownTestSuite()
    {
        delete generator;
        delete document;
        delete workbench;
    }

    CHouse& House() { return document->GetPlan()->GetHouse(); }

    // Many points and areas over the plan and a little beyond, the same each run.
    void expectSearchesAsWalks(CHouse& house, const std::string& when)
    {
        std::mt19937 random(43);
        const CVector2F extent = PlanGenerator::Extent(1);
        std::uniform_real_distribution<double> x(-2000.0, extent.x + 2000.0), y(-2000.0, extent.y + 2000.0);
        std::uniform_real_distribution<double> reach(0.0, 3000.0);
        const int types[] = {kTypeRoom, kTypeWall, kTypeFitting, kTypeFixture, kTypeText};
        CArchiSet set;
        set.SetHouse(&house);
        for (int i = 0; i < 300; ++i) {
            const CVector2F point(x(random), y(random));
            // Every tenth question has a fixed short reach of 5, the others a random one up to
            // 3000.
            const double limit = i % 10 ? reach(random) : 5.0;
            // Five types and three stories share no factor, so 300 questions ask each of the 15
            // pairs 20 times. For example, i = 7 looks for kTypeFitting on story 2.
            const int type = types[i % std::size(types)];
            const int storyNumber = 1 + i % 3;
            ASSERT_EQ(set.FindNearOnStory(point, limit, type, storyNumber, nullptr),
                      WalkFindNear(house, point, limit, type, storyNumber))
                << when << ", point " << i;
        }
        for (int i = 0; i < 60; ++i) {
            CStoryData* story = house.GetStoryList()->FindByNumber(1 + i % 3);
            const CVector2F corner(x(random), y(random));
            // The mask alternates with i % 2 and the shape of the area with i % 3, so rectangles
            // and lines meet both masks. As i % 3 also picks the story, lines are tried on story 1
            // and rectangles on stories 2 and 3.
            const int mask =
                i % 2 ? CArchiSet::kCrosses | CArchiSet::kContains : CArchiSet::kOn | CArchiSet::kInside;
            // The set is reused, so entries from the pass before must go first or they would be
            // compared as results of this one.
            set.DeselectAll();
            if (i % 3)
                set.SetPickRect(corner, corner + CVector2F(reach(random), reach(random)));
            else
                set.SetPickLine(corner, corner + CVector2F(reach(random), 0.0));
            // The expected entries are worked out from set.GetPickArea(), so the search and the
            // walk judge the same polyline.
            set.CollectInPickArea(story, mask, 0);
            Entries expected;
            for (CArchiBase* element : AliveChildren(house))
                if (element->GetStory() == story && element->GetType() != kTypeAssistFlock)
                    if (int kind = PickKind(*element, set.GetPickArea(), mask))
                        expected.emplace_back(element, kind);
            ASSERT_EQ(EntriesOf(set), expected) << when << ", area " << i;
        }
        const std::vector<CArchiBase*> alive = AliveChildren(house);
        for (size_t i = 0; i < alive.size(); i += 7) {
            CArchiBase* reference = alive[i];
            // The step of 7 is odd, so the parity of i flips on each pass and the masks take
            // turns: 0, 7, 14 and 21 are even, odd, even, odd.
            const int mask = i % 2 ? CArchiSet::kCrosses | CArchiSet::kInside
                                   : CArchiSet::kTouches | CArchiSet::kOn | CArchiSet::kContainedByReference;
            set.DeselectAll();
            set.SetReference(reference);
            set.CollectRelated(reference->GetStory(), mask, false);
            Entries expected;
            // The reference itself is not expected among its own results, though it lies on the
            // story searched.
            for (CArchiBase* element : alive)
                if (element != reference && element->GetStory() == reference->GetStory() &&
                    IsCollected(element->GetType()))
                    if (int kind = RelatedKind(*element, *reference, mask))
                        expected.emplace_back(element, kind);
            ASSERT_EQ(EntriesOf(set), expected) << when << ", reference " << i;
        }
    }

    // Outside a step every alive element is a candidate; in a step the grid answers.
    void expectSearchesInAndOutOfAStep(CHouse& house, CHouseEditor& history, const std::string& when)
    {
        // A failed ASSERT inside this call returns from that call only, so the step below is still
        // opened and searched. The text in when tells which state failed.
        expectSearchesAsWalks(house, when + ", no step open");
        ASSERT_TRUE(history.BeginStep("search"));
        expectSearchesAsWalks(house, when + ", in a step");
        history.EndStep();
        history.Undo();
    }

    static PlanWorkbench* workbench;
    static CPlotDoc* document;
    static PlanGenerator* generator;
};

// Static data members need these definitions outside the class. They stay null until
// SetUpTestSuite fills them.
PlanWorkbench* HouseSearchTest::workbench = nullptr;
CPlotDoc* HouseSearchTest::document = nullptr;
PlanGenerator* HouseSearchTest::generator = nullptr;

TEST_F(HouseSearchTest, SearchesAnswerAsWalksThroughEditsUndoRedoAndReading)
{
    CHouseEditor& history = document->GetPlan()->GetHistory();
    expectSearchesInAndOutOfAStep(House(), history, "generated");
    // The generated rooms form a grid from the origin, so the first rectangle takes a quarter of
    // each of the four rooms meeting at (w, d). The second overlaps the first, and the third, on
    // story 2, reaches beyond the plan's corner at the origin.
    const double w = PlanGenerator::kRoomWidth, d = PlanGenerator::kRoomDepth;
    // Rooms over rooms cut walls and rooms; one is taken back and put again.
    generator->DrawRoom(1, "洋室", CVector2F(w / 2, d / 2), CVector2F(w * 1.5, d * 1.5));
    generator->DrawRoom(1, "和室", CVector2F(w * 1.25, d * 0.5), CVector2F(w * 2.75, d * 1.75));
    generator->DrawRoom(2, "台所", CVector2F(-w, -d), CVector2F(w * 0.5, d * 0.5));
    // Takes back the last room drawn, the one on story 2.
    ASSERT_TRUE(history.Undo());
    expectSearchesInAndOutOfAStep(House(), history, "undone");
    ASSERT_TRUE(history.Redo());
    expectSearchesInAndOutOfAStep(House(), history, "redone");

    const auto path = workbench->File("searched.ZCG");
    ASSERT_TRUE(document->OnSaveDocument(path.string()));
    auto reopened = workbench->OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    // The reopened document has its own house and history, so the step must be opened on that
    // history and not on the one used above.
    CPlan& plan = *reopened->GetPlan();
    expectSearchesInAndOutOfAStep(plan.GetHouse(), plan.GetHistory(), "read again");
}

// Every wall finds the rooms on its two sides as a walk over the rooms does.
TEST_F(HouseSearchTest, WallsFindTheRoomsOnTheirSidesInAndOutOfAStep)
{
    CHouseEditor& history = document->GetPlan()->GetHistory();
    std::vector<std::pair<CArchiBase*, CArchiBase*>> outside;
    std::vector<CWallEx*> walls;
    for (CArchiBase* element : AliveChildren(House()))
        if (element->GetType() == kTypeWall)
            walls.push_back(static_cast<CWallEx*>(element));
    // Asked before BeginStep, so these are the answers with no step open. outside[i] belongs to
    // walls[i], and the loop in the step relies on that pairing.
    for (CWallEx* wall : walls)
        outside.emplace_back(wall->GetRoom1(), wall->GetRoom2());
    ASSERT_TRUE(history.BeginStep("sides"));
    for (size_t i = 0; i < walls.size(); ++i)
        EXPECT_EQ(std::make_pair(walls[i]->GetRoom1(), walls[i]->GetRoom2()), outside[i]) << "wall " << i;
    history.EndStep();
    history.Undo();
    // Without this count the test would also pass if no wall found a room, since pairs of nulls
    // are equal. A freshly generated 5 by 4 grid has 4 x 4 + 3 x 5 = 31 inner wall pieces a story,
    // 93 over three stories, well above the 40 asked for.
    int withTwoRooms = 0;
    for (const auto& [first, second] : outside)
        withTwoRooms += first && second && first != second ? 1 : 0;
    EXPECT_GT(withTwoRooms, 40);
}

} // namespace
