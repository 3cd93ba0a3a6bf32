#pragma once

class CHouse;
class CHouseEditor;
class CStoryData;

// A step that erases walls (a room drawn over them drops the parts inside it,
// and the walls between rooms that open onto each other go) can leave the
// end of a wall that reached into one of them standing out into nothing.
// Such an end is drawn back in the same step: to the face of the wall its end
// point still lies in, or to the end point itself.
namespace WallEndsLeftReaching {

// Draws back every end of an alive wall of `story` that reaches into no alive
// wall now and either reached into a wall the open step of `history` erased
// or belongs to a wall the step made. A wall the step made is changed in
// place, any other one through a recorded copy.
void DrawThemBack(CHouse& house, CHouseEditor& history, CStoryData& story);

} // namespace WallEndsLeftReaching
