#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The content of one INI (private profile) file, with the Windows rules:
// section and key names compare without regard to case, the first of two equal
// sections or keys counts, blanks around names and values do not count, and a
// value wholly in quotes loses them. The file is CP932 with CR LF line ends;
// names and values here are UTF-8. Lines that are not touched are written back
// byte for byte, so comments, unknown keys and even lines that are not valid
// CP932 survive a change.
class CIniDocument {
public:
    static CIniDocument Parse(std::string_view cp932);
    std::string Serialize() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Sets a key, adding the section at the end and the key after the last key
    // of its section when missing. False (and no change) when a name or the
    // value has no CP932 form, or would not read back as written (a line break
    // anywhere, "=" in the key, "]" in the section name).
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    // Removes the section's header and every line up to the next section.
    bool RemoveSection(std::string_view section);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string raw; // the line as it is in the file, without its line end
        Kind kind = Kind::Other;
        std::string name;  // section or key name, UTF-8, trimmed
        std::string value; // entry value, UTF-8, trimmed
    };
    struct Range {
        size_t header; // index of the section line
        size_t end;    // one past the section's last line
    };

    static Line parseLine(std::string_view raw);
    std::optional<Range> findSection(std::string_view section) const;
    std::optional<size_t> findKey(const Range& range, std::string_view key) const;

    std::vector<Line> m_lines;
};
