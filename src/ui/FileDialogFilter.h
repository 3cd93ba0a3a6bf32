#pragma once

#include <string>
#include <string_view>
#include <vector>

// The filter text of the file dialogs, written the Windows way: pairs of a
// description and a pattern separated by "|", ended by "||"
// ("非圧縮形式 (*.ZCG)|*.ZCG|すべてのﾌｧｲﾙ (*.*)|*.*||").
namespace FileDialogFilter {

struct Entry {
    std::string description;
    std::string pattern; // "*.ZCG"; several patterns are separated by ";"
};

// The pairs up to the empty entry; a description without a pattern is dropped.
std::vector<Entry> Parse(std::string_view filter);

// The filter as a Qt name filter: the description with the patterns in
// parentheses at its end (added unless the description already ends so).
std::string ToNameFilter(const Entry& entry);

// Follows a change of the file type to filter k (counted from 0). With a
// pattern naming an extension ("*.ZCG") the default extension becomes "ZCG"
// and ".ZCG" is appended to title; with "*.*" or no extension the default
// extension becomes empty and title stays. A k past the last filter changes
// nothing. Returns true when it made a change.
bool SetDefExtFromFilter(const std::vector<Entry>& filters, int k, std::string& title, std::string& defExt);

// The file name without its folder and its extension.
std::string TitleOf(std::string_view fileName);

} // namespace FileDialogFilter
