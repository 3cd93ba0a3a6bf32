#include "CRoomEx.h"
#include "ArchiveEncoding.h"
#include "CArchiSet.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CCellCompo.h"
#include "CCellPoly.h"
#include "CCellText.h"
#include "CDrawContext.h"
#include "CEntryGroup.h"
#include "CMemoryStream.h"
#include "CObjectEntry.h"
#include "CRoomData.h"
#include "CTypedArray.h"
#include "ElementTestSupport.h"
#include "GeometryFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::unique_ptr<CRoomEx> MakeRoom(double x0, double y0, double x1, double y1,
                                  const std::string& type = "洋室")
{
    auto room = std::make_unique<CRoomEx>();
    SetRectangle(*room, x0, y0, x1, y1);
    room->GetRoomData().Name = type;
    room->SetName(type);
    return room;
}

// The mark lines of a built room: the two-point open polygons.
std::vector<CCellPoly*> MarkLines(CCellCompo& group)
{
    std::vector<CCellPoly*> lines;
    for (int i = 0; i < group.GetChildCount(); ++i) {
        auto* poly = dynamic_cast<CCellPoly*>(group.GetChild(i));
        if (poly && !poly->Close && poly->Points.GetSize() == 2)
            lines.push_back(poly);
    }
    return lines;
}

CCellText* LabelOf(CCellCompo& group)
{
    for (int i = 0; i < group.GetChildCount(); ++i)
        if (auto* text = dynamic_cast<CCellText*>(group.GetChild(i)))
            return text;
    return nullptr;
}

std::string Store(CObject& object, int version = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream;
    {
        CArchive archive(stream, CArchive::store);
        archive.SetFileVersion(version);
        object.Serialize(archive);
        archive.Flush();
    }
    return stream.Bytes();
}

void Load(CObject& object, const std::string& bytes, int version = CArchive::kCurrentFileVersion)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    archive.SetFileVersion(version);
    object.Serialize(archive);
}

double AreaOf(const std::vector<CVector2F>& outline)
{
    double twice = 0.0;
    for (size_t i = 0; i < outline.size(); ++i)
        twice += outline[i].Cross(outline[(i + 1) % outline.size()]);
    return std::fabs(twice) / 2.0;
}

// The area a cut room keeps: its outline and the pieces it was cut into.
double AreaWithPieces(CRoomEx& room)
{
    double area = AreaOf(OutlineOf(room));
    CTypedArray pieces;
    room.BuildPiecePolygons(pieces);
    for (int i = 0; i < pieces.GetSize(); ++i)
        area += AreaOf(pieces.GetAt(i)->Values());
    return area;
}

} // namespace

// --- label and tatami counts ---------------------------------------------------------

struct LabelCase {
    double width;
    double height;
    int mode;
    int showName;
    const char* expected;
};

TEST(CRoomEx, LabelTextFollowsTheLabelMode)
{
    const LabelCase cases[] = {
        {2730, 3640, 2, 1, "和室 6.0帖"},  {2730, 3640, 3, 1, "和室 6.0帖"}, {2730, 3640, 5, 1, "和室 6帖"},
        {2730, 3640, 4, 1, "和室 6.00帖"}, {1820, 1820, 2, 1, "和室 1.0帖"}, {600, 600, 2, 1, "和室 0.2帖"},
        {6000, 4000, 2, 1, "和室 14.5帖"}, {2730, 3640, 1, 1, "和室"},       {2730, 3640, 1, 0, ""},
        {2730, 3640, 2, 0, " 6.0帖"},
    };
    for (const LabelCase& c : cases) {
        auto room = MakeRoom(0, 0, c.width, c.height, "和室");
        room->GetRoomData().AutoJyousuu = c.mode;
        room->GetRoomData().RoomNameOnOff = c.showName;
        EXPECT_EQ(room->MakeLabelText(), c.expected) << c.width << "x" << c.height << " mode " << c.mode;
    }
}

TEST(CRoomEx, TatamiCountsOfTheExamples)
{
    auto room = MakeRoom(0, 0, 2730, 3640, "和室");
    EXPECT_EQ(room->GetTatamiBySize(), 6.0);
    EXPECT_NEAR(room->GetTatamiByArea(), 5.999999999999999, 1e-12);
    EXPECT_NEAR(MakeRoom(0, 0, 600, 600)->GetTatamiByArea(), 0.2173650525298877, 1e-12);
    EXPECT_EQ(CRoomEx().GetTatamiByArea(), 0.0);
}

TEST(CRoomEx, TatamiBySizeTableBoundaries)
{
    const struct {
        double w, h, count;
    } cases[] = {{1271, 1000, 0.5}, {1272, 1000, 1},   {2203, 2000, 1},  {2204, 1271, 1.5}, {2204, 1272, 3},
                 {3117, 2204, 4.5}, {3118, 2203, 0.5}, {3118, 2204, 6},  {4023, 3118, 8},   {4024, 3117, 7.5},
                 {4928, 3118, 10},  {4929, 3117, 0.5}, {5832, 3118, 12}, {5833, 5000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeRoom(0, 0, c.w, c.h)->GetTatamiBySize(), c.count) << c.w << "x" << c.h;
}

// --- display group ------------------------------------------------------------------

TEST(CRoomEx, BuildShapeMakesPolygonFloorHandlesAndLabel)
{
    auto room = MakeRoom(1000, 2000, 3730, 5640, "和室");
    room->GetRoomData().AutoJyousuu = 2;
    room->GetRoomData().RoomColor = 0x00AABBCC;
    room->GetRoomData().LabelOffsetX = 0.25;
    CCellCompo* group = room->BuildShape();
    ASSERT_EQ(group->GetChildCount(), 4);
    auto* polygon = dynamic_cast<CCellPoly*>(group->GetChild(0));
    ASSERT_TRUE(polygon);
    EXPECT_TRUE(polygon->Fill);
    EXPECT_EQ(polygon->Brush.lbColor, 0x00AABBCCu);
    EXPECT_EQ(polygon->Pen.lopnColor, 0x00AABBCCu);
    EXPECT_EQ(*polygon->Points.GetAt(0), CVector2F(-0.5, -0.5));
    EXPECT_EQ(*polygon->Points.GetAt(2), CVector2F(0.5, 0.5));
    EXPECT_EQ(group->GetSize(), CVector2F(2730, 3640));
    EXPECT_EQ(group->GetOrigin(), CVector2F(2365, 3820));
    CCellText* label = LabelOf(*group);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text, "和室 6.0帖");
    EXPECT_EQ(label->Font.BackColor, CDrawContext::Current().m_clrPlanBack);
    EXPECT_NEAR(label->GetOrigin().x, 0.25 * 2730, 1e-9);
}

TEST(CRoomEx, NoLabelCellWithoutText)
{
    auto room = MakeRoom(0, 0, 1000, 1000);
    room->GetRoomData().RoomNameOnOff = 0;
    room->GetRoomData().AutoJyousuu = 1;
    CCellCompo* group = room->BuildShape();
    EXPECT_EQ(group->GetChildCount(), 3);
    EXPECT_EQ(LabelOf(*group), nullptr);
}

TEST(CRoomEx, ClosetRodAndStrokes)
{
    auto closet = MakeRoom(0, 0, 910, 1820, "ｸﾛｰｾﾞｯﾄ");
    closet->GetRoomData().ClosetOnOff = 1;
    std::vector<CCellPoly*> lines = MarkLines(*closet->BuildShape());
    ASSERT_EQ(lines.size(), 12u); // the rod and 11 strokes
    EXPECT_EQ(*lines[0]->Points.GetAt(0), CVector2F(0.0, -0.5));
    EXPECT_EQ(*lines[0]->Points.GetAt(1), CVector2F(0.0, 0.5));
    EXPECT_EQ(lines[0]->Pen.lopnColor, 0u);
    EXPECT_EQ(lines[5]->Visible, 1);

    closet->GetRoomData().ClosetOnOff = 0;
    EXPECT_EQ(MarkLines(*closet->BuildShape())[0]->Visible, 0);
}

