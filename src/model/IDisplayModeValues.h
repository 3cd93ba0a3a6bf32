#pragma once

// The two display values of texts, lines, dimensions and marks: such an
// element belongs to every view mode when the first is not 0, else to the mode
// the second names. They implement it.
class IDisplayModeValues {
public:
    virtual ~IDisplayModeValues() = default;
    virtual int GetDisplayValue1() = 0;
    virtual int GetDisplayValue2() = 0;
};
