#include "CArchive.h"
#include "CDispData.h"
#include "CFittingEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CMemoryStream.h"
#include "CWallEx.h"
#include "EditToolRegistry.h"
#include "WallEditTestBed.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTwoPaneWindow = 0x9706;
constexpr int kDoorLeft = 0x9500;
constexpr int kDoorRight = 0x9502;
constexpr int kCopy = 57634;
constexpr int kPaste = 57637;
constexpr int kMove = 32832;
constexpr int kSelect = 32805;
// As a fitting's own test of lying on a wall.
constexpr double kOnWall = 10.0;

std::string Describe(const CVector2F& p)
{
    std::ostringstream text;
    text << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return text.str();
}

// How much of the fitting's width, from end to end, the walls in line with it
// leave without a wall under it.
double LengthOffWalls(CFittingEx& fitting, const std::vector<CWallEx*>& walls)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    const double length = (second - first).Length();
    const CVector2F direction = (second - first) / length;
    std::vector<std::pair<double, double>> stretches;
    for (CWallEx* wall : walls) {
        CVector2F start, end;
        if (wall->GetStory() != fitting.GetStory() || !wall->GetEndPoints(start, end))
            continue;
        auto offLine = [&](const CVector2F& p) {
            const CVector2F q = p - first;
            return std::fabs(direction.x * q.y - direction.y * q.x) > kOnWall;
        };
        if (offLine(start) || offLine(end))
            continue;
        const double a = (start - first).Dot(direction), b = (end - first).Dot(direction);
        stretches.emplace_back(std::clamp(std::min(a, b), 0.0, length),
                               std::clamp(std::max(a, b), 0.0, length));
    }
    std::sort(stretches.begin(), stretches.end());
    double covered = 0.0, reached = 0.0;
    for (const auto& [from, to] : stretches) {
        covered += std::max(0.0, to - std::max(from, reached));
        reached = std::max(reached, to);
    }
    return length - covered;
}

// Every alive fitting of the house standing off its walls, by how far.
std::vector<std::string> FittingsOffWalls(CHouse& house)
{
    std::vector<CWallEx*> walls;
    std::vector<CFittingEx*> fittings;
    for (auto& child : *house.GetChildList()) {
        if (!child->IsAlive())
            continue;
        if (auto* wall = dynamic_cast<CWallEx*>(child.get()))
            walls.push_back(wall);
        else if (auto* fitting = dynamic_cast<CFittingEx*>(child.get()))
            fittings.push_back(fitting);
    }
    std::vector<std::string> off;
    for (CFittingEx* fitting : fittings) {
        const double length = LengthOffWalls(*fitting, walls);
        if (length > 2 * kOnWall) {
            CVector2F first, second;
            fitting->GetEndPoints(first, second);
            off.push_back("the fitting " + Describe(first) + " - " + Describe(second) + " runs " +
                          std::to_string(std::lround(length)) + " mm off its walls");
        }
    }
    return off;
}

// Where a fitting stands: its two ends, rounded to the millimetre.
std::string EndsOf(CFittingEx& fitting)
{
    CVector2F first, second;
    fitting.GetEndPoints(first, second);
    return Describe(first) + " - " + Describe(second);
}

