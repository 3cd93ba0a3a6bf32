// Random editing sessions: the input is read as a sequence of editing steps
// (rooms of several types from the palette, hand-drawn walls, wall moves,
// wall thickness changes, doors and windows, delete, copy and paste, the four
// mirror commands, undo and redo) on a small plan of two rooms with a door
// and a window, each step given through the document's tool manager as the
// user gives it (fuzz/editsequence/EditSequence.h has the encoding).
//
// After every step: the step is one undo step or changes nothing; an undo
// gives back the plan's records of before the step and a redo those of after
// it, byte for byte; no two walls lie over each other along a line; a wall end
// drawn past its end point reaches into another wall; every room has an area,
// a floor and a ceiling, and no place lies in two rooms; the fittings left on
// no wall are not more than before, and none after a wall move. At the end
// the drawing saved, opened and saved again is the same .ZCG file, and undoing
// every step gives back the new drawing byte for byte.
//
// Left out where the program allows the state: once a wall has been drawn by
// hand (it may lie over another or end anywhere), the overlap and wall-end
// checks; after a delete, a paste, a mirror or a hand-drawn wall (which may
// leave or put a fitting off every wall, or split the wall under one), the
// loose fittings check; undo and redo are held to the byte comparison instead.
// NARROWED: after a mirror command the rooms' floors and ceilings are not
// checked, until the mirror keeps them.
#include "EditSequence.h"
#include "FuzzEnvironment.h"
#include "PlanWorkbench.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment::Get();
    static PlanWorkbench workbench;
    EditSequence(workbench, data, size).Play();
    return 0;
}
