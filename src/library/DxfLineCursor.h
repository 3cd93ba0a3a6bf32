#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Walks the lines of a DXF text, one group code line and one value line at a time.
class DxfLineCursor {
public:
    explicit DxfLineCursor(std::string_view text);

    // The next line without its line end; nothing at the end of the text.
    std::optional<std::string_view> Next();
    // Gives the line just read back, to be read again.
    void StepBack();
    // Moves past the first line that equals `line`; false when there is none.
    bool SkipPast(std::string_view line);

    // The group code a line begins with: a decimal integer of at most three
    // characters after optional blanks. Nothing when the line does not begin with one.
    static std::optional<int> GroupCode(std::string_view line);

private:
    std::vector<std::string_view> m_lines;
    size_t m_next = 0;
};
