#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The room types of the installation's initial settings: the 24 room-type
// sections of the built-in initial-settings text, which the shipped room
// start-up data carries too.
struct BuiltInRoomType {
    std::string_view section;   // the type's name, the section name of the INI text
    std::string_view shownName; // "部屋名称"
    std::uint32_t roomColor;    // 0x00BBGGRR
    int textSize;               // "部屋名文字ｻｲｽﾞ", points
    int textWidth;              // mm
    int textHeight;             // mm
    std::string_view faceName;
    int boxFrame;
    int crossMark;        // "Ｘ表示切替"
    int flooringInterval; // mm, both directions
    int flooringKind;
    int nameShown;
    int tatamiCountShown;
    int closetShown;
};

std::span<const BuiltInRoomType> BuiltInRoomTypes();
