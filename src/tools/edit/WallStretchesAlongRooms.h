#pragma once

#include <memory>
#include <vector>

class CArchiBase;
class CArchiBaseEx;

// What a copy takes besides the selection so that its rooms are pasted closed.
namespace WallStretchesAlongRooms {

// Copies of the stretches along the selected rooms' edges of the walls left
// out of the selection: a wall running past a room's corner, or one a band
// left out, closes the room where it stands, and its copy closes the pasted
// room there too. A wall a few millimetres beside an edge is a neighbour's,
// not the room's: none is taken from it. A selection without walls takes
// none.
std::vector<std::unique_ptr<CArchiBase>> CopiesFor(CArchiBaseEx& house,
                                                   const std::vector<CArchiBase*>& selected);

} // namespace WallStretchesAlongRooms
