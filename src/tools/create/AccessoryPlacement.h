#pragma once

#include "CVector2F.h"

#include <string>
#include <vector>

class CArchiBaseAccessory;
class CFixtureEx;
class CSceneItem;
class CWallEx;
class IToolView;

// What the fitting, fixture, stove and sink tools share in placing a part of
// the catalogue: its turn, its variant, the walls it meets and its defaults.
// Angles are radians unless a name says degrees.
namespace AccessoryPlacement {

// The direction of a vector in [-π, π); 0 for a vector without length.
double DirectionOf(const CVector2F& v);
// The unit normal of a→b turned a quarter left, turned round when `toward`
// lies on the other side of the line seen from `from`. (0, 0) when a = b.
CVector2F SideNormal(const CVector2F& a, const CVector2F& b, const CVector2F& from, const CVector2F& toward);
// The direction of that normal in degrees.
double NormalDegrees(const CVector2F& a, const CVector2F& b, const CVector2F& from, const CVector2F& toward);
// The direction of a→b in degrees, turned round when `toward` lies behind `from` along it.
double AlongLineDegrees(const CVector2F& a, const CVector2F& b, const CVector2F& from,
                        const CVector2F& toward);
// The part's second code when its angle and the along-line angle agree
// (within 0.1°), else its main code.
int ChooseVariantCode(double partDegrees, double alongDegrees, int mainCode, int secondCode);
// The same with the codes of the part pressed on the palette's fittings or fixtures page.
int ChoosePaletteVariant(double partDegrees, double alongDegrees, bool fittingsPage);

// The alive walls of the story the view shows.
std::vector<CWallEx*> WallsOnStory(IToolView* view);
// How far crossing walls reach over the ends of the opening e1–e2: the most
// any wall square to it overlaps either end, probing from e1 toward e2 and on
// from e2 the same way. 0 when no such wall holds an end.
double EndClearance(IToolView* view, const CVector2F& e1, const CVector2F& e2);

// The faces of the walls along e1–e2 around its ends: the farthest reach
// from an end to a face in the normal's direction and against it, with the
// vector from that face back to the end.
struct WallFaces {
    double ahead = 0.0;
    double behind = 0.0;
    CVector2F aheadOffset;
    CVector2F behindOffset;

    // The face-to-face thickness.
    double Depth() const { return ahead + behind; }
    // From the clicked line to the middle between the two faces.
    CVector2F MiddleOffset() const { return (aheadOffset + behindOffset) * -0.5; }
};
WallFaces FindWallFaces(IToolView* view, const CVector2F& e1, const CVector2F& e2, double normalAngle);

// The part of the catalogue with that code; null when none.
const CSceneItem* FindPart(int code);
// The part's code, sizes and default placement height; false, leaving the
// accessory, when the catalogue has no such part.
bool TakePartDefaults(CArchiBaseAccessory& accessory, int code);
// The part's code and default placement height, for a placed variant.
const CSceneItem* TakeVariant(CArchiBaseAccessory& accessory, int code);
// The display name of the accessory's part, when the catalogue has it.
void TakePartName(CArchiBaseAccessory& accessory);
// The fixture colour and drawing style for a fixture and what it holds.
void SetColorAndDrawMode(CFixtureEx& fixture, int colour, int drawMode);
// The fixture colour and style of the current settings, then the fixture's drawing and name.
void FinishFixture(CFixtureEx& fixture);

// Whether an alive accessory of the same type, part, place, sizes and turn
// is already on the view's story (the same click twice would stack them).
bool IsPlacedAlready(IToolView* view, CArchiBaseAccessory& candidate);

} // namespace AccessoryPlacement