class FittingsKeepTheirWallsTest : public WallEditTestBed {
protected:
    void SetUp() override
    {
        WallEditTestBed::SetUp();
        RegisterEditTools();
        // A new drawing shows every kind of element, and the select tool picks only what is shown.
        CDispData& shown = m_plan.m_DispData;
        shown.DisplayRoom = shown.DisplayWall = shown.DisplayPost = shown.DisplayFixture =
            shown.DisplayOpening = 1;
    }
    // A 窓 ２枚 put in with the fitting tool, from one point on a wall to another.
    CFittingEx* PlaceWindow(CVector2F a, CVector2F b)
    {
        m_palette.PressFitting(kTwoPaneWindow, kTwoPaneWindow, false);
        Start(32777);
        Click(a.x, a.y);
        Click(b.x, b.y);
        std::vector<CFittingEx*> fittings = AliveFittings();
        return fittings.empty() ? nullptr : fittings.back();
    }
    // A 6帖 洋室 of the fixed size 3640 × 2730 placed with one click at its lower-left corner.
    void PlaceSixMat(CVector2F at)
    {
        SelectRoomType("洋室");
        m_palette.Press(1, 0, 2, "洋室", 3640, 2730);
        Start(32774);
        Move(at.x, at.y);
        Click(at.x, at.y);
    }
    // A door put in with the fitting tool, opening towards the room's inside.
    void PlaceDoor(CVector2F a, CVector2F b)
    {
        m_palette.PressFitting(kDoorLeft, kDoorRight, true);
        Start(32777);
        Click(a.x, a.y);
        Click(b.x, b.y);
        Click(a.x - 640, (a.y + b.y) / 2);
    }
    void ClickSelect(CVector2F at)
    {
        Start(kSelect);
        Click(at.x, at.y);
    }
    // A rubber band of the select tool from one corner to the other.
    void BoxSelect(CVector2F low, CVector2F high)
    {
        m_view.rubberBand = CRect{
            static_cast<int>(low.x * kPixelsPerMillimetre), static_cast<int>(-high.y * kPixelsPerMillimetre),
            static_cast<int>(high.x * kPixelsPerMillimetre), static_cast<int>(-low.y * kPixelsPerMillimetre)};
        Start(kSelect);
        Click(low.x, low.y);
        m_view.rubberBand.reset();
    }
    void Copy() { Start(kCopy); }
    void PasteAt(CVector2F at)
    {
        Start(kPaste);
        Move(at.x, at.y);
        Click(at.x, at.y);
    }
    std::vector<std::string> OffWalls() { return FittingsOffWalls(m_plan.GetHouse()); }
    std::vector<std::string> OffWallsOnceSavedAndRead()
    {
        CMemoryStream stream;
        {
            CArchive archive(stream, CArchive::store);
            m_plan.Serialize(archive);
        }
        CPlan reopened;
        CMemoryStream saved(stream.Bytes());
        CArchive archive(saved, CArchive::load);
        reopened.Serialize(archive);
        std::vector<std::string> off = FittingsOffWalls(reopened.GetHouse());
        size_t read = 0;
        for (auto& child : *reopened.GetHouse().GetChildList())
            read += child->IsAlive() && child->GetType() == kTypeFitting ? 1 : 0;
        if (read != AliveFittings().size())
            off.push_back(std::to_string(read) + " doors and windows read back of " +
                          std::to_string(AliveFittings().size()));
        return off;
    }
    // Where every door and window stands, sorted.
    std::vector<std::string> FittingEnds()
    {
        std::vector<std::string> ends;
        for (CFittingEx* fitting : AliveFittings())
            ends.push_back(EndsOf(*fitting));
        std::sort(ends.begin(), ends.end());
        return ends;
    }
    void UndoAll()
    {
        while (UndoSteps() > 0)
            ASSERT_TRUE(m_plan.GetHistory().Undo());
    }
};

