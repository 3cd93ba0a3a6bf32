#pragma once

class CDC;
class CGuideData;
class CViewTransform;

// What the house's drawing and DXF export ask of an element beyond the element
// interface. Each kind of element overrides the questions that concern it;
// the defaults answer for an element that has none of these properties.
class IHouseDisplay {
public:
    virtual ~IHouseDisplay() = default;

    // Walls: the wall's kind; 2 marks a wall beside a porch, veranda or balcony.
    virtual int GetWallKind() { return 0; }
    // Fixtures: 0 keeps the fixture off the plan (it is still exported).
    virtual int GetDisplayFlag() { return 1; }

    // Annotations: shown on every story.
    virtual bool IsShownOnEveryStory() { return false; }
    // Annotations: shown in every view mode.
    virtual bool IsShownInEveryMode() { return false; }
    // Annotations: the view mode the annotation was created in.
    virtual int GetCreationMode() { return 0; }
    // Annotations: drawn with the building, before the walls.
    virtual bool IsDrawnBeforeWalls() { return false; }

    // Compasses: drawn only on their own story.
    virtual bool IsStoryBound() { return false; }

    // Auxiliary-line groups: their own drawing over the plan, by the plan's
    // guide settings (every living line without them).
    virtual void DrawGuides(CDC* /*dc*/, CViewTransform* /*view*/, const CGuideData* /*planGuides*/) {}
};
