#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class CCell;
class CPointPtrArray;

// Reads the keyword form of a single cell: lines whose first token names a
// setting ("BRUSH SOLID 255 0 0", "STYLE DASH", "WIDTH 2", "MAX x y",
// "MIN x y", "ATTACH ..."), a block of "VERTEX x y" lines between
// "BEGINVERTEX" and an "END" line, and an "END" line that closes the cell.
// Keywords match without regard to case and as prefixes of the first token.
class CCellKeywordReader {
public:
    // Longer lines are cut.
    static constexpr size_t kLongestLine = 511;

    explicit CCellKeywordReader(std::istream& text) : m_text(text) {}

    // Reads setting lines into the cell up to an "END" line or the end of the
    // text; "BEGINVERTEX" blocks go to `points` when it is given. False when
    // reading the text fails.
    bool ReadCell(CCell& cell, CPointPtrArray* points);
    // Appends a point for every "VERTEX x y" line up to an "END" line.
    bool ReadVertices(CPointPtrArray& points);

    // The tokens of a line: separated by blanks, tabs, line feeds and commas,
    // and ended by a slash.
    static std::vector<std::string> Tokens(std::string_view line);

private:
    // False at the end of the text or when reading fails.
    bool nextLine(std::vector<std::string>& tokens);
    bool failed() const;

    std::istream& m_text;
};
