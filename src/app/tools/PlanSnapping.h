#pragma once

#include "CVector2F.h"

class CPlan;
class CStoryData;

// The plan's side of point snapping and of the area panes, as a drawing view
// answers them for the tool manager.
namespace PlanSnapping {

// Assist lines snap within this distance (mm).
constexpr double kAssistTolerance = 300.0;

// The grid point of the plan's options holder nearest the point; false when
// the plan has no options holder.
bool NearestGridPoint(CPlan& plan, const CVector2F& point, CVector2F& gridPoint);
// Snaps to the assist lines the guide settings show on the story (display
// state 0: lines of that story, 1: every line), with the settings' crossing and
// on-line switches; keeps a coordinate of the grid point when one is given.
// True when the point moved.
bool SnapToAssistLines(CPlan& plan, const CStoryData* story, CVector2F& point, const CVector2F* gridPoint);
// The summed area in mm² of the alive rooms of the story; 0 without a story.
double SumRoomAreas(CPlan& plan, const CStoryData* story);

} // namespace PlanSnapping