TEST(CRoomEx, SquareClosetRodFollowsTheAngle)
{
    for (int angle : {0, 90, 180, 270}) {
        auto closet = MakeRoom(0, 0, 1820, 1820, "ｸﾛｰｾﾞｯﾄ");
        closet->SetAngle(angle);
        CCellPoly* rod = MarkLines(*closet->BuildShape())[0];
        const bool vertical = angle == 90 || angle == 270;
        EXPECT_EQ(*rod->Points.GetAt(1), vertical ? CVector2F(0.0, 0.5) : CVector2F(0.5, 0.0)) << angle;
    }
}

TEST(CRoomEx, MarksOnlyOnRectangles)
{
    auto lShaped = std::make_unique<CRoomEx>();
    SetOutline(*lShaped, {CVector2F(0, 0), CVector2F(2000, 0), CVector2F(2000, 1000), CVector2F(1000, 1000),
                          CVector2F(1000, 2000), CVector2F(0, 2000)});
    lShaped->GetRoomData().Name = "押入";
    lShaped->GetRoomData().RoomXOnOff = 1;
    EXPECT_TRUE(MarkLines(*lShaped->BuildShape()).empty());

    auto eightPoints = std::make_unique<CRoomEx>();
    SetOutline(*eightPoints,
               {CVector2F(0, 0), CVector2F(500, 0), CVector2F(1000, 0), CVector2F(1000, 500),
                CVector2F(1000, 1000), CVector2F(500, 1000), CVector2F(0, 1000), CVector2F(0, 500)});
    eightPoints->GetRoomData().Name = "押入";
    eightPoints->GetRoomData().RoomXOnOff = 1;
    EXPECT_EQ(MarkLines(*eightPoints->BuildShape()).size(), 2u);
}

TEST(CRoomEx, PipeSpaceShowsFrameOrCross)
{
    CDrawContext::Current().m_clrWallColor = 0x00123456;
    auto ps = MakeRoom(0, 0, 600, 600, "ＰＳ");
    std::vector<CCellPoly*> frame = MarkLines(*ps->BuildShape());
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0]->Pen.lopnColor, 0x00123456u);
    ps->GetRoomData().RoomXOnOff = 1;
    std::vector<CCellPoly*> cross = MarkLines(*ps->BuildShape());
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0]->Pen.lopnColor, 0u);
    CDrawContext::Current().m_clrWallColor = 0;
}

// --- angle, mirror, transform ----------------------------------------------------------

TEST(CRoomEx, RotationKeepsTheAngleInDegrees)
{
    auto room = MakeRoom(0, 0, 1000, 1000);
    room->Rotate(CVector2F(0, 0), M_PI / 2);
    EXPECT_EQ(room->GetAngle(), 90);
    room->Rotate(CVector2F(0, 0), M_PI / 2);
    EXPECT_EQ(room->GetAngle(), 180);
    auto other = MakeRoom(0, 0, 1000, 1000);
    other->Rotate(CVector2F(0, 0), -M_PI / 2);
    EXPECT_EQ(other->GetAngle(), 270);

    // A turn by whole degrees, given in radians, turns the angle by exactly
    // those degrees though the radians give them back a rounding short; a
    // fraction of a degree is still cut off.
    const std::pair<double, int> turns[] = {{-359, 1},  {-357, 3},  {-341, 19},
                                            {359, 359}, {30.7, 30}, {-30.7, 330}};
    for (const auto& [degrees, expected] : turns) {
        auto turned = MakeRoom(0, 0, 1000, 1000);
        turned->Rotate(CVector2F(0, 0), degrees * M_PI / 180.0);
        EXPECT_EQ(turned->GetAngle(), expected) << degrees;
    }
}

TEST(CRoomEx, MirrorTurnsTheLabelPosition)
{
    auto room = MakeRoom(0, 0, 1000, 1000);
    room->GetRoomData().SetLabelPosition(0.2, 0.3);
    room->MirrorHorizontal(CVector2F(0, 0));
    EXPECT_DOUBLE_EQ(room->GetRoomData().LabelOffsetX, 0.2);
    EXPECT_DOUBLE_EQ(room->GetRoomData().LabelOffsetY, -0.3);
    room->MirrorVertical(CVector2F(0, 0));
    EXPECT_DOUBLE_EQ(room->GetRoomData().LabelOffsetX, -0.2);
}

TEST(CRoomEx, TransformScalesAndStoresClockwise)
{
    auto room = MakeRoom(0, 0, 1000, 500);
    room->Transform(CVector2F(0, 0), CVector2F(100, 100), CVector2F(2, 2));
    std::vector<CVector2F> points = OutlineOf(*room);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], CVector2F(100, 1100));
    EXPECT_EQ(points[3], CVector2F(100, 100));
}

// --- relation tests ----------------------------------------------------------------------

TEST(CRoomEx, RelationsBetweenRooms)
{
    auto room = MakeRoom(0, 0, 4000, 4000);
    auto crossing = MakeRoom(2000, 2000, 6000, 6000);
    auto inner = MakeRoom(1000, 1000, 2000, 2000);
    auto apart = MakeRoom(5000, 5000, 6000, 6000);
    auto neighbour = MakeRoom(4000, 0, 8000, 4000);
    EXPECT_TRUE(room->CrossesElement(crossing.get()));
    EXPECT_TRUE(room->CrossesElement(inner.get()));
    EXPECT_FALSE(room->CrossesElement(apart.get()));
    EXPECT_FALSE(room->CrossesElement(nullptr));
    EXPECT_TRUE(room->ContainsElement(inner.get()));
    EXPECT_FALSE(room->ContainsElement(crossing.get()));
    EXPECT_TRUE(inner->IsInsideElement(room.get()));
    EXPECT_FALSE(room->IsInsideElement(inner.get()));
    EXPECT_TRUE(room->IsOnElement(neighbour.get()));
    EXPECT_FALSE(room->IsOnElement(inner.get()));
    room->SetErased(true);
    EXPECT_FALSE(inner->IsInsideElement(room.get()));
}

