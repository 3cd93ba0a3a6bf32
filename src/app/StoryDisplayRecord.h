#pragma once

#include <cstdint>
#include <string>

// The part of a view's drawing state that the view and the main frame exchange
// whole: the story shown and the display switches.
struct StoryDisplayRecord {
    std::string storyName;
    int viewMode = 0;
    std::uint8_t gridShown = 1;
    std::uint8_t snapSwitch = 1;
    // 1: the grid is drawn again over the elements.
    std::uint8_t gridPriority = 0;
};
