/*
 * Turns stored style codes into pen values, maps points into a unit box, decides visibility, and
 * stores or measures font fields. None of the functions keeps state. SerializeFontFields and
 * FontFieldsSize describe the same sequence of fields and have to be changed together.
 */
#include "AnnotationStyle.h"

#include "ArchiveEncoding.h"
#include "CFontData.h"
#include "CViewTransform.h"
#include "DeviceConstants.h"
#include "RecordFields.h"

unsigned AnnotationPenStyle(int lineType)
{
    switch (lineType) {
    case 1:
        return PS_DASH;
    case 2:
        return PS_DOT;
    case 3:
        return PS_DASHDOT;
    case 4:
        return PS_DASHDOTDOT;
    default:
        return PS_SOLID;
    }
}

int WidthCodePixels(int widthCode)
{
    return widthCode >= 0 && widthCode <= 4 ? widthCode + 1 : 1;
}

int AnnotationPenWidth(int lineType, int widthCode)
{
    // Simple GDI pens show dash patterns only at a width of 1; wider ones draw solid.
    return lineType == 0 ? WidthCodePixels(widthCode) : 1;
}

CVector2F UnitBoxPoint(const CVector2F& p, const CVector2F& origin, const CVector2F& size)
{
    // With p (30, 50), origin (10, 20) and size (40, 0) the result is (0.5, 30).
    CVector2F q(p.x - origin.x, p.y - origin.y);
    if (size.x != 0.0)
        q.x /= size.x;
    if (size.y != 0.0)
        q.y /= size.y;
    return q;
}

bool AnnotationVisibility::IsShownIn(const CViewTransform& view, const CStoryData* story) const
{
    // Each non-zero switch lifts one restriction, and both tests must pass. Stories are compared
    // by address.
    const bool onShownStory = storyDisplay != 0 || story == view.Story;
    const bool inShownMode = planDisplay != 0 || creationMode == view.Mode;
    return onShownStory && inShownMode;
}

void SerializeFontFields(CArchive& archive, CFontData& font)
{
    SerializeLongField(archive, font.Bold);
    SerializeLongField(archive, font.Italic);
    SerializeLongField(archive, font.Reverse);
    SerializeLongField(archive, font.BoxFrame);
    SerializeStringField(archive, font.FaceName);
    SerializeLongField(archive, font.TextColor);
    SerializeLongField(archive, font.BackColor);
    SerializeDoubleField(archive, font.TextHeight);
    SerializeDoubleField(archive, font.TextWidth);
    SerializeDoubleField(archive, font.Rotate);
    SerializeLongField(archive, font.RotateOn);
}

int FontFieldsSize(const CFontData& font)
{
    int size = 0;
    // The four flags from Bold to BoxFrame; after the face name come two colours, three doubles
    // and RotateOn.
    for (int i = 0; i < 4; ++i)
        AddLongSize(size);
    AddStringSize(size, font.FaceName);
    AddLongSize(size);
    AddLongSize(size);
    for (int i = 0; i < 3; ++i)
        AddDoubleSize(size);
    return AddLongSize(size);
}
