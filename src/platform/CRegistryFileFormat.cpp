/*
 * Turns a tree of registry nodes into line-based text and back. Write walks the keys below the
 * root depth first, giving each a header with its full path and then its values. Read takes the
 * text line by line, and each header chooses the key that the value lines after it fill. The two
 * directions mirror each other, so a change to quoting, key encoding or a value format has to be
 * made on both sides. Parsing helpers return an empty result on damage, which Read counts as a
 * skipped line.
 */
#include "CRegistryFileFormat.h"

#include "CRegistryNode.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kFirstLine = "Kalvento3 registry 1";
constexpr char kHexDigits[] = "0123456789abcdef";

std::optional<int> hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<uint8_t> hexByte(std::string_view text)
{
    // Callers pass the result of substr, which is shorter than two characters at the end of the
    // text, so a cut-off escape fails here.
    if (text.size() != 2)
        return std::nullopt;
    auto high = hexValue(text[0]);
    auto low = hexValue(text[1]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<uint8_t>(*high * 16 + *low);
}

void appendHexByte(std::string& out, uint8_t byte)
{
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

bool isControl(unsigned char c)
{
    // Takes an unsigned char because UTF-8 bytes from 0x80 up would be negative in a signed char
    // and pass for control bytes.
    return c < 0x20 || c == 0x7F;
}

// --- key names in headers ---

std::string encodeKeyName(std::string_view name)
{
    std::string out;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        // These characters would break or split a header line: the name a\b becomes a%5cb. The %
        // must be encoded as well, or decodeKeyName would take it for the start of an escape.
        if (isControl(byte) || c == '%' || c == '[' || c == ']' || c == '\\') {
            out += '%';
            appendHexByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> decodeKeyName(std::string_view encoded)
{
    std::string out;
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        auto byte = hexByte(encoded.substr(i + 1, 2));
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
        i += 2;
    }
    // An empty name comes from a doubled, leading or trailing backslash in a header path, and
    // makes the header invalid.
    if (out.empty())
        return std::nullopt;
    return out;
}

// --- quoted names and texts ---

// Characters written as a backslash and a letter; other control bytes as \xHH.
constexpr std::pair<char, char> kEscapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

char escapeFor(char c)
{
    for (auto [plain, escape] : kEscapes)
        if (c == plain)
            return escape;
    // 0 can mean "no escape" because NUL is not in the table; quote writes that byte as \x00.
    return 0;
}

char unescape(char escape)
{
    for (auto [plain, letter] : kEscapes)
        if (escape == letter)
            return plain;
    return 0;
}

std::string quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (char escape = escapeFor(c)) {
            out += '\\';
            out += escape;
        } else if (isControl(static_cast<unsigned char>(c))) {
            // Escaping line breaks and other control bytes keeps each value on one line, which
            // Read needs because it splits at line feeds before it looks at quotes.
            out += "\\x";
            appendHexByte(out, static_cast<uint8_t>(c));
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Reads a quoted text at the start of line; on success line is left after it.
std::optional<std::string> unquote(std::string_view& line)
{
    if (line.empty() || line[0] != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is incomplete.
        if (++i >= line.size())
            return std::nullopt;
        if (char plain = unescape(line[i])) {
            out += plain;
            continue;
        }
        auto byte = line[i] == 'x' ? hexByte(line.substr(i + 1, 2)) : std::nullopt;
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
        // i stands on the x; this moves it to the second hex digit, and the loop's own step goes
        // past that.
        i += 2;
    }
    // The line ended without a closing quote.
    return std::nullopt;
}

// --- values ---

std::string formatValue(const CRegistryValue& value)
{
    switch (value.GetType()) {
    case CRegistryValue::Type::Integer: {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(value.AsInteger()));
        return text;
    }
    case CRegistryValue::Type::String:
        return quote(value.AsString());
    case CRegistryValue::Type::Binary: {
        std::string out = "hex:";
        for (size_t i = 0; i < value.AsBinary().size(); ++i) {
            if (i > 0)
                out += ',';
            appendHexByte(out, value.AsBinary()[i]);
        }
        return out;
    }
    }
    return {};
}

std::optional<CRegistryValue> parseDword(std::string_view digits)
{
    // At most eight digits, so the value fits in 32 bits. "1f" gives 1 * 16 + 15 = 31.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        auto digit = hexValue(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(*digit);
    }
    return CRegistryValue::Integer(value);
}

std::optional<CRegistryValue> parseHex(std::string_view list)
{
    // An empty list is valid and gives a value of no bytes. "01,0a" gives two bytes, while "01,"
    // and "010a" are rejected.
    std::vector<uint8_t> bytes;
    while (!list.empty()) {
        auto byte = hexByte(list.substr(0, 2));
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
        list.remove_prefix(2);
        if (!list.empty()) {
            if (list[0] != ',' || list.size() == 1)
                return std::nullopt;
            list.remove_prefix(1);
        }
    }
    return CRegistryValue::Binary(std::move(bytes));
}

std::optional<CRegistryValue> parseValueData(std::string_view data)
{
    if (data.starts_with("dword:"))
        return parseDword(data.substr(6));
    if (data.starts_with("hex:"))
        return parseHex(data.substr(4));
    // unquote moves data past the closing quote, so whatever is left after it makes the value
    // invalid.
    auto text = unquote(data);
    if (!text || !data.empty())
        return std::nullopt;
    return CRegistryValue::String(std::move(*text));
}

// --- lines ---

void writeKey(const CRegistryNode& key, const std::string& path, std::string& out)
{
    // path is already encoded and must not be encoded again. Values have to be written before the
    // subkeys, because a value line belongs to the nearest header above it.
    out += "\n[" + path + "]\n";
    for (const auto& [name, value] : key.Values())
        out += (name.empty() ? std::string("@") : quote(name)) + '=' + formatValue(value) + '\n';
    for (const auto& subKey : key.SubKeys())
        writeKey(*subKey, path + '\\' + encodeKeyName(subKey->Name()), out);
}

CRegistryNode* readHeader(std::string_view line, CRegistryNode& root)
{
    std::string_view path = line.substr(1, line.size() - 2);
    std::vector<std::string> names;
    size_t start = 0;
    // With <=, the part after a trailing backslash is still examined: "A\" gives "A" and then an
    // empty name, which fails. For "A\B" the parts start at 0 and 2, and the loop ends at 4.
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        auto name = decodeKeyName(path.substr(start, end - start));
        if (!name)
            return nullptr;
        names.push_back(std::move(*name));
        start = end + 1;
    }
    // Keys are made only after all names have decoded, so a damaged header leaves no partial path
    // in the tree. Missing parents are created on the way, and a repeated header leads to the same
    // key.
    CRegistryNode* key = &root;
    for (const std::string& name : names)
        key = &key->SubKey(name);
    return key;
}

bool readValue(std::string_view line, CRegistryNode& key)
{
    std::string name;
    // Only the @ is removed, so both branches leave line at the equals sign. The @ stands for the
    // empty name; a value really named @ is written in quotes.
    if (line.starts_with("@=")) {
        line.remove_prefix(1);
    } else {
        auto quoted = unquote(line);
        if (!quoted)
            return false;
        name = std::move(*quoted);
    }
    if (line.empty() || line[0] != '=')
        return false;
    auto value = parseValueData(line.substr(1));
    if (!value)
        return false;
    // When a name occurs twice under a key, the later line wins.
    key.SetValue(name, std::move(*value));
    return true;
}

} // namespace

std::string CRegistryFileFormat::Write(const CRegistryNode& root)
{
    std::string out(kFirstLine);
    out += '\n';
    // The root gets no header; its direct subkeys begin the paths.
    for (const auto& key : root.SubKeys())
        writeKey(*key, encodeKeyName(key->Name()), out);
    return out;
}

size_t CRegistryFileFormat::Read(std::string_view text, CRegistryNode& root)
{
    size_t skipped = 0;
    CRegistryNode* key = nullptr;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Accepts CR LF line ends. A carriage return inside a value is written as \r, so this
        // cannot cut one off.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The first line is passed over wherever it stands and is not required.
        if (line.empty() || line == kFirstLine)
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            // A damaged header sets key to null, so the values below it are skipped and counted
            // instead of landing in the previous key.
            key = readHeader(line, root);
            skipped += key ? 0 : 1;
        } else if (!key || !readValue(line, *key)) {
            ++skipped;
        }
    }
    return skipped;
}
