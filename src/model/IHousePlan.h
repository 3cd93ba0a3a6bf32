#pragma once

class CDC;
class CDispData;
class CGuideData;
class CViewTransform;

// What the house asks of the plan that owns it: the display switches and
// background picture it draws with, and the drawing's modified flag.
class IHousePlan {
public:
    virtual ~IHousePlan() = default;
    virtual const CDispData& GetDisplaySwitches() const = 0;
    virtual void DrawBackgroundPicture(CDC& dc, const CViewTransform& view) = 0;
    // Set only for the length of one drawing by the image export.
    virtual bool HidesBackgroundPicture() const = 0;
    virtual bool HidesGuides() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    // The display and colour of each kind of auxiliary line; null where the
    // plan keeps none.
    virtual const CGuideData* GetGuideSettings() const { return nullptr; }
};
