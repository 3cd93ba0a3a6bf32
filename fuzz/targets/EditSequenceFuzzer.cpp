// Random editing sessions: the input is read as a sequence of editing steps
// (rooms of every type from the palette, by rectangle or polygon, hand-drawn
// and oblique walls, wall moves, thickness changes and cut-outs, doors,
// windows, fixtures, stairs and texts, delete, copy and paste, move, the four mirror
// commands, turning the whole plan, room type changes, undo and redo) on a
// small plan of two rooms with a door and a window, each step given through
// the document's tool manager as the user gives it
// (fuzz/editsequence/EditSequence.h has the encoding).
//
// After every step: the step is one undo step or changes nothing; an undo
// gives back the plan's records of before the step and a redo those of after
// it, byte for byte; and the step adds none of these faults: two walls lying
// over each other along a line, a wall end drawn past its end point into no
// wall, a room without area, floor or ceiling, a floor or ceiling off its
// room's outline, two rooms sharing an area (outlines intersected exactly), a
// fitting on no wall or only partly on walls, a fitting that stood wholly on
// walls erased while walls still run under it, a wall that reading the
// drawing would drop (shorter than 10 mm, or with the ends of another), two
// walls crossing on a room's edge. At the end the drawing saved,
// opened and saved again is the same .ZCG file and reads back as the plan
// saved, and undoing every step gives back the new drawing byte for byte.
// After a text: the text typed is on the story where the click placed it, as
// one undo step, which undo takes back and redo gives again byte for byte.
//
// Held back until the faults they find are mended (run with
// KV_EDIT_SEQUENCE_ALL_CHECKS=1; EditSequence::heldBackChecks names the
// faults): every room edge runs along walls after a room, a polygon room, a
// hand-drawn or oblique wall, a paste, a mirror, a move or a wall move; no rooms overlapping after a paste,
// a move or a polygon room; no fitting left partly on no wall by a polygon
// room; no wall reading would drop after a wall move.
//
// Left out where the program allows the state (EditSequence::checkPlan): a
// hand-drawn wall may end anywhere and leave a fitting of a wall it cuts on
// no wall; a delete leaves the ends of the walls that met a deleted one and
// opens the rooms along a deleted wall, as a cut-out does along its stretch,
// whose pieces keep the reach of their ends; a pasted, moved or mirrored wall
// keeps the reach of its ends as copied; a delete, paste or mirror may take a
// fitting it holds off its walls, and a delete or cut-out leaves a fitting
// outside its pick area or stretch partly on the wall it takes; a fitting
// that stood on no wall may be left partly on one by a step that brings a
// wall under a part of it, and one already reaching a little past the end of
// its wall may be left reaching further, by less than the shortest wall, by a
// room that takes the tip of that wall; a room drawn, pasted or mirrored
// wholly inside a larger one leaves both; a move, paste or mirror builds no
// wall along a room it carries, which stays open where it was open or closed
// only by a neighbour's wall a few millimetres off, nor where a room it takes
// away was open to one left, and a step that takes walls and leaves none in
// their places opens with them the stretches they closed from beside, as a
// 5 mm edge between a corner and its neighbour's; the room tool leaves no wall
// between an entrance and a corridor, a corridor and stairs or corridor, a bay
// window and the room beside it, nor around a porch or plot, and a rename
// keeps the walls as they were, open where the room was open to a neighbour.
#include "EditSequence.h"
#include "FuzzEnvironment.h"
#include "PlanWorkbench.h"

#include <cstdlib>
#include <unistd.h>

namespace {

PlanWorkbench* workbench = nullptr;

// Every sequence saves its drawing twice, and a save waits until the file is
// on the disk: in a folder held in memory, where the system has one, it
// waits for nothing.
void keepTheWorkbenchInMemory()
{
    const char* const inMemory = "/dev/shm";
    if (::access(inMemory, W_OK | X_OK) == 0)
        setenv("TMPDIR", inMemory, 1);
}

} // namespace

// Starting the application takes seconds: once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::Get();
    keepTheWorkbenchInMemory();
    static PlanWorkbench started;
    workbench = &started;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EditSequence(*workbench, data, size).Play();
    return 0;
}