TEST(CRoomEx, RelationsWithWalls)
{
    auto room = MakeRoom(0, 0, 4000, 4000);
    TestWall across;
    SetOutline(across, {CVector2F(2000, -1000), CVector2F(2000, 5000)});
    TestWall touching;
    SetOutline(touching, {CVector2F(4005, 1000), CVector2F(6000, 1000)});
    TestWall inside;
    SetOutline(inside, {CVector2F(1000, 1000), CVector2F(3000, 1000)});
    TestWall outside;
    SetOutline(outside, {CVector2F(5000, 1000), CVector2F(6000, 1000)});
    EXPECT_TRUE(room->CrossesElement(&touching));
    EXPECT_FALSE(room->CrossesElement(&outside));
    EXPECT_TRUE(room->ContainsElement(&inside));
    EXPECT_TRUE(room->IsBoundedByWall(&inside));
    EXPECT_FALSE(room->IsBoundedByWall(&outside));
    EXPECT_FALSE(room->IsBoundedByWall(room.get()));
    // Along an edge, its middle a rounding error outside the room's box, as
    // a wall's end left off the grid by earlier steps puts it, or on the far
    // side of the box.
    for (const auto& [from, to] :
         {std::pair{CVector2F(1000.0, 0.0), CVector2F(3000.0, -2.2737e-13)},
          std::pair{CVector2F(4000.0, 1000.0), CVector2F(4000.0 + 1.82e-12, 3000.0)}}) {
        TestWall alongAnEdge;
        SetOutline(alongAnEdge, {from, to});
        EXPECT_TRUE(room->IsBoundedByWall(&alongAnEdge)) << from.x << ", " << from.y;
    }

    // A short run leaving a slanting edge for the outside is not the room's,
    // though its middle lies within the tolerance of the edge; a wall a few
    // millimetres outside along that edge, end to end, is.
    auto cornerCut = MakeRoom(0, 0, 4000, 4000);
    SetOutline(*cornerCut, {{100, 0}, {4000, 0}, {4000, 4000}, {0, 4000}, {0, 100}});
    TestWall shortRun;
    SetOutline(shortRun, {CVector2F(50, 50), CVector2F(24, 50)});
    TestWall beside;
    SetOutline(beside, {CVector2F(20.0, 72.93), CVector2F(72.93, 20.0)});
    EXPECT_FALSE(cornerCut->ContainsElement(&shortRun));
    EXPECT_TRUE(cornerCut->ContainsElement(&beside));
    // One from corner to corner a few millimetres inside an edge is too.
    auto narrowStart = MakeRoom(0, 0, 4000, 4000);
    SetOutline(*narrowStart,
               {{3640, 1365}, {3645, 1365}, {5005, 1365}, {4095, 2275}, {3645, 2275}, {3640, 2275}});
    TestWall cornerToCorner;
    SetOutline(cornerToCorner, {CVector2F(3645, 2275), CVector2F(3645, 1365)});
    EXPECT_TRUE(narrowStart->ContainsElement(&cornerToCorner));
    // A run a wall's length or a little longer leaving the edge at a
    // shallow angle, its far end too within the tolerance of the edge or of
    // the corner across, is not the room's either: it bounds the room beyond.
    struct Run {
        CVector2F from, to;
    };
    for (const Run& run : {Run{{50, 50}, {50, 38}}, Run{{50, 50}, {39.5, 50.0}},
                           Run{{40, 60}, {51.95, 36.12}}, Run{{60, 40}, {62.06, 29.7}}}) {
        TestWall leaving;
        SetOutline(leaving, {run.from, run.to});
        EXPECT_FALSE(cornerCut->ContainsElement(&leaving))
            << run.from.x << ", " << run.from.y << " - " << run.to.x << ", " << run.to.y;
    }
    // As is one leaving a corner on a slanting edge.
    auto slantingSide = MakeRoom(0, 0, 4000, 4000);
    SetOutline(*slantingSide, {{3165, 2245}, {2275, 910}, {3640, 910}, {3640, 2275}, {3185, 2275}});
    TestWall fromCorner;
    SetOutline(fromCorner, {CVector2F(3165, 2245), CVector2F(3165, 2255)});
    EXPECT_FALSE(slantingSide->ContainsElement(&fromCorner));
    // And one leaving an edge square to run a few millimetres beside the next.
    auto stepped = MakeRoom(0, 0, 4000, 4000);
    SetOutline(*stepped, {{442, 460}, {2717, 460}, {2717, -1360}, {4074, -1360}, {4074, 1365}, {442, 1365}});
    TestWall besideTheStep;
    SetOutline(besideTheStep, {CVector2F(2717, 455), CVector2F(1365, 455)});
    EXPECT_FALSE(stepped->ContainsElement(&besideTheStep));
}

// --- cutting by overlap ---------------------------------------------------------------------

TEST(CRoomEx, StripAcrossTheMiddleLeavesTwoPieces)
{
    auto room = MakeRoom(0, 0, 3000, 3000);
    auto strip = MakeRoom(-500, 1000, 3500, 2000);
    EXPECT_TRUE(room->MergeOutlineInto(strip.get()));
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    ASSERT_EQ(pieces.GetSize(), 1);
    const CPolylist2F& first = *room->GetOutline();
    const CPolylist2F& second = *pieces.GetAt(0);
    const double bottom = 3000.0 * 1000.0;
    EXPECT_NEAR(std::fabs(first.GetCount() > 2 ? room->GetArea() : 0.0), bottom, 1.0);
    EXPECT_EQ(second.GetCount(), 4);
    // The two pieces lie on either side of the strip.
    EXPECT_NE(first.minCorner.y < 1000 + 1, second.minCorner.y < 1000 + 1);
}

TEST(CRoomEx, RoomInsideTheNewRoomKeepsItsOutline)
{
    auto room = MakeRoom(1000, 1000, 2000, 2000);
    auto cover = MakeRoom(0, 0, 3000, 3000);
    const std::vector<CVector2F> before = OutlineOf(*room);
    EXPECT_TRUE(room->MergeOutlineInto(cover.get()));
    EXPECT_EQ(OutlineOf(*room), before);
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    EXPECT_TRUE(pieces.IsEmpty());
}

TEST(CRoomEx, CutWhosePiecesDoNotCloseKeepsTheRoomWhole)
{
    // A new room wholly inside would leave a hole, which no outline can hold.
    auto room = MakeRoom(0, 0, 3000, 3000);
    auto inner = MakeRoom(1000, 1000, 2000, 2000);
    const std::vector<CVector2F> before = OutlineOf(*room);
    EXPECT_FALSE(room->MergeOutlineInto(inner.get()));
    EXPECT_EQ(OutlineOf(*room), before);
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    EXPECT_TRUE(pieces.IsEmpty());
}

struct CutAwayCase {
    double below; // how far the room's bottom edge lies below the new room's
    bool cutAway;
};

class CRoomExCutAway : public ::testing::TestWithParam<CutAwayCase> {};

// A room whose bottom edge, with a corner on it, lies a hair below a new
// room's is taken for lying under the new room, as one wholly inside it is;
// one reaching out farther keeps the strip outside.
TEST_P(CRoomExCutAway, RoomAHairOutsideTheNewRoomLiesUnderIt)
{
    const double bottom = 4095.0 + GetParam().below;
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, {CVector2F(6361.77, 3753.85), CVector2F(6361.77, 3640.0), CVector2F(7271.77, 3640.0),
                       CVector2F(7271.77, 3754.31), CVector2F(7271.77, bottom), CVector2F(6475.69, bottom),
                       CVector2F(6361.77, bottom)});
    auto cutter = MakeRoom(3640, 3640, 7280, 4095);
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    EXPECT_EQ(room->IsCutAway(), GetParam().cutAway);
}

INSTANTIATE_TEST_SUITE_P(Edges, CRoomExCutAway,
                         ::testing::Values(CutAwayCase{0.31, true}, CutAwayCase{0.0, true},
                                           CutAwayCase{-100.0, true}, CutAwayCase{5.0, false}));

struct NotchCase {
    double poke; // how far the room's notch reaches past the cutting room's edge
    int pieces;  // further pieces left beside the room's first one
};

class CRoomExNotchCut : public ::testing::TestWithParam<NotchCase> {};

// A room whose notch ends a hair past a new room's edge is cut all the same:
// the hair-thin strip goes with the cut instead of keeping the room whole
// under the new one. A strip wider than the cut's tolerance stays a piece.
TEST_P(CRoomExNotchCut, NotchEndingPastTheCuttersEdge)
{
    const double top = 2000.0 + GetParam().poke;
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, {CVector2F(0.0, 0.0), CVector2F(1000.0, 0.0), CVector2F(1000.0, top),
                       CVector2F(500.0, top), CVector2F(500.0, 1500.0), CVector2F(0.0, 1500.0)});
    auto cutter = MakeRoom(-100, 1200, 2000, 2000);
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    EXPECT_NEAR(std::fabs(room->GetArea()), 1000.0 * 1200.0, 1.0);
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    EXPECT_EQ(pieces.GetSize(), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Pokes, CRoomExNotchCut,
                         ::testing::Values(NotchCase{0.5, 0}, NotchCase{0.0, 0}, NotchCase{-0.5, 0},
                                           NotchCase{5.0, 1}));

