#pragma once

#include <string>

class CPlan;
class IToolView;

// What writing a drawing's plan image came to.
enum class DrawingImageResult {
    Written,
    Empty, // the shown story holds nothing: no image
    Failed,
};

// Writes the plan image of what the view shows (its story's drawing with half
// a grid step around it) under basePath + "." + the configured extension, with
// the configured image settings and no dialog. view null: the plan as a
// drawing window first shows it. The one road of the linked save, the
// hand-over command and the batch image conversion.
DrawingImageResult SaveDrawingImage(CPlan& plan, IToolView* view, const std::string& basePath);

// Lets every save of a linked drawing write its plan image through
// SaveDrawingImage (the document's first view, or none); a failed image is
// told to the user.
void InstallLinkedPlanImageWriter();
