#pragma once

#include <cstdint>
#include <string>

class CViewTransform;

// The part of a view's transform that the view and the main frame exchange
// whole: the shown story's name and the display switches.
struct StoryDisplayRecord {
    std::string storyName;
    int viewMode = 0;
    std::uint8_t gridShown = 1;
    std::uint8_t snapSwitch = 1;
    std::uint8_t gridPriority = 0; // 1: the grid is drawn again over the elements

    static StoryDisplayRecord From(const CViewTransform& transform);
    void ApplyTo(CViewTransform& transform) const;
};
