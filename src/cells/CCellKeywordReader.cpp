/*
 * Reads cell settings from a text stream, one keyword line at a time. Each line is split into
 * tokens, the first token picks the setting, and small helpers write the values into the cell.
 * ReadCell hands vertex blocks to ReadVertices on the same stream and goes on after the block's
 * END line. Missing or unreadable numbers count as 0, and unknown lines are passed over.
 */
#include "CCellKeywordReader.h"

#include "CCell.h"
#include "CPointPtrArray.h"
#include "TextCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>

namespace {

bool startsWith(std::string_view token, std::string_view keyword)
{
    return token.size() >= keyword.size() &&
           TextCase::EqualsIgnoringCase(token.substr(0, keyword.size()), keyword);
}

// The token's leading number; 0 for a missing or empty token or one that
// does not begin with a number.
double number(const std::vector<std::string>& tokens, size_t index)
{
    if (index >= tokens.size())
        return 0.0;
    std::string_view text = tokens[index];
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text is ignored, so "12mm" gives 12; a number out of range, infinity or NaN gives
    // 0.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

// Rounded to the nearest whole number and held in [low, high].
int rounded(double value, int low, int high)
{
    // Clamped before the cast, since converting a double beyond the range of int is undefined.
    return static_cast<int>(
        std::clamp(std::floor(value + 0.5), static_cast<double>(low), static_cast<double>(high)));
}

COLORREF rgb(const std::vector<std::string>& tokens, size_t first)
{
    const int r = rounded(number(tokens, first), 0, 255);
    const int g = rounded(number(tokens, first + 1), 0, 255);
    const int b = rounded(number(tokens, first + 2), 0, 255);
    // Red sits in the lowest byte: 255 128 0 gives 0x0080FF.
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

void applyBrush(CCell& cell, const std::vector<std::string>& tokens)
{
    const bool solid = tokens.size() > 1 && startsWith(tokens[1], "SOLID");
    cell.Brush.lbStyle = solid ? BS_SOLID : BS_HOLLOW;
    cell.Brush.lbColor = rgb(tokens, 2);
    // The brush line colours the pen as well; with no numbers both turn black.
    cell.Pen.lopnColor = cell.Brush.lbColor;
}

void applyStyle(CCell& cell, const std::vector<std::string>& tokens)
{
    if (tokens.size() < 2)
        return;
    // These names must match whole, and an unknown word leaves the style as it was.
    if (TextCase::EqualsIgnoringCase(tokens[1], "SOLID"))
        cell.Pen.lopnStyle = PS_SOLID;
    else if (TextCase::EqualsIgnoringCase(tokens[1], "DASH"))
        cell.Pen.lopnStyle = PS_DASH;
    else if (TextCase::EqualsIgnoringCase(tokens[1], "DOT"))
        cell.Pen.lopnStyle = PS_DOT;
}

void applyWidth(CCell& cell, const std::vector<std::string>& tokens)
{
    const int width = rounded(number(tokens, 1), 1, 1000);
    cell.Pen.lopnWidth = {width, width};
}

bool isEnd(const std::vector<std::string>& tokens)
{
    // A prefix match, so "ENDVERTEX" closes a block as well.
    return !tokens.empty() && startsWith(tokens[0], "END");
}

} // namespace

std::vector<std::string> CCellKeywordReader::Tokens(std::string_view line)
{
    std::vector<std::string> tokens;
    std::string current;
    auto finish = [&] {
        if (!current.empty())
            tokens.push_back(std::move(current));
        current.clear();
    };
    for (char c : line) {
        // Separators in a row give no empty tokens, and text after a slash goes on as further
        // tokens.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '/')
            finish();
        else
            current.push_back(c);
    }
    finish();
    return tokens;
}

bool CCellKeywordReader::failed() const
{
    // Running out of text sets eofbit and failbit but not badbit, so the end of the text is no
    // failure.
    return m_text.bad();
}

bool CCellKeywordReader::nextLine(std::vector<std::string>& tokens)
{
    std::string line;
    if (!std::getline(m_text, line))
        return false;
    if (line.size() > kLongestLine)
        line.resize(kLongestLine);
    tokens = Tokens(line);
    return true;
}

bool CCellKeywordReader::ReadCell(CCell& cell, CPointPtrArray* points)
{
    std::vector<std::string> tokens;
    while (nextLine(tokens)) {
        if (tokens.empty())
            continue;
        if (isEnd(tokens))
            break;
        const std::string& key = tokens[0];
        if (startsWith(key, "BEGINVERTEX")) {
            // Without `points` the block is not entered: its vertex lines have no effect and its
            // END line closes the cell.
            if (points && !ReadVertices(*points))
                return false;
        } else if (startsWith(key, "BRUSH")) {
            applyBrush(cell, tokens);
        } else if (startsWith(key, "STYLE")) {
            applyStyle(cell, tokens);
        } else if (startsWith(key, "WIDTH")) {
            applyWidth(cell, tokens);
        } else if (startsWith(key, "MAX")) {
            cell.SetSizeMaxXY(number(tokens, 1), number(tokens, 2));
        } else if (startsWith(key, "MIN")) {
            cell.SetSizeMinXY(number(tokens, 1), number(tokens, 2));
        }
        // "ATTACH" lines and anything else have no effect.
    }
    return !failed();
}

bool CCellKeywordReader::ReadVertices(CPointPtrArray& points)
{
    std::vector<std::string> tokens;
    while (nextLine(tokens)) {
        if (isEnd(tokens))
            break;
        if (!tokens.empty() && startsWith(tokens[0], "VERTEX"))
            points.Add(CVector2F(number(tokens, 1), number(tokens, 2)));
    }
    return !failed();
}
