/*
 * Holds a dimension's line style, flags, lengths, font and texts as plain state, with no controls
 * between setters and getters. Each call of SetValues replaces the earlier numbers, while texts
 * pile up in the order they were added and are read by position.
 */
#include "CDrawMeasureDlg.h"

CDrawMeasureDlg::CDrawMeasureDlg(CActProc* proc) : CActDialog(IDrawMeasureDlg::kTemplateId)
{
    SetOwnerProc(proc);
}

void CDrawMeasureDlg::SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour,
                                   int lineKind, int wallFirst)
{
    m_style.Set(lineType, widthCode, startKind, endKind, colour, lineKind, wallFirst);
}

void CDrawMeasureDlg::GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind,
                                   COLORREF& colour, int& wallFirst) const
{
    m_style.Get(lineType, widthCode, startKind, endKind, colour, wallFirst);
}

void CDrawMeasureDlg::SetFlags(int flag1, int flag2)
{
    m_style.SetFlags(flag1, flag2);
}

void CDrawMeasureDlg::GetFlags(int& flag1, int& flag2) const
{
    m_style.GetFlags(flag1, flag2);
}

void CDrawMeasureDlg::SetValues(int orientation, double headLength, double footLength, double overallOffset,
                                int overallFlag)
{
    m_nOrientation = orientation;
    m_dHeadLength = headLength;
    m_dFootLength = footLength;
    m_dOverallOffset = overallOffset;
    m_nOverallFlag = overallFlag;
}

// Leaves out the orientation that SetValues also takes; GetOrientation returns it.
void CDrawMeasureDlg::GetValues(double& headLength, double& footLength, double& overallOffset,
                                int& overallFlag) const
{
    headLength = m_dHeadLength;
    footLength = m_dFootLength;
    overallOffset = m_dOverallOffset;
    overallFlag = m_nOverallFlag;
}

std::string CDrawMeasureDlg::GetText(int index) const
{
    // With two texts, 0 and 1 are valid, and -1 or 2 yields an empty string. The negative test
    // must stay ahead of the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(m_texts.size()))
        return {};
    return m_texts[static_cast<size_t>(index)];
}
