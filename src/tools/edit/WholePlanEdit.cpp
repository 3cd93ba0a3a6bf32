/*
 * Rebuilds the house by cloning each element, reshaping the clone and marking the original erased,
 * all recorded between BeginStep and EndStep so that one undo covers it.
 */
#include "WholePlanEdit.h"

#include "CArchiBase.h"
#include "CHouse.h"
#include "CHouseEditor.h"

#include <vector>

namespace WholePlanEdit {

bool ReplaceAll(CHouse& house, CHouseEditor& history, const char* caption,
                const std::function<bool(CArchiBase&)>& keeps,
                const std::function<void(CArchiBase&)>& reshape)
{
    if (!history.BeginStep(caption))
        return false;
    // The copies join the same child list: walk a snapshot of what was there.
    std::vector<CArchiBase*> elements;
    for (auto& child : *house.GetChildList())
        if (child && !child->IsErased())
            elements.push_back(child.get());
    for (CArchiBase* element : elements) {
        if (element->IsErased() || element->GetType() == kTypeSketch || keeps(*element))
            continue;
        std::unique_ptr<CArchiBase> copy = element->Clone();
        // An element that yields no clone stays alive and unrecorded.
        if (!copy)
            continue;
        reshape(*copy);
        copy->BuildShape();
        copy->AfterUpdate();
        // The house takes ownership here, so the history needs the pointer AddChild returns.
        CArchiBase* placed = house.AddChild(std::move(copy));
        history.Record(placed, CObjectEntry::kCreated);
        // The original is only flagged, not removed, and can still be recorded.
        element->SetErased(true);
        history.Record(element, CObjectEntry::kErased);
    }
    return history.EndStep();
}

} // namespace WholePlanEdit
