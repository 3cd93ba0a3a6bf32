/*
 * Edits an INI text in code page 932 while keeping the lines it does not touch. Parse turns each
 * line into its raw bytes plus a decoded kind, name and value; lookups use the decoded parts, and
 * Serialize writes only the raw bytes. Set therefore builds a new raw line and runs it through
 * parseLine, which keeps both forms in step. Lookups go through findSection and then findKey, so
 * where names repeat, the first match counts.
 */
#include "CIniDocument.h"

#include "Cp932.h"
#include "TextCase.h"

namespace {

std::string_view trimBlanks(std::string_view text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string_view stripQuotes(std::string_view value)
{
    // Only one matching pair is removed, and a lone quote character stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::string> toCp932(std::string_view utf8)
{
    try {
        return Cp932::FromUtf8(utf8);
    } catch (const CTextConversionError&) {
        return std::nullopt;
    }
}

// A name or value that would break the line structure of the file on reading.
bool breaksLine(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Rejects text that would read back differently: key "a=b" with value "c" would return as key "a"
// with value "b=c", and a ']' would end the section name early.
bool isWritable(std::string_view section, std::string_view key, std::string_view value)
{
    return !breaksLine(section) && !breaksLine(key) && !breaksLine(value) &&
           section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
           !trimBlanks(key).empty() && !key.starts_with('[') && !key.starts_with(';');
}

} // namespace

CIniDocument::Line CIniDocument::parseLine(std::string_view raw)
{
    Line line;
    line.raw = raw;
    std::string text;
    try {
        // Decoding comes before the search for brackets because the second byte of a two-byte
        // character in this code page can equal ']'.
        text = Cp932::ToUtf8(raw);
    } catch (const CTextConversionError&) {
        // A line that cannot be decoded keeps just its raw bytes, so it is still written back.
        return line;
    }
    std::string_view trimmed = trimBlanks(text);
    if (trimmed.starts_with('[')) {
        size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        // Without a closing bracket the rest of the line is the name.
        line.name = trimBlanks(
            trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return line;
    }
    // The first equals sign splits the line, so a value may contain more of them. Comments and
    // lines without a key keep only their raw text.
    size_t equals = trimmed.find('=');
    if (trimmed.starts_with(';') || equals == std::string_view::npos ||
        trimBlanks(trimmed.substr(0, equals)).empty())
        return line;
    line.kind = Kind::Entry;
    line.name = trimBlanks(trimmed.substr(0, equals));
    line.value = trimBlanks(trimmed.substr(equals + 1));
    return line;
}

CIniDocument CIniDocument::Parse(std::string_view cp932)
{
    CIniDocument document;
    while (!cp932.empty()) {
        size_t end = cp932.find_first_of("\r\n");
        document.m_lines.push_back(parseLine(cp932.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        // A carriage return and line feed count as one break, and either alone also ends a line. A
        // break at the very end adds no empty line.
        size_t lineEnd = cp932.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        cp932.remove_prefix(end + lineEnd);
    }
    return document;
}

std::string CIniDocument::Serialize() const
{
    std::string out;
    // Every line gets the same ending, whatever it had when parsed, and so does a last line that
    // had none.
    for (const Line& line : m_lines)
        out += line.raw + "\r\n";
    return out;
}

std::optional<CIniDocument::Range> CIniDocument::findSection(std::string_view section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Kind::Section || !TextCase::EqualsIgnoringCase(m_lines[i].name, section))
            continue;
        // The range runs from the header up to, but not including, the next header of any name, or
        // to the end of the document.
        size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != Kind::Section)
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> CIniDocument::findKey(const Range& range, std::string_view key) const
{
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (m_lines[i].kind == Kind::Entry && TextCase::EqualsIgnoringCase(m_lines[i].name, key))
            return i;
    return std::nullopt;
}

std::optional<std::string> CIniDocument::Get(std::string_view section, std::string_view key) const
{
    auto range = findSection(section);
    if (!range)
        return std::nullopt;
    auto index = findKey(*range, key);
    if (!index)
        return std::nullopt;
    // Quotes are stripped only here; the stored line keeps them.
    return std::string(stripQuotes(m_lines[*index].value));
}

bool CIniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (!isWritable(section, key, value))
        return false;
    auto range = findSection(section);
    auto index = range ? findKey(*range, key) : std::nullopt;
    // An existing key keeps the spelling of its name.
    std::string keyName = index ? m_lines[*index].name : std::string(key);
    // Both conversions happen before m_lines is changed, so text that does not fit the code page
    // leaves the document as it was.
    auto entryRaw = toCp932(keyName + "=" + std::string(value));
    if (!entryRaw)
        return false;
    if (index) {
        // The whole line is replaced, so any blanks around the old equals sign are lost.
        m_lines[*index] = parseLine(*entryRaw);
        return true;
    }
    if (!range) {
        auto headerRaw = toCp932("[" + std::string(section) + "]");
        if (!headerRaw)
            return false;
        m_lines.push_back(parseLine(*headerRaw));
        range = Range{m_lines.size() - 1, m_lines.size()};
    }
    // A new key goes after the section's last entry, ahead of trailing blank lines or comments.
    // With the header at 0, entries at 1 and 2 and a blank at 3, it lands at 3; without entries it
    // goes right below the header.
    size_t insertAt = range->header + 1;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (m_lines[i].kind == Kind::Entry)
            insertAt = i + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), parseLine(*entryRaw));
    return true;
}

bool CIniDocument::RemoveKey(std::string_view section, std::string_view key)
{
    auto range = findSection(section);
    auto index = range ? findKey(*range, key) : std::nullopt;
    if (!index)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool CIniDocument::RemoveSection(std::string_view section)
{
    auto range = findSection(section);
    if (!range)
        return false;
    // Comments and blank lines up to the next header go with the section. A later section of the
    // same name stays and is found from then on.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

std::vector<std::string> CIniDocument::SectionNames() const
{
    // In file order; a section that appears twice is listed twice.
    std::vector<std::string> names;
    for (const Line& line : m_lines)
        if (line.kind == Kind::Section)
            names.push_back(line.name);
    return names;
}

std::vector<std::string> CIniDocument::KeyNames(std::string_view section) const
{
    // Stays empty for an unknown section, which looks the same as a section without entries.
    std::vector<std::string> names;
    if (auto range = findSection(section))
        for (size_t i = range->header + 1; i < range->end; ++i)
            if (m_lines[i].kind == Kind::Entry)
                names.push_back(m_lines[i].name);
    return names;
}
