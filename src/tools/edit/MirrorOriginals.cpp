/*
 * Both functions walk the selection and flag its non-null elements as erased; only RecordErased
 * also enters them in the history.
 */
#include "MirrorOriginals.h"

#include "CArchiBase.h"
#include "CArchiSet.h"
#include "CHouseEditor.h"

namespace MirrorOriginals {

void Hide(CArchiSet& selection)
{
    for (auto position = selection.GetHeadPosition(); position;)
        if (CArchiBase* element = selection.GetNext(position))
            element->SetErased(true);
}

void RecordErased(CArchiSet& selection, CHouseEditor& history)
{
    for (auto position = selection.GetHeadPosition(); position;)
        if (CArchiBase* element = selection.GetNext(position)) {
            // Set here as well, so the element is already erased when recorded, whether or not
            // Hide ran before.
            element->SetErased(true);
            history.Record(element, CObjectEntry::kErased);
        }
}

} // namespace MirrorOriginals
