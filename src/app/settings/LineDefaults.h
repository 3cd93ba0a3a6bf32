#pragma once

#include "CVector2F.h"

// The defaults of drawn lines, polylines and dimensions.
struct LineDefaults {
    int StyleType = 0;
    int WidthType = 0;
    int StartMark = 0;
    int EndMark = 0;
    int Color = 0;
    int StoryDisplay = 0;
    int PlanDisplay = 0;
    CVector2F ArrowSize;
    CVector2F CornerRadius;
    int WallUpDown = 0;
};

// A dimension's defaults add the lengths of its head, foot and parent line.
struct DimensionDefaults : LineDefaults {
    double HeadLength = 0.0;
    double FootLength = 0.0;
    double ParentLength = 0.0;
    int Parent = 0;
};
