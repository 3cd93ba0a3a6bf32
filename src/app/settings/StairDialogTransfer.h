#pragma once

class IStairSetupDlg;
struct StairPolyDefaults;

// The stair settings into the stair settings dialog, and the dialog's values
// back into settings: the settings command and the dialog's own default
// buttons move the same values.
void LoadStairDialog(IStairSetupDlg& dialog, const StairPolyDefaults& settings);
void ReadStairDialog(const IStairSetupDlg& dialog, StairPolyDefaults& settings);
