#pragma once

class CStoryEx;

// What the edit history asks of the house beyond the element interface: its
// story list and the modified flag of the drawing that holds it. The house
// implements it next to CArchiBaseEx.
class IEditedHouse {
public:
    virtual ~IEditedHouse() = default;
    virtual CStoryEx* GetStoryList() = 0;
    // Tells the drawing that holds the house that it has changed.
    virtual void SetPlanModified(bool modified) = 0;
};
