#include "DrawingExtents.h"

#include "CArchiBase.h"
#include "CHouse.h"
#include "CPlan.h"
#include "CStoryData.h"
#include "CViewTransform.h"
#include "EditToolSupport.h"
#include "IToolView.h"

#include <algorithm>

namespace {

constexpr double kFar = 10000000.0;
// Texts and room labels take their size on the device: they are measured at
// this one scale (pixels per millimetre), so that a drawing's box is the same
// whatever a window's zoom, and with no window at all (batch conversion).
constexpr double kMeasuringScale = 0.1;

bool isOutsideDrawing(int type)
{
    return (type >= kTypeOleItem && type <= 3) || type == kTypeAssistLine || type == kTypeAssistFlock;
}

// Rooms, fittings and texts answer with their drawing (a room's name label
// included); a drawing not built yet falls back to the outline.
void elementBox(CArchiBase& element, CViewTransform& transform, CVector2F& minimum, CVector2F& maximum)
{
    element.GetExtents(minimum, maximum);
    int type = element.GetType();
    if (type != kTypeRoom && type != kTypeFitting && type != kTypeText)
        return;
    CVector2F shapeMinimum(kFar, kFar), shapeMaximum(-kFar, -kFar);
    element.GetShapeExtents(shapeMinimum, shapeMaximum, &transform, CVector2F(0.0, 0.0), 0);
    if (shapeMinimum.x <= shapeMaximum.x && shapeMinimum.y <= shapeMaximum.y) {
        minimum = shapeMinimum;
        maximum = shapeMaximum;
    }
}

} // namespace

bool GetDrawingExtents(IToolView* view, CVector2F& minimum, CVector2F& maximum, bool halfGridMargin)
{
    CPlan* plan = view ? view->GetPlan() : nullptr;
    if (!plan)
        return false;
    CViewTransform transform(view->GetTransform());
    transform.Scale = kMeasuringScale;
    transform.SetOrigin(CVector2F(0.0, 0.0));
    const CStoryData* story = transform.Story;
    CVector2F low(kFar, kFar), high(-kFar, -kFar);
    bool found = false;
    for (auto& child : *plan->GetHouse().GetChildList()) {
        CArchiBase* element = child.get();
        if (!element || isOutsideDrawing(element->GetType()) || element->IsErased())
            continue;
        CStoryData* own = element->GetStory();
        if (!own || !story || own->m_nNumber != story->m_nNumber)
            continue;
        CVector2F a, b;
        elementBox(*element, transform, a, b);
        if (!found) {
            low = a;
            high = b;
            found = true;
            continue;
        }
        low = CVector2F(std::min(low.x, a.x), std::min(low.y, a.y));
        high = CVector2F(std::max(high.x, b.x), std::max(high.y, b.y));
    }
    CVector2F margin = EditTools::GridPitch(*plan);
    if (halfGridMargin)
        margin = margin / 2.0;
    minimum = low - margin;
    maximum = high + margin;
    return found && (maximum - minimum).Length() >= 0.1;
}