// A 洋室 with a 窓 ２枚 in its right wall, 1690 wide about the wall's middle;
// a 6帖 placed, or copied from elsewhere and pasted, with its lower-left
// corner at a point, so that its edge crosses the window. The room takes away
// the wall inside it but for the stretch under the window, whose middle it
// does not hold: the window keeps a wall under the whole of it, also once the
// drawing is saved and read again.
TEST_F(FittingsKeepTheirWallsTest, ARoomPlacedOrPastedAcrossAWindowLeavesTheWallUnderIt)
{
    struct Case {
        const char* name;
        std::vector<CVector2F> pastes; // none: placed with the room tool
        CVector2F at;
    } cases[] = {
        {"placed, its lower edge through the window's middle", {}, {2730, 1365}},
        {"placed, its upper edge through the window's middle", {}, {2730, -1365}},
        {"placed, its lower edge past the window's middle", {}, {2730, 1700}},
        {"placed, its upper edge short of the window's middle", {}, {2730, -1700}},
        // A paste puts the lower-left corner of the copies' extents, walls
        // included, at the click.
        {"pasted, its lower edge through the window's middle", {{2680, 1315}}, {}},
        {"pasted a second time, on the other side", {{2680, 1315}, {2680, -1415}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        CFittingEx* window = PlaceWindow({3640, 520}, {3640, 2210});
        ASSERT_NE(window, nullptr);
        const std::vector<std::string> before = FittingEnds();
        if (c.pastes.empty()) {
            PlaceSixMat(c.at);
        } else {
            PlaceSixMat({20000, 0});
            ClickSelect({21820, 1365});
            Copy();
            for (CVector2F at : c.pastes)
                PasteAt(at);
        }
        EXPECT_EQ(FittingEnds(), before) << "the window stays where it was";
        EXPECT_EQ(OffWalls(), std::vector<std::string>{});
        EXPECT_EQ(OffWallsOnceSavedAndRead(), std::vector<std::string>{});
        UndoAll();
    }
}

// A rubber band drawn along a room's outline, as the grid snaps it, holds the
// room's door and window but not the room or its walls. Moved, copied or
// pasted off their walls, they stay on them; one that lands wholly on a wall
// goes there.
TEST_F(FittingsKeepTheirWallsTest, DoorsAndWindowsTakenWithoutTheirWallsLandOnlyOnWalls)
{
    const std::string window = "(2730, 0) - (910, 0)";
    const std::string door = "(3640, 1780) - (3640, 1000)";
    struct Case {
        const char* name;
        int command; // 移動 or 複写, or 0 for a copy pasted at the target
        CVector2F to;
        int pastes;
        std::vector<std::string> after;
    } cases[] = {
        {"moved off both walls", kMove, {455, 455}, 0, {window, door}},
        {"moved along the window's wall", kMove, {910, 0}, 0, {"(3640, 0) - (1820, 0)", door}},
        {"copy-moved off both walls", 33159, {455, 455}, 0, {window, door}},
        {"pasted onto the floor", 0, {455, 455}, 1, {window, door}},
        {"pasted onto the floor a second time", 0, {455, 455}, 2, {window, door}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        PlaceWindow({910, 0}, {2730, 0});
        PlaceDoor({3640, 1000}, {3640, 1780});
        ASSERT_EQ(FittingEnds(), (std::vector<std::string>{window, door}));
        BoxSelect({0, 0}, {3640, 2730});
        if (c.command != 0) {
            Start(c.command);
            Click(0, 0);
            Move(c.to.x, c.to.y);
            Click(c.to.x, c.to.y);
        } else {
            Copy();
            for (int paste = 0; paste < c.pastes; ++paste)
                PasteAt(c.to);
        }
        std::vector<std::string> expected = c.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FittingEnds(), expected);
        EXPECT_EQ(OffWalls(), std::vector<std::string>{});
        EXPECT_EQ(OffWallsOnceSavedAndRead(), std::vector<std::string>{});
        UndoAll();
    }
}

// Two 洋室 side by side and a 窓 ２枚 in an outer wall of the right one; the
// partition between them moved with the wall move (編集 → 移動 of the one
// wall) onto the window's line, past it, or back again. The outer wall is
// split where the partition meets it; the window stays on the two walls
// joined under it.
TEST_F(FittingsKeepTheirWallsTest, APartitionMovedOntoAWindowsLineLeavesTheWindowOnTheWallsJoinedUnderIt)
{
    struct Case {
        const char* name;
        double windowY;              // the outer wall it is in
        std::vector<double> movesTo; // where the partition goes, one wall move each
    } cases[] = {
        {"the window in the top wall", 2730, {4300}},
        {"the window in the bottom wall", 0, {4300}},
        {"the partition moved onto it and back", 2730, {4300, 3640}},
        {"the partition moved onto it and on past it", 0, {4300, 5460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRoom("洋室", {0, 0}, {3640, 2730});
        DrawRoom("洋室", {3640, 0}, {7280, 2730});
        ASSERT_NE(PlaceWindow({3910.0, c.windowY}, {4690.0, c.windowY}), nullptr);
        const std::vector<std::string> before = FittingEnds();
        double partition = 3640;
        for (double to : c.movesTo) {
            CWallEx* wall = WallBetween({partition, 0.0}, {partition, 2730.0});
            ASSERT_NE(wall, nullptr) << "the partition at x = " << partition;
            Select({wall});
            Start(33145);
            Move(to, 1000);
            Click(to, 1000);
            partition = to;
        }
        EXPECT_EQ(FittingEnds(), before) << "the window stays where it was";
        EXPECT_EQ(OffWalls(), std::vector<std::string>{});
        EXPECT_EQ(OffWallsOnceSavedAndRead(), std::vector<std::string>{});
        UndoAll();
    }
}

} // namespace
