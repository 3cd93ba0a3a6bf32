#include "StoryDisplayRecord.h"

#include "CViewTransform.h"

// The transform keeps the switches under its own names: the grid is drawn while
// OutputFlag is set, and drawn on top while PictureInFront is 1.
StoryDisplayRecord StoryDisplayRecord::From(const CViewTransform& transform)
{
    StoryDisplayRecord record;
    record.storyName = transform.StoryText;
    record.viewMode = transform.Mode;
    record.gridShown = transform.OutputFlag;
    record.snapSwitch = transform.SnapSwitch;
    record.gridPriority = transform.PictureInFront;
    return record;
}

void StoryDisplayRecord::ApplyTo(CViewTransform& transform) const
{
    transform.SetStoryText(storyName);
    transform.Mode = viewMode;
    transform.OutputFlag = gridShown;
    transform.SnapSwitch = snapSwitch;
    transform.PictureInFront = gridPriority;
}
