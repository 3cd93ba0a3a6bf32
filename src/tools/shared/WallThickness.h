#pragma once

#include "CVector2F.h"

#include <optional>

class CArchiBase;
class CArchiSet;
class CHouse;
class CHouseEditor;
class CPlan;
class CStoryData;
class CWallEx;

// Changing the thickness of walls inside the plan's open undo step. A wall
// is never changed in place: a copy with the new halves replaces it, its
// ends are joined again with the walls of its kind that meet them, the doors
// and windows standing in it are refitted to its faces and the fixtures its
// body now reaches into are pushed out. The thickness commands and the
// application of initial settings share these.

// Replaces the wall by a copy with half thickness 1 `half1` (left of start to
// end) and half thickness 2 `half2`. keepExtensions: both end extensions
// become half2 and the neighbours stay as they are. Answers the copy, which
// is in the house; the wall needs to be on a story.
CWallEx* ChangeWallThickness(CPlan& plan, CWallEx& wall, int half1, int half2, bool keepExtensions);

// The same end handling for a copy the caller has already put into the house
// and recorded; a neighbour that the work set holds (being changed too) is
// adjusted in place rather than replaced. `oldThickest` is the larger half
// thickness of the wall the copy replaces. Answers the copy.
CWallEx* ReJoinWall(CArchiSet& workSet, CPlan& plan, CWallEx& copy, int half1, int half2, bool keepExtensions,
                    int oldThickest);

// Where the wall's end (its start or its end) is probed for the wall it
// reaches into: a millimetre inside the end of its reach. Nothing for an end
// that does not reach.
std::optional<CVector2F> EndTip(CWallEx& wall, bool atStart);

// Whether the wall's end (its start or its end) reaches past its joint into
// no other wall of the story; an end that does not reach never does.
bool EndReachesIntoNoWall(CHouse& house, CStoryData& story, CWallEx& wall, bool atStart);

// How far the wall's end (its start or its end) reaches into the wall it
// meets: that wall's half 1 for a start, half 2 for an end. Nothing for a wall
// in line, which the end reaches along: the thickness says nothing of how
// far, and a short wall would leave it reaching past its far end.
std::optional<int> JoinedReach(CWallEx& wall, CWallEx& met, bool atStart);

// How far the wall's end (its start or its end) may reach, at most `reach`:
// as far as its tip stays in the other walls of the story, up to their far
// face; not past its joint when no wall holds it there.
int ReachHeld(CHouse& house, CStoryData& story, CWallEx& wall, bool atStart, int reach);

// Whether the point lies in the wall's body: between its faces, and along it
// as far as its ends reach, with half a millimetre to spare so that a face
// counts.
bool WallBodyHolds(CWallEx& wall, const CVector2F& point);

// The wall when the set holds it as a wall; null otherwise.
CWallEx* FindInWallSet(CArchiSet& set, CArchiBase* wall);

// Every fitting of the set gets the wall's face-to-face size at its ends and
// is centred between the faces (replaced by such a copy).
void RefitFittings(CHouse& house, CHouseEditor& history, CArchiSet& related, CWallEx& wall);

// Every fixture of the wall's story whose footprint reaches into the wall's
// body is replaced by a copy moved out to its own side by the overlap; tatami
// mats stay.
void PushFixturesOut(CHouse& house, CHouseEditor& history, CArchiSet& related, CWallEx& wall);
