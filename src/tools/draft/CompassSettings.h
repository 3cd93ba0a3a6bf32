#pragma once

class CActProc;
class CArchiCompass;
class IToolView;

// Runs the compass dialog for the tool over the compass, which starts with
// the current settings' design and colours. After OK the compass, the plan's
// north, the settings and every compass of the plan take the dialog's values
// (outside any undo step, as a setting of the plan); true then.
bool RunCompassSettings(IToolView* view, CActProc& proc, CArchiCompass& compass);
