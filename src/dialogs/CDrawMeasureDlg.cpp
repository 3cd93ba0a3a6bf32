#include "CDrawMeasureDlg.h"

CDrawMeasureDlg::CDrawMeasureDlg(CActProc* proc) : CActDialog(IDrawMeasureDlg::kTemplateId)
{
    SetOwnerProc(proc);
}

void CDrawMeasureDlg::SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour,
                                   int lineKind, int wallFirst)
{
    m_style.lineType = lineType;
    m_style.widthCode = widthCode;
    m_style.startKind = startKind;
    m_style.endKind = endKind;
    m_style.colour = colour;
    m_style.lineKind = lineKind;
    m_style.wallFirst = wallFirst;
}

void CDrawMeasureDlg::GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind,
                                   COLORREF& colour, int& wallFirst) const
{
    lineType = m_style.lineType;
    widthCode = m_style.widthCode;
    startKind = m_style.startKind;
    endKind = m_style.endKind;
    colour = m_style.colour;
    wallFirst = m_style.wallFirst;
}

void CDrawMeasureDlg::SetFlags(int flag1, int flag2)
{
    m_style.flag1 = flag1;
    m_style.flag2 = flag2;
}

void CDrawMeasureDlg::GetFlags(int& flag1, int& flag2) const
{
    flag1 = m_style.flag1;
    flag2 = m_style.flag2;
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
    if (index < 0 || index >= static_cast<int>(m_texts.size()))
        return {};
    return m_texts[static_cast<size_t>(index)];
}
