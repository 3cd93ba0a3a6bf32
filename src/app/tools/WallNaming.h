#pragma once

#include <string>

class CArchiBase;
class CArchiSet;

// Readable names of walls for the property list, built from the rooms the
// wall bounds, the compass side it lies on and the way it faces.

// The name of a wall, its rooms searched in the set.
std::string GetWallName(CArchiBase* wall, CArchiSet& candidates);
// The name of a wall that bounds exactly one room.
std::string GetWallSideName(CArchiBase* room, CArchiBase* wall);
// Direction index 0..8 of the way the wall faces out of the room; -1 when the
// room lies on both sides of it, -2 when on neither.
int GetWallDirection(CArchiBase* room, CArchiBase* wall);
std::string GetWallKindName(CArchiBase* wall);
// The index of the compass name of an angle in radians (0 east, counter-clockwise).
int GetDirectionIndex(double angle);
