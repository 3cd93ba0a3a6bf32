/*
 * Maps Windows-style paths to real ones by walking them component by component and looking up each
 * name in its folder, and matches names against wildcards. Resolve carries the spelling found so
 * far into the next lookup. Exists combines both halves: it resolves the folder part and lists
 * what matches the last component. File system calls use error codes, so an unreadable folder
 * mostly shows up as an empty result.
 */
#include "WindowsPath.h"

#include "MbcsText.h"
#include "TextCase.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> components;
    size_t start = 0;
    // Runs one past the end so that the end closes the last component like a separator. Empty
    // components are dropped: "a\\/b\" gives "a" and "b".
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i]))
            continue;
        if (i > start)
            components.emplace_back(path.substr(start, i - start));
        start = i + 1;
    }
    return components;
}

bool hasDriveLetter(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The entry of folder whose name equals component without regard to case; an
// exact match wins over other spellings.
std::string findOnDisk(const fs::path& folder, const std::string& component)
{
    std::error_code error;
    if (fs::exists(folder / component, error))
        return component;
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // Directory order is unspecified; taking the smallest of several matching spellings makes
        // the choice repeatable.
        if (TextCase::EqualsIgnoringCase(name, component) && (found.empty() || name < found))
            found = name;
    }
    return found;
}

// Matches from the given positions; "*" backtracks to the last star only, which
// keeps the work linear in practice and bounded by name × pattern.
bool matchFrom(std::string_view name, std::string_view pattern)
{
    size_t n = 0, p = 0, starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            // Skips a whole UTF-8 character, so one "?" matches one Japanese character of three
            // bytes.
            n += MbcsText::CharLength(name, n, TextEncoding::Utf8);
        } else if (p < pattern.size() &&
                   TextCase::ToLowerAscii(pattern[p]) == TextCase::ToLowerAscii(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            // Lets the last star take one more byte and retries the pattern after it. For "aab"
            // and "*ab", "b" fails against the second "a"; the star then takes the first "a" and
            // "ab" matches.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

namespace WindowsPath {

fs::path Resolve(std::string_view path, const fs::path& base)
{
    fs::path resolved;
    if (hasDriveLetter(path)) {
        resolved = "/";
        // What follows the drive is taken from the root even without a separator, so "C:plan.zcg"
        // becomes a file in "/".
        path.remove_prefix(2);
    } else if (!path.empty() && isSeparator(path[0])) {
        resolved = "/";
    } else {
        std::error_code error;
        resolved = base.empty() ? fs::current_path(error) : base;
    }
    // Once a component is missing this stays false, because the name is then left empty without a
    // lookup; nothing below a missing folder can exist.
    bool onDisk = true;
    for (const std::string& component : splitComponents(path)) {
        if (component == "." || component == "..") {
            resolved /= component;
            continue;
        }
        std::string name = onDisk ? findOnDisk(resolved, component) : std::string();
        onDisk = !name.empty();
        resolved /= onDisk ? name : component;
    }
    return resolved;
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Needs its own case because the matcher would demand a dot, and a name like "README" has
    // none.
    if (pattern == "*.*")
        return true;
    return matchFrom(name, pattern);
}

bool HasWildcard(std::string_view path)
{
    return path.find_first_of("*?") != std::string_view::npos;
}

std::vector<std::string> ListMatching(const fs::path& folder, std::string_view pattern)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (MatchesPattern(name, pattern))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(std::string_view path, const fs::path& base)
{
    std::error_code error;
    if (path.empty())
        return false;
    if (!HasWildcard(path))
        return fs::exists(Resolve(path, base), error);
    size_t cut = path.find_last_of("\\/");
    // The folder keeps its trailing separator, so "\*.ini" yields "\" and is searched in the root
    // rather than in base.
    std::string_view folder = cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1);
    std::string_view pattern = cut == std::string_view::npos ? path : path.substr(cut + 1);
    fs::path resolvedFolder =
        folder.empty() ? (base.empty() ? fs::current_path(error) : base) : Resolve(folder, base);
    return !ListMatching(resolvedFolder, pattern).empty();
}

} // namespace WindowsPath
