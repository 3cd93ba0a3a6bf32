/*
 * Works out where a new room's tatami layout and wet-room fixtures go, from the room's type name,
 * its bounding box, the size button and the tool's rotation. Every placement ends in PlaceFixture,
 * which either adds a fixture to the house and records it, or, in a placer built for preview, only
 * appends a mark to the caller's list. The position code is therefore shared by the rubber band
 * and the real room. Positions are fixture centres, measured inward from the box by half the wall
 * thickness where a fixture stands against a wall.
 */
#include "CRoomFixturePlacer.h"

#include "CEnvData.h"
#include "CPlotApp.h"

#include "CFixtureEx.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CLibrarySet.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "CSceneItem.h"
#include "CStoryData.h"
#include "CreateToolSupport.h"

#include <algorithm>
#include <cmath>

namespace {

// The tatami item's rows: a longer side below `longerBelow` takes the first
// row whose shorter side lies below `shorterBelow`.
struct TatamiRow {
    int longerBelow;
    int shorterBelow;
    int code;
};
constexpr int kAny = 1 << 30;
// Order matters, since the first matching row wins: limits rise, and within one longer side the
// kAny row comes last to catch what the narrower rows left. A room of 3600 by 2700 passes the rows
// up to 3118, fails {4024, 1272} and {4024, 2204}, and takes 40966 from {4024, 3118}.
constexpr TatamiRow kTatamiRows[] = {
    {1272, kAny, 40960}, {2204, 1272, 40961}, {2204, kAny, 40972}, {3118, 1272, 40962},
    {3118, 2204, 40963}, {3118, kAny, 40965}, {4024, 1272, 40971}, {4024, 2204, 40973},
    {4024, 3118, 40966}, {4024, kAny, 40968}, {5100, 2204, 40960}, {5100, 3118, 40967},
    {5100, kAny, 40969}, {6100, 3118, 40960}, {6100, kAny, 40970}, {kAny, kAny, 40960},
};

// The layout is inset this much from the room's box (mm).
constexpr double kTatamiInset = 100.0;
constexpr double kBathtubHeight = 477.0;
constexpr double kBasinHeight = 2000.0;
constexpr double kToiletHeight = 730.0;

int normalizedDegrees(int degrees)
{
    // The remainder keeps the sign of the dividend, so a negative angle needs one more turn: -90
    // becomes 270, while 450 becomes 90. The switches on rotation rely on this range.
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

double CRoomFixturePlacer::Box::Shorter() const
{
    return std::min(maxX - minX, maxY - minY);
}

CRoomFixturePlacer::CRoomFixturePlacer(CHouse& house, CHouseEditor& history, CStoryData& story,
                                       const CLibrarySet* library, const Settings& settings)
    : m_pHouse(&house), m_pHistory(&history), m_pStory(&story), m_pLibrary(library), m_settings(settings)
{
}

// The house, history, story and library pointers stay null here. The list belongs to the caller,
// must outlive the placer and is appended to, not cleared.
CRoomFixturePlacer::CRoomFixturePlacer(std::vector<Mark>& preview, const Settings& settings)
    : m_settings(settings), m_pPreview(&preview)
{
}

int CRoomFixturePlacer::TatamiLayoutCode(int longer, int shorter)
{
    for (const TatamiRow& row : kTatamiRows)
        if (longer < row.longerBelow && shorter < row.shorterBelow)
            return row.code;
    // Reached only by a side of 1 << 30 or more, as the last row takes all others.
    return 40960;
}

CRoomFixturePlacer::Box CRoomFixturePlacer::outlineBox(CRoomEx& room)
{
    Box box{0, 0, 0, 0};
    std::vector<CVector2F> points = room.GetOutline()->Values();
    // An outline without points gives a box of size zero at the origin.
    if (points.empty())
        return box;
    box = {points[0].x, points[0].x, points[0].y, points[0].y};
    for (const CVector2F& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

void CRoomFixturePlacer::LayTatami(CRoomEx& room, int rotation)
{
    // A preview placer has no story, so it lays no tatami; PlaceWetMarks differs and goes on
    // without one.
    if (!m_pStory || m_pStory->m_nNumber == 0 || room.GetRoomData().Name != "和室")
        return;
    Box box = outlineBox(room);
    double boxWidth = box.maxX - box.minX;
    double boxHeight = box.maxY - box.minY;
    // The fraction is cut off before the lookup, so a side of 3117.9 still counts as below 3118.
    int longer = static_cast<int>(std::max(boxWidth, boxHeight));
    int shorter = static_cast<int>(std::min(boxWidth, boxHeight));
    int code = TatamiLayoutCode(longer, shorter);
    // The layout's proportions come from its catalogue item: without it
    // there is nothing to stretch over the room.
    const CSceneItem* item = m_pLibrary ? m_pLibrary->FindItem(code) : nullptr;
    if (!item)
        return;

    // The inset is taken off the whole side, and the layout is centred, so 50 mm stay free at each
    // edge.
    double insetWidth = boxWidth - kTatamiInset;
    double insetHeight = boxHeight - kTatamiInset;
    bool wide = item->GetWidth() > item->GetDepth();
    // The item's longer side must run along the room's longer side. A wide item in a 2700 by 3600
    // room is turned: width 3500, depth 2600, angle 90. In a 3600 by 2700 room it gets the same
    // sizes at angle 0.
    bool turned = (wide && insetHeight > insetWidth) || (!wide && insetHeight < insetWidth);
    double width = turned ? insetHeight : insetWidth;
    double depth = turned ? insetWidth : insetHeight;
    double angle = turned ? 90.0 : 0.0;
    // Only the half turn of the tool counts, because the quarter is already settled by the room's
    // shape: rotation 270 in a turned layout gives 90 + 180 = 270.
    if (normalizedDegrees(rotation) >= 180)
        angle += 180.0;
    PlaceFixture(code, width, depth, item->GetHeight(), item->GetDefaultPlacementHeight(), box.Centre(),
                 angle, room.GetRoomData().SheetViewOnOff);
}

double CRoomFixturePlacer::tubScale(const Box& box) const
{
    // The clear shorter side as a share of two grid steps. With wall thickness 100 and pitch 910,
    // a shorter side of 1820 gives 1720 / 1820, about 0.945.
    return (box.Shorter() - m_settings.wallThickness) / (2.0 * m_settings.gridPitchX);
}

void CRoomFixturePlacer::PlaceWetMarks(CRoomEx& room, int sizeButton, int& rotation)
{
    // A preview placer has no story and is let through; story number 0 gets no marks.
    if (m_pStory && m_pStory->m_nNumber == 0)
        return;
    PlaceWetMarksInBox(room.GetRoomData().Name, outlineBox(room), sizeButton, rotation);
}

// Needs only a name and a box, so it also works before a room exists. A name outside these four
// places nothing. Only the unit bath receives the caller's rotation itself, since it changes it;
// the others get the value brought into 0 to 359.
void CRoomFixturePlacer::PlaceWetMarksInBox(const std::string& name, const Box& box, int sizeButton,
                                            int& rotation)
{
    CVector2F p = box.Centre();
    int r = normalizedDegrees(rotation);
    if (name == "浴室")
        placeBathtub(box, p, r, r + 90.0);
    else if (name == "ＵＢ")
        placeUnitBath(box, p, sizeButton, rotation);
    else if (name == "洗面所")
        placeBasin(box, p, r);
    else if (name == "トイレ")
        placeToilet(box, p, r, sizeButton);
}

// Rotation picks the wall the tub's long side lies against: 0 the smallest x, 90 the smallest y,
// 180 the largest x, 270 the largest y. Only that coordinate of p moves; the other keeps the value
// passed in. Because p is a reference, placeUnitBath goes on with the tub's centre. At thickness
// 100, pitch 910 and shorter side 1820 the depth is 774, so at rotation 0 the centre lies 387 + 50
// = 437 from the smallest x.
void CRoomFixturePlacer::placeBathtub(const Box& box, CVector2F& p, int rotation, double angle)
{
    const double e = m_settings.wallThickness / 2.0;
    const double k = tubScale(box);
    const double width = (2.0 * m_settings.gridPitchX - 100.0) * k;
    const double depth = 819.0 * k;
    switch (rotation) {
    case 90:
        p.y = box.minY + depth / 2 + e;
        break;
    case 180:
        p.x = box.maxX - depth / 2 - e;
        break;
    case 270:
        p.y = box.maxY - depth / 2 - e;
        break;
    default:
        p.x = box.minX + depth / 2 + e;
        break;
    }
    PlaceFixture(kBathtubCode, width, depth, kBathtubHeight, 0.0, p, angle, 1);
}

// The basin sits in a corner that moves round the box with the rotation. Its half sizes, 449.5 and
// 310, swap axes at each quarter because the fixture turns too. At rotation 0 and thickness 100
// the centre is 360 from the smallest x and 499.5 from the largest y.
void CRoomFixturePlacer::placeBasin(const Box& box, CVector2F p, int rotation)
{
    const double e = m_settings.wallThickness / 2.0;
    switch (rotation) {
    case 90:
        p = CVector2F(box.minX + e + 449.5, box.minY + e + 310);
        break;
    case 180:
        p = CVector2F(box.maxX - 310 - e, box.minY + e + 449.5);
        break;
    case 270:
        p = CVector2F(box.maxX - 449.5 - e, box.maxY - 310 - e);
        break;
    default:
        p = CVector2F(box.minX + e + 310, box.maxY - 449.5 - e);
        break;
    }
    PlaceFixture(kBasinCode, 899.0, 620.0, kBasinHeight, 0.0, p, rotation + 90.0, 1);
}

// The toilet is centred along one wall, half its depth of 732 in front of it. Buttons 8 and 9 take
// the narrow part, 512.4 wide, and move it 150 further in: at rotation 0 and thickness 100 the
// centre lies 416 below the largest y, or 566 for the narrow one.
void CRoomFixturePlacer::placeToilet(const Box& box, CVector2F p, int rotation, int sizeButton)
{
    const double e = m_settings.wallThickness / 2.0;
    const bool narrow = sizeButton == 8 || sizeButton == 9;
    const int code = narrow ? kNarrowToiletCode : kToiletCode;
    const double width = narrow ? 0.7 * 732.0 : 732.0;
    const double offset = narrow ? 150.0 : 0.0;
    switch (rotation) {
    case 90:
        p.x = box.minX + e + 366 + offset;
        break;
    case 180:
        p.y = box.minY + e + 366 + offset;
        break;
    case 270:
        p.x = box.maxX - 366 - e - offset;
        break;
    default:
        p.y = box.maxY - 366 - e - offset;
        break;
    }
    PlaceFixture(code, width, 732.0, kToiletHeight, 0.0, p, rotation, 1);
}

void CRoomFixturePlacer::placeUnitBath(const Box& box, CVector2F p, int sizeButton, int& rotation)
{
    const int r = normalizedDegrees(rotation);
    // The tub turns the tool's rotation a quarter; the toilet and basin follow it.
    const int turned = normalizedDegrees(r + 90);
    // Written back to the caller, so each call adds a quarter turn; repeating a placement needs
    // the starting value again.
    rotation = turned;
    const bool facingBack = isOneOf(sizeButton, {4, 5, 8, 9});
    // The tub's wall follows the old rotation and its angle the new one: from 0 it lies at the
    // smallest x with angle 90, or 270 for buttons 4, 5, 8 and 9.
    placeBathtub(box, p, r, turned + (facingBack ? 180.0 : 0.0));
    if (sizeButton >= 6 && sizeButton <= 9)
        placeUnitBathToilet(box, sizeButton, turned);
    placeUnitBathBasin(box, p, sizeButton, turned);
}

void CRoomFixturePlacer::placeUnitBathToilet(const Box& box, int sizeButton, int rotation)
{
    const double e = m_settings.wallThickness / 2.0;
    // Buttons 6 and 7 use one side wall, 8 and 9 the opposite one with a half turn. The basin
    // makes the same choice through facingBack, so both stand along the same wall.
    const bool first = sizeButton == 6 || sizeButton == 7;
    CVector2F p;
    // The toilet stands at the end away from the tub: at rotation 90 the tub is at the smallest x,
    // the toilet 366.6 (341.6 + 25) from the largest x. That distance leaves out the wall
    // thickness; the 329.4 to the side wall, half the toilet's depth, adds it.
    switch (rotation) {
    case 90:
        p = first ? CVector2F(box.maxX - 341.6 - 25, box.minY + e + 329.4)
                  : CVector2F(box.maxX - 341.6 - 25, box.maxY - 329.4 - e);
        break;
    case 180:
        p = first ? CVector2F(box.maxX - 329.4 - e, box.maxY - 341.6 - 25)
                  : CVector2F(box.minX + e + 329.4, box.maxY - 341.6 - 25);
        break;
    case 270:
        p = first ? CVector2F(box.minX + 366.6, box.maxY - 329.4 - e)
                  : CVector2F(box.minX + 366.6, box.minY + e + 329.4);
        break;
    default:
        p = first ? CVector2F(box.minX + e + 329.4, box.minY + 366.6)
                  : CVector2F(box.maxX - 329.4 - e, box.minY + 366.6);
        break;
    }
    double angle = rotation - 90.0 + (first ? 180.0 : 0.0);
    PlaceFixture(kToiletCode, 512.4, 658.8, kToiletHeight, 0.0, p, angle, 1);
}

void CRoomFixturePlacer::placeUnitBathBasin(const Box& box, CVector2F p, int sizeButton, int rotation)
{
    const double e = m_settings.wallThickness / 2.0;
    const double c = 186.0;
    const double tubDepth = 819.0 * tubScale(box);
    // The reach runs from the inner face of the tub's wall to the basin's centre. For buttons 2 to
    // 5 it is the tub's depth plus half the basin's width, so the basin starts where the tub ends:
    // 774 + 269.7 = 1043.7. Buttons 6 to 9 use a smaller addition, which brings the basin nearer
    // the toilet-free end. The tub's depth here must follow the same formula as in placeBathtub.
    double reach = 539.4;
    if (sizeButton >= 2 && sizeButton <= 5)
        reach = tubDepth + 269.7;
    else if (sizeButton == 6 || sizeButton == 8)
        reach = tubDepth + 67.425;
    else if (sizeButton == 7 || sizeButton == 9)
        reach = tubDepth + 89.9;
    const bool facingBack = isOneOf(sizeButton, {4, 5, 8, 9});
    // For any other button p stays as passed in, at the centre placeBathtub gave the tub.
    if (sizeButton >= 2 && sizeButton <= 9) {
        switch (rotation) {
        case 90:
            p = facingBack ? CVector2F(box.minX + e + reach, box.maxY - c - e)
                           : CVector2F(box.minX + e + reach, box.minY + e + c);
            break;
        case 180:
            p = facingBack ? CVector2F(box.minX + e + c, box.minY + e + reach)
                           : CVector2F(box.maxX - c - e, box.minY + e + reach);
            break;
        case 270:
            p = facingBack ? CVector2F(box.maxX - reach - e, box.minY + e + c)
                           : CVector2F(box.maxX - reach - e, box.maxY - c - e);
            break;
        default:
            p = facingBack ? CVector2F(box.maxX - c - e, box.maxY - reach - e)
                           : CVector2F(box.minX + e + c, box.maxY - reach - e);
            break;
        }
    }
    double angle = rotation + 90.0 + (facingBack ? 180.0 : 0.0);
    PlaceFixture(kBasinCode, 539.4, 372.0, kBasinHeight, 0.0, p, angle, 1);
}

void CRoomFixturePlacer::PlaceFixture(int code, double width, double depth, double height, double elevation,
                                      const CVector2F& position, double angle, int display)
{
    if (m_pPreview) {
        // The values must follow the order of Mark's fields; swapped doubles would still compile.
        // Height, elevation and display are not part of a mark.
        m_pPreview->push_back({code, width, depth, position, angle});
        return;
    }
    auto created = std::make_unique<CFixtureEx>();
    created->m_nPartCode = code;
    created->m_dWidth = width;
    created->m_dDepth = depth;
    created->m_dHeight = height;
    created->m_dElevation = elevation;
    created->SetSinglePoint(&position);
    created->SetAngle(angle);
    created->m_nColor = m_settings.fixtureColour;
    created->m_nDrawStyle = m_settings.fixtureDrawStyle;
    created->BuildShape();
    // The house takes over the fixture and leaves `created` empty, so the steps after this use the
    // returned pointer.
    auto* fixture = static_cast<CFixtureEx*>(m_pHouse->AddChild(std::move(created)));
    fixture->SetStory(m_pStory);
    fixture->AfterUpdate();
    fixture->m_bDisplay = display;
    if (const CSceneItem* item = m_pLibrary ? m_pLibrary->FindItem(code) : nullptr)
        fixture->SetName(item->GetDisplayName());
    m_pHistory->Record(fixture, CObjectEntry::kCreated);
}

CRoomFixturePlacer::Settings CRoomFixturePlacer::CurrentSettings(double gridPitchX)
{
    Settings settings;
    // Without an application object the defaults of Settings remain, including wall thickness 100;
    // the grid pitch comes from the caller in either case.
    if (CPlotApp* app = GetPlotApp()) {
        const CEnvData& env = app->GetEnvData();
        settings.fixtureColour = env.HouseFixColor;
        settings.fixtureDrawStyle = env.HouseFixDraw;
        settings.wallThickness = env.WallThickLeft + env.WallThickRight;
    }
    settings.gridPitchX = gridPitchX;
    return settings;
}
