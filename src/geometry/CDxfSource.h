#pragma once

#include "CPoint.h"

class CDxfWriter;

// What the DXF writer needs of the view being exported. The view installs
// an implementation that hands over the plan's drawing size and lets the
// house write the shown story's entities with the view's transform.
class CDxfSource {
public:
    virtual ~CDxfSource() = default;

    // The plan's drawing size in millimetres (width, height).
    virtual CPoint GetPlanExtent() const = 0;
    // Writes the entities of the shown story through the writer.
    virtual void WriteEntities(CDxfWriter& writer) const = 0;
};
