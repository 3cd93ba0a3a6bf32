#pragma once

#include <string>
#include <vector>

// The room names a room button that stands for a group of room types offers,
// one row per room category 0-7, and the rules the room-name dialog follows.
// Kept apart from the dialog so that the rules can be checked without a window.
class RoomNameTable {
public:
    // Input modes of the room tools.
    static constexpr int kFixedSize = 1;
    static constexpr int kRectangle = 2;
    static constexpr int kPolygon = 3;

    struct Entry {
        std::string name;
        // The names to choose from under this entry; empty when the entry is itself the name.
        std::vector<std::string> subNames;
    };
    struct Row {
        bool asksName;
        std::vector<Entry> entries;
    };

    // The row of the category; null for a category the table has no row for.
    static const Row* FindRow(int category);
    // Every entry of every category in one row, for renaming a room.
    static const Row& AllNames();
    // Whether the room tool must ask for the name.
    static bool NeedsDialog(int category, int sizeButton, int inputMode);
    // Indexes of the row's entries the group list shows: in fixed-size input
    // only those with sub-names.
    static std::vector<int> VisibleEntries(const Row& row, int inputMode);
    // The name a room takes for the chosen name: balconies are named "ベランダ".
    static std::string RoomNameFor(const std::string& chosen);
};
