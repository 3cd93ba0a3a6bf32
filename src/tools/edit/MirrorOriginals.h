#pragma once

class CArchiSet;
class CHouseEditor;

// What both mirror moves do with the originals.
namespace MirrorOriginals {

// Erases every selected element without recording it, so that the copies'
// searches no longer find it.
void Hide(CArchiSet& selection);
// Erases every selected element and records it as erased.
void RecordErased(CArchiSet& selection, CHouseEditor& history);

} // namespace MirrorOriginals