// A corner of the room a hair beside the point where the cutter's slanted
// edge leaves it is taken as that point: the room keeps no sliver along the
// cutter's edge, under the new room.
TEST(CRoomEx, CornerBesideWhereTheCutterLeavesTheRoomIsThatPoint)
{
    for (double corner : {500.5, 500.0, 499.5, 498.0}) {
        SCOPED_TRACE(corner);
        auto room = std::make_unique<CRoomEx>();
        // The outline starts inside the cutter, so the cut's first run starts
        // at the corner.
        SetOutline(*room, {CVector2F(1000.0, 1000.0), CVector2F(corner, 1000.0), CVector2F(0.0, 1000.0),
                           CVector2F(0.0, 0.0), CVector2F(1000.0, 0.0)});
        // Its left edge crosses the room's top at x 500 and its bottom at x 750.
        auto cutter = std::make_unique<CRoomEx>();
        SetOutline(*cutter, {CVector2F(875.0, -500.0), CVector2F(1500.0, -500.0), CVector2F(1500.0, 1500.0),
                             CVector2F(375.0, 1500.0)});
        EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
        EXPECT_NEAR(std::fabs(room->GetArea()), (750.0 + 500.0) / 2.0 * 1000.0, 1.0);
        CTypedArray pieces;
        room->BuildPiecePolygons(pieces);
        EXPECT_TRUE(pieces.IsEmpty());
    }
}

// A cut whose remains touch only at a corner leaves one piece for each: the
// room's outline never comes back to a corner it has passed, which a later
// cut could not take apart, and a room that already does is cut all the same.
struct PiecesCase {
    const char* name;
    std::vector<CVector2F> room;
    std::vector<CVector2F> cutter;
    double area;                    // of the piece the room keeps
    std::vector<double> pieceAreas; // of the further pieces, in order
};

void PrintTo(const PiecesCase& c, std::ostream* os)
{
    *os << c.name;
}

class CRoomExPiecesOfACut : public ::testing::TestWithParam<PiecesCase> {};

// The outline mirrored about the y axis, which turns it the other way round.
std::vector<CVector2F> Mirrored(std::vector<CVector2F> outline)
{
    for (CVector2F& point : outline)
        point.x = -point.x;
    return outline;
}

std::vector<CVector2F> Moved(std::vector<CVector2F> outline, const CVector2F& by)
{
    for (CVector2F& point : outline)
        point += by;
    return outline;
}

// A kitchen with a slanting notch, pasted over a copy of the room filling
// that notch: the room's slanting edge crosses the pasted room's bottom edge
// a third of a millimetre from its corner, where the piece the room keeps
// left of the pasted room has its corner.
const std::vector<CVector2F> kNotchFiller = {{910.0, 2730.0},  {0.0, 910.0},     {1365.0, 2730.0},
                                             {1820.0, 2730.0}, {1820.0, 3640.0}, {1365.0, 3640.0}};
const std::vector<CVector2F> kPastedKitchen = Moved({{2730.0, 5460.0},
                                                     {0.0, 5460.0},
                                                     {0.0, 2730.0},
                                                     {910.0, 2730.0},
                                                     {1365.0, 3640.0},
                                                     {1820.0, 3640.0},
                                                     {1820.0, 2730.0},
                                                     {2730.0, 2730.0}},
                                                    CVector2F(50.0, 977.082 - 2730.0));
// The triangle the room keeps left of the pasted kitchen, its corner on the
// kitchen's: (0, 910), (50, 1010), (50, 977.082).
constexpr double kNotchFillerLeft = (100.0 * 50.0 - 50.0 * 67.082) / 2.0;

// A room with a notch whose slanting edge ends 3.3 mm below a pasted room's
// bottom edge, beside the pasted room's corner: the pasted room cuts a
// triangle with sides of 2.5 and 3.3 mm off the room's corner there.
const std::vector<CVector2F> kRoomAroundASlantingNotch = {
    {6420.0, 100.0},   {6420.0, 2780.0}, {5915.0, 2780.0},  {5915.0, 2275.0}, {5005.0, 2275.0},
    {5131.25, 2780.0}, {3690.0, 2780.0}, {2830.0, 2780.0},  {2825.0, 2780.0}, {2825.0, 2775.0},
    {2780.0, 2775.0},  {2780.0, 2730.0}, {2780.0, 66.6667}, {4095.0, 1820.0}, {5460.0, 1820.0},
    {5460.0, 50.0},    {5510.0, 50.0},   {6370.0, 50.0},    {6420.0, 50.0}};
const std::vector<CVector2F> kPastedRoom = {
    {2780.0, 70.0}, {5510.0, 70.0}, {5560.0, 136.667}, {5560.0, 2800.0}, {2780.0, 2800.0}};
const double kRightOfThePastedRoom = AreaOf({{6420.0, 100.0},
                                             {6420.0, 2780.0},
                                             {5915.0, 2780.0},
                                             {5915.0, 2275.0},
                                             {5560.0, 2275.0},
                                             {5560.0, 136.667},
                                             {5510.0, 70.0},
                                             {5460.0, 70.0},
                                             {5460.0, 50.0},
                                             {5510.0, 50.0},
                                             {6370.0, 50.0},
                                             {6420.0, 50.0}});
constexpr double kCornerBelowThePastedRoom = 2.5 * (70.0 - 66.6667) / 2.0;

// What the cut leaves of the room the new room's corner lies beside.
constexpr double kBeyondTheSlantingEdge = 172814.8;
constexpr double kBelowTheBottomEdge = 1493.9;

bool ComesBackToACorner(const std::vector<CVector2F>& outline)
{
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = i + 1; j < outline.size(); ++j)
            if ((outline[i] - outline[j]).Length() < 0.1)
                return true;
    return false;
}

