/*
 * Splits Windows-style filter text into entries and derives Qt name filters and default extensions
 * from them; a separate helper cuts a path down to its title. Parse supplies the entries, of which
 * ToNameFilter takes one and SetDefExtFromFilter the whole list with an index. No state is kept
 * here, so the caller holds the title and the default extension between calls.
 */
#include "FileDialogFilter.h"

namespace FileDialogFilter {

std::vector<Entry> Parse(std::string_view filter)
{
    std::vector<Entry> entries;
    while (!filter.empty()) {
        const size_t descriptionEnd = filter.find('|');
        // An empty description is the closing "||"; text without a further separator has no
        // pattern and ends the list too.
        if (descriptionEnd == 0 || descriptionEnd == std::string_view::npos)
            break;
        std::string_view description = filter.substr(0, descriptionEnd);
        filter.remove_prefix(descriptionEnd + 1);
        const size_t patternEnd = filter.find('|');
        std::string_view pattern = filter.substr(0, patternEnd);
        filter.remove_prefix(patternEnd == std::string_view::npos ? filter.size() : patternEnd + 1);
        if (pattern.empty())
            break;
        entries.push_back({std::string(description), std::string(pattern)});
    }
    return entries;
}

std::string ToNameFilter(const Entry& entry)
{
    std::string patterns = entry.pattern;
    for (char& c : patterns)
        if (c == ';')
            c = ' ';
    // For "*.a;*.b" the suffix is "(*.a *.b)"; a description that already ends with exactly this
    // text is returned as it is.
    const std::string suffix = "(" + patterns + ")";
    const std::string& description = entry.description;
    if (description.size() >= suffix.size() &&
        description.compare(description.size() - suffix.size(), suffix.size(), suffix) == 0)
        return description;
    return description + " " + suffix;
}

bool SetDefExtFromFilter(const std::vector<Entry>& filters, int k, std::string& title, std::string& defExt)
{
    if (k < 0 || static_cast<size_t>(k) >= filters.size())
        return false;
    std::string_view pattern = filters[static_cast<size_t>(k)].pattern;
    // Only the first of several patterns counts: "*.a;*.b" gives the extension "a".
    pattern = pattern.substr(0, pattern.find(';'));
    const size_t dot = pattern.find('.');
    if (dot == std::string_view::npos || dot + 1 >= pattern.size() || pattern[dot + 1] == '*') {
        defExt.clear();
        return true;
    }
    defExt = std::string(pattern.substr(dot + 1));
    // The title must arrive without an extension: "plan" becomes "plan.ZCG", and a second call
    // would append once more.
    title += pattern.substr(dot);
    return true;
}

std::string TitleOf(std::string_view fileName)
{
    const size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    const size_t dot = fileName.rfind('.');
    // A dot in first place starts no extension, so ".plan" stays whole, while "a.b.ZCG" becomes
    // "a.b".
    if (dot != std::string_view::npos && dot > 0)
        fileName = fileName.substr(0, dot);
    return std::string(fileName);
}

} // namespace FileDialogFilter
