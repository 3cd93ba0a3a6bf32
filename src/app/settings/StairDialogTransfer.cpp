/*
 * Moves stair settings between StairPolyDefaults and the dialog by plain assignment, with no range
 * checks; both functions cover every field of the struct, so a new field needs a line in each.
 */
#include "StairDialogTransfer.h"

#include "IStairSetupDlg.h"
#include "StairPolyDefaults.h"

void LoadStairDialog(IStairSetupDlg& dialog, const StairPolyDefaults& settings)
{
    dialog.m_dWidth = settings.Width;
    dialog.m_nArrowShown = settings.Arrow;
    // The two sides name things differently: Up and Down travel as the start and end winder, and
    // StepValue as the text offset. ReadStairDialog reverses the same pairs.
    dialog.m_nStartWinder = settings.Up;
    dialog.m_nEndWinder = settings.Down;
    dialog.m_nStartText = settings.UpText;
    dialog.m_nEndText = settings.DownText;
    dialog.SetUpText(settings.UpTextString);
    dialog.SetDownText(settings.DownTextString);
    dialog.m_dTextOffset = settings.StepValue;
    dialog.SetFont(settings.Font);
    dialog.m_nFill = settings.Fill;
    dialog.m_nFillColor = settings.FillColor;
    dialog.m_nArrowEnd = settings.ArrowPosition;
}

void ReadStairDialog(const IStairSetupDlg& dialog, StairPolyDefaults& settings)
{
    // Every field is overwritten, so nothing of the earlier settings survives the call.
    settings.Width = dialog.m_dWidth;
    settings.Arrow = dialog.m_nArrowShown;
    settings.Up = dialog.m_nStartWinder;
    settings.Down = dialog.m_nEndWinder;
    settings.UpText = dialog.m_nStartText;
    settings.DownText = dialog.m_nEndText;
    settings.UpTextString = dialog.GetUpText();
    settings.DownTextString = dialog.GetDownText();
    settings.StepValue = dialog.m_dTextOffset;
    settings.Font = dialog.GetFont();
    settings.Fill = dialog.m_nFill;
    settings.FillColor = dialog.m_nFillColor;
    settings.ArrowPosition = dialog.m_nArrowEnd;
}
