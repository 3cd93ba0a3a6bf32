#pragma once

#include <vector>

class CArchiBase;
class CFittingEx;
class CHouse;
class CHouseEditor;
class CStoryData;
class CWallEx;

// A step that erases walls (a room drawn over them cuts them and drops the
// parts inside it) can leave a door or window of those walls standing in the
// air. Such a fitting goes in the same step, as the wall move does with the
// fittings it leaves on no wall; an undo brings it back with its wall.
namespace FittingsLeftOnNoWall {

// Erases and records every alive fitting of `story` that stood on walls with
// those the open step of `history` erased, and stands on no alive wall now
// (StandsOnWalls).
void EraseThem(CHouse& house, CHouseEditor& history, CStoryData& story);

// The alive walls of the story that the house's index finds near the element.
std::vector<CWallEx*> AliveWallsNear(CHouse& house, CStoryData& story, CArchiBase& element);

// Whether the fitting lies on one of the walls, or on walls of them joined end
// to end under the whole of it.
bool StandsOnWalls(CFittingEx& fitting, const std::vector<CWallEx*>& walls);

// Whether walls of `story` in line with the fitting run under the whole of it,
// from one end to the other.
bool StandsWhollyOnWalls(CHouse& house, CStoryData& story, CFittingEx& fitting);
// Whether walls of these in line with the fitting, joined end to end, run
// under the whole of it.
bool StandsWhollyOn(CFittingEx& fitting, const std::vector<CWallEx*>& walls);

// Whether walls of `story` in line with the fitting run under a stretch of it
// longer than a wall end's slack: it stands on walls, wholly or partly.
bool StandsOnSomeWall(CHouse& house, CStoryData& story, CFittingEx& fitting);

} // namespace FittingsLeftOnNoWall