TEST_P(CRoomExPiecesOfACut, EachPieceIsARoomOfItsOwn)
{
    const PiecesCase& c = GetParam();
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, c.room);
    auto cutter = std::make_unique<CRoomEx>();
    SetOutline(*cutter, c.cutter);
    ASSERT_TRUE(room->MergeOutlineInto(cutter.get()));
    EXPECT_NEAR(std::fabs(room->GetArea()), c.area, 1.0);
    EXPECT_FALSE(ComesBackToACorner(OutlineOf(*room)));
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    ASSERT_EQ(pieces.GetSize(), static_cast<int>(c.pieceAreas.size()));
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CRoomEx piece;
        SetOutline(piece, pieces.GetAt(i)->Values());
        EXPECT_NEAR(std::fabs(piece.GetArea()), c.pieceAreas[i], 1.0);
        EXPECT_FALSE(ComesBackToACorner(OutlineOf(piece)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CRoomExPiecesOfACut,
    ::testing::Values(
        // A slanting edge from a corner on the room's side leaves a triangle
        // between it and the room's corner.
        PiecesCase{"SlantingEdgeFromACornerOnTheSide",
                   {{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}},
                   {{2275.0, 2275.0}, {3640.0, 2275.0}, {3185.0, 3640.0}, {2275.0, 3640.0}},
                   9316125.0,
                   {455.0 * 455.0 / 6.0}},
        // The new room's corner meets the room's slanting edge at its end.
        PiecesCase{"RectangleCornerAtTheEndOfASlantingEdge",
                   {{0.0, 0.0},
                    {3640.0, 0.0},
                    {3640.0, 455.0},
                    {1820.0, 455.0},
                    {1820.0, 910.0},
                    {1365.0, 910.0},
                    {1820.0, 1820.0},
                    {2275.0, 1820.0},
                    {3640.0, 1820.0},
                    {3640.0, 2275.0},
                    {1365.0, 2275.0},
                    {1365.0, 2730.0},
                    {0.0, 2730.0}},
                   {{455.0, 1820.0}, {1820.0, 1820.0}, {1820.0, 2275.0}, {455.0, 2275.0}},
                   4761575.0,
                   {1820.0 * 455.0}},
        // The room already touches itself at a corner from an earlier cut.
        PiecesCase{"RoomTouchingItselfAtACorner",
                   {{0.0, 910.0},
                    {0.0, 0.0},
                    {3640.0, 0.0},
                    {3640.0, 2275.0},
                    {3640.0, 2730.0},
                    {3640.0 - 455.0 / 3.0, 2730.0},
                    {3640.0, 2275.0},
                    {2275.0, 2275.0},
                    {2275.0, 910.0},
                    {1820.0, 910.0},
                    {1365.0, 910.0},
                    {910.0, 910.0}},
                   {{1365.0, 910.0},
                    {2275.0, 910.0},
                    {2275.0, 1365.0},
                    {3640.0, 1365.0},
                    {3640.0, 2275.0},
                    {1365.0, 2275.0}},
                   3933475.0,
                   {455.0 * 455.0 / 6.0}},
        // The room's corner pokes a millimetre and a half into the new room
        // across its slanting edge: the run from there goes deep inside it.
        PiecesCase{"CornerAHairAcrossASlantingEdge",
                   {{761.475, 913.77}, {3.77, 913.77}, {3.77, 4.524}},
                   {{0.0, 0.0}, {910.0, 0.0}, {910.0, 910.0}, {455.0, 910.0}},
                   206459.1,
                   {}},
        // The room's edge crosses the new room's a hair from its corner.
        PiecesCase{"CrossingAHairFromTheCuttersCorner", kNotchFiller, kPastedKitchen, kNotchFillerLeft, {}},
        PiecesCase{"CrossingAHairFromTheCuttersCornerTurned",
                   Mirrored(kNotchFiller),
                   Mirrored(kPastedKitchen),
                   kNotchFillerLeft,
                   {}},
        // The new room's edge cuts a corner of a few millimetres off the room.
        PiecesCase{"SmallCornerCutOff",
                   kRoomAroundASlantingNotch,
                   kPastedRoom,
                   kRightOfThePastedRoom,
                   {kCornerBelowThePastedRoom}},
        PiecesCase{"SmallCornerCutOffTurned",
                   Mirrored(kRoomAroundASlantingNotch),
                   Mirrored(kPastedRoom),
                   kRightOfThePastedRoom,
                   {kCornerBelowThePastedRoom}},
        // The new room's corner lies a millimetre and a half outside the
        // room's, its bottom edge as far inside the room's: the room's edge
        // between them runs across that corner inside the new room, and the
        // cut leaves the strip below the bottom edge and, apart, the triangle
        // beyond the slanting edge.
        PiecesCase{"CornerAMillimetreAndAHalfOutsideTheRoomsCorner",
                   {{2845.21, 1818.54}, {2731.46, 1970.21}, {1821.46, 3183.54}, {1821.46, 1818.54}},
                   {{1820.0, 1820.0}, {3185.0, 1820.0}, {3185.0, 3640.0}, {2275.0, 3640.0}},
                   kBelowTheBottomEdge,
                   {kBeyondTheSlantingEdge}},
        // The room's outline starts on its slanting edge two millimetres
        // inside the new room, next to where that edge leaves the new room's
        // side: the stretch inside goes whole, across that start.
        PiecesCase{"OutlineStartingOnAnEdgeJustInsideTheNewRoom",
                   {{4093.05, 1363.54},
                    {3186.46, 683.595},
                    {2881.67, 455.0},
                    {2275.0, 0.0},
                    {2731.46, 0.0},
                    {4551.46, 0.0},
                    {5005.0, 0.0},
                    {5005.0, 455.0},
                    {5005.0, 1363.54},
                    {5005.0, 1365.0},
                    {4095.0, 1365.0}},
                   {{3640.0, 0.0}, {4095.0, 0.0}, {4095.0, 4095.0}, {3640.0, 4095.0}},
                   1365.0 * 1023.75 / 2.0,
                   {910.0 * 1365.0}},
        // A room with a slanting edge ending 3 mm below the new room's bottom
        // edge, on a corner of its own side: the two crossings on the bottom
        // edge lie half a millimetre apart, and the triangle between them
        // closes across that half millimetre.
        PiecesCase{"TriangleClosingAcrossTwoCrossingsAHairApart",
                   {{2047.5, 7507.5},
                    {2047.5, 3412.5},
                    {228.0, 3412.5},
                    {228.0, 1593.0},
                    {2958.0, 1593.0},
                    {2958.0, 2275.0},
                    {2275.0, 2275.0},
                    {2275.0, 5005.0},
                    {2730.0, 5005.0},
                    {2958.0, 3637.0},
                    {2958.0, 7507.5}},
                   {{1365.0, 3640.0}, {6370.0, 3640.0}, {6370.0, 6370.0}, {1365.0, 6370.0}},
                   910.5 * 1137.5,
                   {2730.0 * 682.0 + 2047.0 * 1137.5 + 227.5 * 227.5, 0.5 * 3.0 / 2.0}},
        // The room's outline starts on its left edge, whose lower stretch runs
        // three quarters of a millimetre beside the new room's left edge (so
        // goes as the new room's) and whose upper stretch turns away along
        // the bottom: the run over the start is one run, kept whole, and the
        // strip below the new room closes. The spikes along the new room's
        // left edge, three quarters of a millimetre wide at their base, go.
        PiecesCase{"OutlineStartingWhereItsEdgeLeavesTheNewRooms",
                   {{150.0, 5510.0},
                    {150.0, 2800.0},
                    {2880.0, 2800.0},
                    {2917.5, 2850.0},
                    {2020.0, 2850.0},
                    {2020.0, 5530.0},
                    {150.0, 5530.0}},
                   {{150.75, 5510.75},
                    {150.75, 2780.75},
                    {200.75, 2743.25},
                    {200.75, 3640.75},
                    {2880.75, 3640.75},
                    {2880.75, 5510.75}},
                   AreaOf({{150.75, 5510.75},
                           {2020.0, 5510.75},
                           {2020.0, 5530.0},
                           {150.0, 5530.0}}),
                   {AreaOf({{200.75, 2800.0},
                            {2880.0, 2800.0},
                            {2917.5, 2850.0},
                            {2020.0, 2850.0},
                            {2020.0, 3640.75},
                            {200.75, 3640.75}})}},
        // The new room's slanting edge crosses the room's at under five
        // degrees: the cut goes through that crossing, and the room keeps
        // nothing above it.
        PiecesCase{"EdgesCrossingAtAFewDegrees",
                   {{455.0, -910.0},
                    {0.0, -910.0},
                    {0.0, -1365.0},
                    {4550.0, -1365.0},
                    {4550.0, -910.0},
                    {3640.0, -910.0},
                    {3640.0, 1365.0},
                    {2275.0, 1365.0},
                    {2730.0, 455.0},
                    {2730.0, -455.0},
                    {455.0, -455.0}},
                   {{3658.6, 3658.6},
                    {1383.6, 3658.6},
                    {1383.6, 2748.6},
                    {2475.6, 928.6},
                    {2748.6, 473.6},
                    {3658.6, 473.6}},
                   AreaOf({{455.0, -910.0},
                           {0.0, -910.0},
                           {0.0, -1365.0},
                           {4550.0, -1365.0},
                           {4550.0, -910.0},
                           {3640.0, -910.0},
                           {3640.0, 473.6},
                           {2748.6, 473.6},
                           {2581.2, 752.6},
                           {2730.0, 455.0},
                           {2730.0, -455.0},
                           {455.0, -455.0}}),
                   {}},
        // A corner of the new room pokes a millimetre past the room's edge,
        // between two crossings two millimetres apart on it: the sliver of the
        // room left beside that corner goes with the cut.
        PiecesCase{"CutterCornerPokingAHairPastTheRoomsEdge",
                   {{4778.18, 5991.82},
                    {4778.18, 5081.82},
                    {6598.18, 5081.82},
                    {6598.18, 5536.82},
                    {5688.18, 5536.82},
                    {5688.18, 5991.82}},
                   {{5239.22, 6895.78},
                    {2959.22, 6895.78},
                    {2959.22, 6890.78},
                    {4324.22, 6890.78},
                    {4779.22, 5980.78},
                    {3869.22, 5980.78},
                    {3869.22, 5525.78},
                    {2509.22, 5525.78},
                    {2509.22, 3255.78},
                    {5239.22, 3255.78}},
                   AreaOf({{5239.22, 5081.82},
                           {6598.18, 5081.82},
                           {6598.18, 5536.82},
                           {5688.18, 5536.82},
                           {5688.18, 5991.82},
                           {5239.22, 5991.82}}),
                   {}},
        // The room's corner lies a quarter of a millimetre beside the new
        // room's, on the line of its edge: the piece the room keeps passes
        // that corner once.
        PiecesCase{"CornerAQuarterMillimetreBesideTheNewRoomsCorner",
                   {{0.0, 1365.0}, {0.0, 910.0}, {910.27, 910.0}, {3640.27, 455.0}, {3640.27, 1365.0}},
                   {{910.0, 0.0}, {3640.0, 0.0}, {3640.0, 910.0}, {910.0, 910.0}},
                   AreaOf({{0.0, 1365.0}, {0.0, 910.0}, {3640.0, 910.0}, {3640.27, 1365.0}}),
                   {}},
        // The room's edge runs a millimetre beside the new room's corner and
        // on across the whole of it, its slanting edge leaving through the
        // new room's far side: the room keeps nothing under the new one.
        PiecesCase{"EdgeAMillimetreBesideTheNewRoomsCornerRunningAcrossIt",
                   {{456.128, 1363.87}, {456.128, -1.12774}, {1821.13, 908.872}, {1821.13, 1363.87}},
                   {{0.0, 0.0}, {910.0, 0.0}, {910.0, 910.0}, {455.0, 910.0}},
                   AreaOf({{456.128, 1363.87},
                           {456.128, 910.0},
                           {910.0, 910.0},
                           {910.0, 301.454},
                           {1821.13, 908.872},
                           {1821.13, 1363.87}}),
                   {}},
        // The room's side runs 0.6 mm beside the new room's, past its corner;
        // the new room's top edge has a corner of its own where it crosses
        // the room's side: the room keeps what lies above the new room.
        PiecesCase{"SideBesideTheNewRoomsPastACornerOnItsTopEdge",
                   {{0.615, -1750.0},
                    {12.0, -1750.0},
                    {12.0, -830.0},
                    {374.0, -830.0},
                    {374.0, 12.0},
                    {7280.0, 12.0},
                    {7280.0, 5074.0},
                    {0.615, 5074.0},
                    {0.615, 516.0},
                    {0.615, -393.0},
                    {0.615, -424.0}},
                   {{0.0, -7280.0}, {6825.0, -7280.0}, {6825.0, 0.0}, {374.0, 0.0}, {0.615, 0.0}, {0.0, 0.0},
                    {0.0, -374.0}, {0.0, -424.0}},
                   AreaOf({{0.615, 0.0}, {374.0, 0.0}, {374.0, 12.0}, {7280.0, 12.0}, {7280.0, 5074.0}, {0.615, 5074.0}}),
                   {}},
        // The room's slanting edge ends in a corner poking 0.75 mm out past
        // the new room's side, which the room's side runs beside: the room
        // keeps nothing of the part under the new room along that side.
        PiecesCase{"SlantingEdgePokingAHairPastTheNewRoomsSide",
                   {{2958.0, 2956.0},
                    {2958.0, 6143.0},
                    {2047.5, 6143.0},
                    {2047.5, 1593.0},
                    {2958.0, 1593.0},
                    {2958.0, 2275.0},
                    {2275.0, 2275.0},
                    {2275.0, 3640.0},
                    {2730.0, 3640.0}},
                   {{2046.75, 3412.75}, {2046.75, 682.75}, {2957.25, 682.75}, {2957.25, 3412.75}},
                   AreaOf({{2047.5, 3412.75},
                           {2275.0, 3412.75},
                           {2275.0, 3640.0},
                           {2730.0, 3640.0},
                           {2805.75, 3412.75},
                           {2957.25, 3412.75},
                           {2958.0, 6143.0},
                           {2047.5, 6143.0}}),
                   {}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

// The cutter has two corners half a millimetre apart, the farther one first;
// the room's corner on the nearer one stays there, so its notch edge keeps
// running along the cutter's and the cut goes through.
TEST(CRoomEx, CornerOnOneOfTwoCloseCutterCornersStaysOnIt)
{
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, {CVector2F(0.0, 0.0), CVector2F(2000.0, 0.0), CVector2F(2000.0, 3000.0),
                       CVector2F(0.0, 3000.0), CVector2F(0.0, 2000.0), CVector2F(1000.0, 2000.0),
                       CVector2F(1000.0, 1500.0), CVector2F(0.0, 1500.0)});
    auto cutter = std::make_unique<CRoomEx>();
    SetOutline(*cutter, {CVector2F(1000.0, 500.0), CVector2F(1800.0, 500.0), CVector2F(1800.0, 2000.5),
                         CVector2F(1000.0, 2000.5), CVector2F(1000.0, 2000.0), CVector2F(1000.0, 1500.0)});
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    const double area = AreaWithPieces(*room);
    EXPECT_NEAR(area, 2000.0 * 3000.0 - 1000.0 * 500.0 - 800.0 * 1500.5, 1.0);
}

// The room runs a quarter millimetre beside the cutter's bottom edge, then
// turns into the cutter at a point that is no corner of the cutter: the cut
// takes the room apart there and keeps nothing inside the cutter.
TEST(CRoomEx, RoomLeavingTheCuttersEdgeForItsInsideIsCutThere)
{
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, {CVector2F(0.0, 0.0), CVector2F(3000.0, 0.0), CVector2F(3000.0, 500.0),
                       CVector2F(1000.0, 500.25), CVector2F(1000.0, 1000.0), CVector2F(100.0, 1000.0),
                       CVector2F(100.0, 2000.0), CVector2F(0.0, 2000.0)});
    auto cutter = MakeRoom(50, 500, 3500, 2500);
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    const double area = AreaWithPieces(*room);
    EXPECT_NEAR(area, 3000.0 * 500.0 + 50.0 * 1500.0, 1.0);
}

// The room's top edge runs a few tenths of a millimetre inside the cutter's,
// the same way round: it is the cutter's edge, and the cut leaves the two
// parts on either side of the cutter, not one room running across it.
TEST(CRoomEx, EdgeAHairInsideTheCuttersEdgeGoesWithTheCut)
{
    auto room = MakeRoom(0, 0, 3000, 1000);
    auto cutter = std::make_unique<CRoomEx>();
    SetOutline(*cutter, {CVector2F(1000.0, -500.0), CVector2F(2000.0, -500.0), CVector2F(2000.0, 1000.0),
                         CVector2F(2000.0, 1000.4), CVector2F(1000.0, 1000.4), CVector2F(1000.0, 1000.0)});
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    ASSERT_EQ(pieces.GetSize(), 1);
    EXPECT_NEAR(AreaOf(OutlineOf(*room)), 1000.0 * 1000.0, 1.0);
    EXPECT_NEAR(AreaOf(pieces.GetAt(0)->Values()), 1000.0 * 1000.0, 1.0);
}

// The room's bottom edge runs a hair below or above the cutter's, which turns
// up into the room at its corner: the cut takes the room apart at that corner
// and leaves nothing of it under the cutter but a hair-thin sliver.
TEST(CRoomEx, EdgeAHairBesideTheCuttersEdgeIsCutWhereTheCutterTurnsIn)
{
    for (double below : {0.23, 0.6, 0.0, -0.23}) {
        SCOPED_TRACE(below);
        auto room = MakeRoom(0, -below, 3000, 2000);
        auto cutter = MakeRoom(1000, 0, 5000, 1000);
        EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
        const double area = AreaWithPieces(*room);
        EXPECT_NEAR(area, 3000.0 * 2000.0 - 2000.0 * 1000.0, 3000.0);
    }
}

// The cutter's top edge has a corner on its straight stretch half a
// millimetre from where the room's slanting edge crosses it: the cut takes
// the room apart at the crossing alone and leaves nothing under the cutter.
TEST(CRoomEx, StraightCutterCornerBesideACrossingLeavesNoPartUnderIt)
{
    auto room = std::make_unique<CRoomEx>();
    const std::vector<CVector2F> outline = {CVector2F(4550.0, 1820.0), CVector2F(4550.0, 2733.25),
                                            CVector2F(1820.0, 2733.25), CVector2F(2730.0, 3.25),
                                            CVector2F(4550.0, 3.25)};
    SetOutline(*room, outline);
    auto cutter = std::make_unique<CRoomEx>();
    SetOutline(*cutter, {CVector2F(0.0, 455.0), CVector2F(2275.0, 455.0), CVector2F(2275.0, 2730.0),
                         CVector2F(1821.62, 2730.0), CVector2F(0.0, 2730.0)});
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    // The slanting edge crosses the cutter's top at x 1821.0833 and its right
    // edge at y 1368.25.
    const double underCutter = (2275.0 - (1820.0 + 3.25 / 3.0)) * (2730.0 - 1368.25) / 2.0;
    const double area = AreaWithPieces(*room);
    EXPECT_NEAR(area, AreaOf(outline) - underCutter, 5.0);
}

// A room turned off the grid, its bottom edge already holding the corners
// where a new room's edges cross it, each a rounding off the edge's line. The
// new room pokes a millimetre and a half out through that edge: the run of
// the new room's outline out there and back, which leaves the room's corner
// straight out, lies outside the room and goes, so the cut takes away the part
// under the new room.
TEST(CRoomEx, RunOutFromACornerStraightAcrossTheEdgeLiesOutside)
{
    const double bottom = 0x1.ffb15008779d6p+11;
    const std::vector<CVector2F> outline = {{0x1.c25d5fef10c54p+10, 0x1.38b8a8043bcebp+12},
                                            {0x1.c25d5fef10c54p+10, 0x1.71ap+12},
                                            {0x1.509d5fef10c54p+10, 0x1.71ap+12},
                                            {0x1.509d5fef10c54p+10, 0x1.54e2a010ef3acp+10},
                                            {0x1.fd8eaff78862ap+11, 0x1.54e2a010ef3acp+10},
                                            {0x1.fd8eaff78862ap+11, 0x1.1c315008779d6p+11},
                                            {0x1.8bceaff78862ap+11, 0x1.1c315008779d6p+11},
                                            {0x1.8bceaff78862ap+11, 0x1.c6d15008779d6p+11},
                                            {0x1.fd8eaff78862ap+11, 0x1.8df15008779d6p+11},
                                            {0x1.fd8eaff78862ap+11, bottom},
                                            {2730.0, 0x1.ffb15008779d7p+11},
                                            {0x1.1c507002d289cp+11, 0x1.ffb15008779d5p+11},
                                            {0x1.c25d5fef10c54p+10, bottom}};
    auto room = std::make_unique<CRoomEx>();
    SetOutline(*room, outline);
    const std::vector<CVector2F> corners = {
        {1820.0, 2730.0}, {2730.0, 2730.0}, {2730.0, 4095.0}, {2275.0, 4095.0}};
    auto cutter = std::make_unique<CRoomEx>();
    SetOutline(*cutter, corners);
    EXPECT_TRUE(room->MergeOutlineInto(cutter.get()));
    const double crossing = 1820.0 + 455.0 * (bottom - 2730.0) / 1365.0;
    const double under = AreaOf({{1820.0, 2730.0}, {2730.0, 2730.0}, {2730.0, bottom}, {crossing, bottom}});
    const double area = AreaWithPieces(*room);
    EXPECT_NEAR(area, AreaOf(outline) - under, 5.0);
}

struct TouchingCutCase {
    const char* name;
    std::vector<CVector2F> cutter;
    bool cuts;       // false where the cut would leave a hole and the room stays whole
    int outlines;    // the room's own and its further pieces
    double areaLeft; // of all of them together
};

class CRoomExTouchingCut : public ::testing::TestWithParam<TouchingCutCase> {};

// A cut that leaves parts of the room meeting only at a corner leaves them as
// rooms of their own, none passing a corner twice; a hole touching the room's
// edge at a corner is no such part, and the room stays whole as for any hole.
TEST_P(CRoomExTouchingCut, PartsMeetingAtACornerAreRoomsOfTheirOwn)
{
    auto room = MakeRoom(0, 0, 4000, 2000);
    auto cutter = std::make_unique<CRoomEx>();
    std::vector<CVector2F> copies = GetParam().cutter;
    std::vector<CVector2F*> pointers;
    for (CVector2F& point : copies)
        pointers.push_back(&point);
    cutter->SetPointArray(&pointers);
    EXPECT_EQ(room->MergeOutlineInto(cutter.get()), GetParam().cuts);
    CTypedArray pieces;
    room->BuildPiecePolygons(pieces);
    std::vector<std::vector<CVector2F>> outlines{OutlineOf(*room)};
    for (int i = 0; i < pieces.GetSize(); ++i)
        outlines.push_back(pieces.GetAt(i)->Values());
    EXPECT_EQ(static_cast<int>(outlines.size()), GetParam().outlines);
    double area = 0.0;
    for (const std::vector<CVector2F>& outline : outlines) {
        area += AreaOf(outline);
        if (GetParam().outlines > 1)
            for (size_t i = 0; i < outline.size(); ++i)
                for (size_t j = i + 1; j < outline.size(); ++j)
                    EXPECT_GT((outline[i] - outline[j]).Length(), 0.1) << "passes a corner twice";
    }
    EXPECT_NEAR(area, GetParam().areaLeft, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CRoomExTouchingCut,
    ::testing::Values(
        // Apex on the room's bottom edge, widening out through its top.
        TouchingCutCase{"ApexOnTheEdge",
                        {CVector2F(2000, 0), CVector2F(3000, 3000), CVector2F(1000, 3000)},
                        true,
                        2,
                        4000.0 * 2000.0 - 2000.0 * 4000.0 / 3.0 / 2.0},
        // Apex on the room's bottom left corner: the room stays one piece.
        TouchingCutCase{"ApexOnTheCorner",
                        {CVector2F(0, 0), CVector2F(2000, 3000), CVector2F(-2000, 3000)},
                        true,
                        1,
                        4000.0 * 2000.0 - 2000.0 * 4000.0 / 3.0 / 2.0},
        // A cutter wholly inside, touching the edge at its apex, is a hole.
        TouchingCutCase{"HoleTouchingTheEdge",
                        {CVector2F(2000, 0), CVector2F(2500, 1000), CVector2F(1500, 1000)},
                        false,
                        1,
                        4000.0 * 2000.0}),
    [](const ::testing::TestParamInfo<TouchingCutCase>& info) { return std::string(info.param.name); });

// --- copies and records ------------------------------------------------------------------------

TEST(CRoomEx, CloneCopiesTypeAngleAndChildren)
{
    auto room = MakeRoom(0, 0, 1000, 1000, "和室");
    room->SetAngle(90);
    room->AddChild(std::make_unique<TestElement>(kTypeFloor));
    std::unique_ptr<CArchiBase> copy = room->Clone();
    auto* clone = dynamic_cast<CRoomEx*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_NE(clone->GetID(), room->GetID());
    EXPECT_EQ(clone->GetRoomTypeName(), "和室");
    EXPECT_EQ(clone->GetAngle(), 90);
    EXPECT_EQ(clone->CountAliveChildren(), 1);
    EXPECT_NE(&clone->GetRoomData(), &room->GetRoomData());
}

TEST(CRoomEx, ErasingAndStoryReachTheChildren)
{
    auto room = MakeRoom(0, 0, 1000, 1000);
    CArchiBase* floor = room->AddChild(std::make_unique<TestElement>(kTypeFloor));
    CStoryData story;
    room->SetStory(&story);
    EXPECT_EQ(floor->GetStory(), &story);
    room->SetErased(true);
    EXPECT_TRUE(floor->IsErased());
    room->PropagateToChildren();
    EXPECT_EQ(OutlineOf(*floor), OutlineOf(*room));
}

TEST(CRoomEx, RecordRoundTrip)
{
    auto room = MakeRoom(0, 0, 2730, 3640, "和室");
    room->SetAngle(90);
    room->GetRoomData().AutoJyousuu = 5;
    room->AddChild(std::make_unique<TestElement>(kTypeFloor));
    ClearClassTagSet();
    const std::string bytes = Store(*room);
    EXPECT_EQ(static_cast<int>(bytes.size()), room->GetArchiveSize());
    CRoomEx loaded;
    ClearClassTagSet();
    Load(loaded, bytes);
    EXPECT_EQ(loaded.GetID(), room->GetID());
    EXPECT_EQ(loaded.GetAngle(), 90);
    EXPECT_EQ(loaded.GetRoomTypeName(), "和室");
    EXPECT_EQ(loaded.GetRoomData().AutoJyousuu, 5);
    EXPECT_EQ(OutlineOf(loaded), OutlineOf(*room));
    EXPECT_EQ(loaded.CountAliveChildren(), 1);
}

TEST(CRoomEx, OldDrawingsCarryNoAngle)
{
    auto room = MakeRoom(0, 0, 1000, 1000);
    room->SetAngle(90);
    ClearClassTagSet();
    const std::string bytes355 = Store(*room, 355);
    CRoomEx loaded;
    ClearClassTagSet();
    Load(loaded, bytes355, 355);
    EXPECT_EQ(loaded.GetAngle(), 90);

    // Format 354 has no angle word: take it out of the bytes.
    const size_t angleAt = 4 + std::string("CRoomEx").size();
    const std::string bytes354 = Store(*room, 354);
    std::string withoutAngle = bytes354.substr(0, angleAt) + bytes354.substr(angleAt + 4);
    CRoomEx old;
    ClearClassTagSet();
    Load(old, withoutAngle, 354);
    EXPECT_EQ(old.GetAngle(), 0);
}

TEST(CRoomEx, WrongTagIsCause5)
{
    CMemoryStream stream(std::string("\x07\x00\x00\x00"
                                     "CRoomEy",
                                     11));
    CArchive archive(stream, CArchive::load);
    CRoomEx room;
    try {
        room.Serialize(archive);
        FAIL() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, 5);
    }
}

TEST(CRoomEx, HouseOfSeveralRoomsLoadsBackEqual)
{
    TestHouse house;
    CStoryData* story = house.AddStory("1F", 1);
    const struct {
        double x0, y0, x1, y1;
        const char* type;
    } rooms[] = {{0, 0, 3640, 2730, "和室"}, {3640, 0, 7280, 3640, "洋室"}, {0, 2730, 910, 3640, "ｸﾛｰｾﾞｯﾄ"}};
    for (const auto& r : rooms) {
        CRoomEx* room = house.Add(MakeRoom(r.x0, r.y0, r.x1, r.y1, r.type));
        room->SetStory(story);
    }
    ClearClassTagSet();
    const std::string bytes = Store(house);
    TestHouse loaded;
    loaded.AddStory("1F", 1);
    ClearClassTagSet();
    Load(loaded, bytes);
    ASSERT_EQ(loaded.CountAliveChildren(), 3);
    auto position = loaded.GetHeadChildPosition();
    auto original = house.GetHeadChildPosition();
    while (position) {
        auto* room = dynamic_cast<CRoomEx*>(loaded.GetNextChild(position));
        auto* before = dynamic_cast<CRoomEx*>(house.GetNextChild(original));
        ASSERT_TRUE(room && before);
        EXPECT_EQ(room->GetID(), before->GetID());
        EXPECT_EQ(room->GetRoomTypeName(), before->GetRoomTypeName());
        EXPECT_EQ(OutlineOf(*room), OutlineOf(*before));
        EXPECT_EQ(room->GetStory()->GetName(), "1F");
    }
    ClearClassTagSet();
    EXPECT_EQ(Store(loaded), bytes);
}

namespace {

class TestFixture : public CArchiBaseAccessory {
public:
    int GetType() override { return kTypeFixture; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<TestFixture>(*this); }
};

} // namespace

TEST(CRoomEx, JapaneseRoomStyleReplacesRoomDependentFixtures)
{
    TestHouse house;
    auto* tatami = house.Add(std::make_unique<TestFixture>());
    tatami->m_nPartCode = 40960;
    auto* other = house.Add(std::make_unique<TestFixture>());
    other->m_nPartCode = 40964;
    CArchiSet set;
    set.SetHouse(&house);
    set.GetGroup()->AddTail(std::make_unique<CObjectEntry>(tatami, CObjectEntry::kRelated));
    set.GetGroup()->AddTail(std::make_unique<CObjectEntry>(other, CObjectEntry::kRelated));

    auto room = MakeRoom(0, 0, 2730, 3640, "和室");
    room->GetRoomData().SheetViewOnOff = 0;
    room->ApplyRoomStyle(nullptr, &set);
    EXPECT_TRUE(tatami->IsErased());
    EXPECT_FALSE(other->IsErased());
    ASSERT_EQ(house.CountAliveChildren(), 2);
    auto position = house.GetTailChildPosition();
    auto* replacement = dynamic_cast<TestFixture*>(house.GetPrevChild(position));
    ASSERT_TRUE(replacement);
    EXPECT_EQ(replacement->m_nPartCode, 40960);
    EXPECT_EQ(replacement->m_bDisplay, 0);
}

// Outlines that only touch do not cross; a room whose edge runs from corner
// to corner of another, through its inside, still has to cut it. Here a hall
// grown by a wall move reaches into the upper half of the room beside it.
TEST(CRoomEx, ARoomWhoseEdgeRunsAcrossAnotherFromCornerToCornerCrossesIt)
{
    auto room = MakeRoom(2275, 0, 3640, 1820);
    SetOutline(*room, {CVector2F(2275, 910), CVector2F(2275, 0), CVector2F(3640, 0), CVector2F(3640, 910),
                       CVector2F(3640, 1820), CVector2F(2275, 1820)});
    auto hall = MakeRoom(910, 0, 2275, 2730, "玄関");
    SetOutline(*hall,
               {CVector2F(2275, 910), CVector2F(3640, 910), CVector2F(3640, 1820), CVector2F(2275, 1820),
                CVector2F(2275, 2730), CVector2F(910, 2730), CVector2F(910, 0), CVector2F(2275, 0)});
    EXPECT_TRUE(room->CrossesElement(hall.get()));
    EXPECT_TRUE(hall->CrossesElement(room.get()));
}
