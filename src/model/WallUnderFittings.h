#pragma once

#include "CVector2F.h"

#include <utility>
#include <vector>

class CArchiBase;
class CArchiBaseEx;
class CFittingEx;

// A room placed over a wall takes away the part of the wall inside it. A door
// or window in that wall whose middle the room does not hold stays (only one
// inside the room goes with it), so the wall under it stays too: it is never
// left hanging over the new room's floor. The pieces of the wall meet under
// the fitting where the room's edge cuts it.
namespace WallUnderFittings {

// The stretches, end to end, of the fittings standing on `wall` that `room`
// reaches over without holding their middle.
using Stretch = std::pair<CVector2F, CVector2F>;
std::vector<Stretch> HeldOver(CArchiBaseEx& house, CArchiBase& room, CArchiBase& wall);

// Cuts the wall's centre line where a held stretch ends inside the room, so
// that the run under the fitting can stay while the rest inside goes. An end
// of the wall inside the room that a held stretch's tip reaches past, by less
// than the shortest wall, is carried on to that tip.
void CutAtEnds(CArchiBase& wall, CArchiBase& room, const std::vector<Stretch>& held);

// Whether the run lies under one of the held stretches.
bool Holds(const std::vector<Stretch>& held, CArchiBase& run);

// Whether alive walls of the fitting's story in line with it, joined end to
// end, run under the whole of it. A fitting inside a placed room goes with
// the walls the room takes away, but stays where the walls the room keeps
// still run under it: those along its edge, and those under other fittings it
// reaches over, as under a door pasted over a wider window.
// Walls in `leftOut` do not count, as those a delete is about to erase.
bool StandsWhollyOnWalls(CArchiBaseEx& house, CFittingEx& fitting,
                         const std::vector<CArchiBase*>& leftOut = {});

} // namespace WallUnderFittings
