#pragma once

#include "CVector2F.h"

class CArchive;
class CFontData;
class CStoryData;
class CViewTransform;

// What drawn lines, arcs, marks, dimensions and texts share: the pen of a
// line type and width code, where a point lies in a display group's unit
// box, when an annotation shows in a view, and the font fields of their records.

// Line types 0 to 4 are solid, dashed, dotted, dash-dot and dash-dot-dot;
// any other value draws solid.
unsigned AnnotationPenStyle(int lineType);
// Width codes 0 to 4 give 1 to 5 pixels, any other value 1 pixel.
int WidthCodePixels(int widthCode);
// Only solid lines take the width code; the other types draw 1 pixel wide.
int AnnotationPenWidth(int lineType, int widthCode);

// (p - origin) divided component-wise by size, a component being left
// undivided where the size is 0 (a flat or empty shape).
CVector2F UnitBoxPoint(const CVector2F& p, const CVector2F& origin, const CVector2F& size);

// The display switches of an annotation: shown in every view mode, shown on
// every story, and the view mode it was made in.
struct AnnotationVisibility {
    int planDisplay = 0;
    int storyDisplay = 0;
    int creationMode = 0;

    // Whether an annotation on the story shows in the view.
    bool IsShownIn(const CViewTransform& view, const CStoryData* story) const;
};

// The font fields of text and dimension records, in their record order;
// the frame colour is not part of them.
void SerializeFontFields(CArchive& archive, CFontData& font);
int FontFieldsSize(const CFontData& font);
