/*
 * Splits, composes, completes and shortens path text, touching the disk only to read the current
 * folder and to test whether a file exists. The helpers lean on findChar, which walks whole
 * characters from the front in the caller's encoding. SplitPath and SplitPathToBuffers both rest
 * on splitPath, which first asks GetFullPath for the full form unless the text is a bare name.
 * MakePath runs the other way, building drive, folder and extension with one helper each and using
 * SplitPath to clean the name. No state is kept, but results for relative paths depend on the
 * process's current folder.
 */
#include "PathFunctions.h"

#include "TextFunctions.h"
#include "WindowsPath.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t npos = std::string_view::npos;

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Position of the first (or last) character at or after from that is one of
// the single bytes in set, stepping by whole characters.
size_t findChar(std::string_view text, std::string_view set, TextEncoding encoding, size_t from = 0,
                bool last = false)
{
    // The scan runs forward even for the last match, because a trail byte of a double-byte
    // character cannot be told from a single byte when walking backwards. from must lie on a
    // character start; at or past the end, npos comes back.
    size_t found = npos;
    for (size_t pos = from; pos < text.size(); pos += MbcsText::CharLength(text, pos, encoding)) {
        if (set.find(text[pos]) == npos)
            continue;
        found = pos;
        if (!last)
            break;
    }
    return found;
}

size_t findFirstSeparator(std::string_view text, TextEncoding encoding, size_t from = 0)
{
    return findChar(text, "\\/", encoding, from);
}

size_t findLastSeparator(std::string_view text, TextEncoding encoding)
{
    return findChar(text, "\\/", encoding, 0, true);
}

std::string replaceSeparators(std::string_view text, char separator, TextEncoding encoding)
{
    std::string out(text);
    for (size_t pos = 0; pos < out.size(); pos += MbcsText::CharLength(out, pos, encoding))
        if (isSeparator(out[pos]))
            out[pos] = separator;
    return out;
}

bool endsWithSeparator(std::string_view text, TextEncoding encoding)
{
    size_t last = MbcsText::LastCharStart(text, encoding);
    // The last character must start on the final byte, so a double-byte character whose second
    // byte equals "\" does not pass.
    return last != npos && last == text.size() - 1 && isSeparator(text[last]);
}

bool isWindowsFullPath(std::string_view path)
{
    bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    bool unc = path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
    return driveLetter || unc;
}

std::string trimmed(std::string_view text)
{
    std::string out(text);
    TrimLeftBlanks(out);
    TrimRightBlanks(out);
    return out;
}

// "\" (or "/" for a Linux folder) followed by each folder name, trimmed, with
// the separator that ended it; a last name without a separator is dropped.
std::string rebuildFolder(std::string_view folderPart, bool linuxFolder, TextEncoding encoding)
{
    // folderPart must not be empty, since its first character is read below; callers check that
    // first. The result starts with a separator even if the input does not.
    std::string out(1, linuxFolder ? '/' : '\\');
    size_t start = isSeparator(folderPart[0]) ? 1 : 0;
    for (size_t pos = start; pos < folderPart.size();
         pos += MbcsText::CharLength(folderPart, pos, encoding)) {
        if (!isSeparator(folderPart[pos]))
            continue;
        out += trimmed(folderPart.substr(start, pos - start)) + folderPart[pos];
        start = pos + 1;
    }
    return out;
}

struct PathParts {
    std::string drive, dir, name, ext;
};

std::optional<PathParts> splitPath(std::string_view path, TextEncoding encoding)
{
    std::string text = trimmed(path);
    // A bare name such as "plan.zcg" skips GetFullPath, so its drive and folder stay empty instead
    // of naming the current folder.
    bool bareName = findChar(text, "\\/:", encoding) == npos;
    // The input is copied because GetFullPath writes to its output before it has finished reading
    // the path.
    if (!bareName)
        GetFullPath(text, std::string(text), encoding);

    PathParts parts;
    size_t lastSeparator = findLastSeparator(text, encoding);
    size_t tailStart = lastSeparator == npos ? 0 : lastSeparator + 1;
    std::string_view tail = std::string_view(text).substr(tailStart);
    // Only the tail is searched, so a dot in a folder name starts no extension. The last dot
    // decides: "a.tar.gz" gives "a.tar" and ".gz", and ".profile" gives an empty name.
    size_t dot = findChar(tail, ".", encoding, 0, true);
    parts.name = tail.substr(0, dot);
    parts.ext = dot == npos ? std::string() : std::string(tail.substr(dot));

    std::string_view folderPart;
    if (!bareName) {
        std::string_view head = std::string_view(text).substr(0, tailStart);
        size_t colon = findChar(head, ":", encoding);
        if (colon != npos) {
            parts.drive = head.substr(0, colon + 1);
            folderPart = head.substr(colon + 1);
        } else if (head.size() >= 2 && isSeparator(head[0]) && isSeparator(head[1])) {
            // Searching from 2 skips the leading pair: "\\server\share\a.txt" gives the drive
            // "\\server" and leaves "\share\" as the folder.
            size_t shareSeparator = findFirstSeparator(head, encoding, 2);
            parts.drive = head.substr(0, shareSeparator);
            folderPart = shareSeparator == npos ? std::string_view() : head.substr(shareSeparator);
        } else if (!head.empty() && isSeparator(head[0])) {
            folderPart = head; // a Linux path: no drive
        } else if (!head.empty()) {
            // The path is still relative here, as happens when GetFullPath could not read the
            // current folder.
            return std::nullopt;
        }
    }
    if (!folderPart.empty())
        parts.dir = rebuildFolder(folderPart, parts.drive.empty() && folderPart[0] == '/', encoding);

    TrimLeftBlanks(parts.name);
    if (parts.ext.empty())
        TrimRightBlanks(parts.name);
    TrimRightBlanks(parts.ext);
    return parts;
}

void assignIfWanted(std::string* out, const std::string& value)
{
    if (out)
        *out = value;
}

void copyToBuffer(std::span<char> buffer, std::string_view text, TextEncoding encoding)
{
    if (buffer.empty())
        return;
    size_t length = 0;
    // One byte is held back for the closing zero, and a character that does not fit whole is left
    // out: a 4-byte buffer takes "pla" from "plan".
    while (length < text.size()) {
        size_t next = length + MbcsText::CharLength(text, length, encoding);
        if (next > buffer.size() - 1)
            break;
        length = next;
    }
    text.copy(buffer.data(), length);
    buffer[length] = '\0';
}

std::string makeDrive(std::string_view drive, TextEncoding encoding)
{
    // "C", "C:" and "C:\x" all give "C:". A colon anywhere but in second place gives no drive.
    size_t colon = findChar(drive, ":", encoding);
    if (colon == 1 || (colon == npos && drive.size() == 1))
        return std::string(1, drive[0]) + ':';
    if (colon != npos || drive.empty())
        return {};
    if (isSeparator(drive[0])) {
        if (drive.size() < 4 || !isSeparator(drive[1]))
            return {};
        return std::string(drive.substr(0, findFirstSeparator(drive, encoding, 2)));
    }
    // A server name without leading separators gets them: "server\share" becomes "\\server".
    return "\\\\" + std::string(drive.substr(0, findFirstSeparator(drive, encoding)));
}

std::string makeFolder(std::string_view dir, bool driveWritten, TextEncoding encoding)
{
    // A drive or server in front of the folder is cut off, since makeDrive supplies that part:
    // "C:\a" leaves "\a", and "\\server\share\a" leaves "\share\a".
    size_t colon = findChar(dir, ":", encoding);
    if (colon != npos) {
        dir.remove_prefix(colon + 1);
    } else if (size_t unc = dir.find("\\\\"); unc != npos) {
        size_t shareSeparator = findFirstSeparator(dir, encoding, unc + 2);
        dir = shareSeparator == npos ? std::string_view() : dir.substr(shareSeparator);
    }
    if (dir.empty())
        return {};
    std::string folder(dir);
    if (!isSeparator(folder.front()))
        folder.insert(0, 1, '\\');
    // rebuildFolder drops a last name with no separator after it, so one is added first: "a\b"
    // ends up as "\a\b\".
    if (!endsWithSeparator(folder, encoding))
        folder += folder.front() == '/' ? '/' : '\\';
    return rebuildFolder(folder, !driveWritten && folder.front() == '/', encoding);
}

std::string makeExtension(std::string_view ext, TextEncoding encoding)
{
    std::string extension(ext);
    TrimRightBlanks(extension);
    if (extension.empty())
        return {};
    // The text from the last dot on is used: "plan.zcg" and "zcg" both give ".zcg", while "zcg."
    // gives nothing because its dot ends the text.
    size_t dot = findChar(extension, ".", encoding, 0, true);
    if (dot == npos)
        return '.' + extension;
    return dot + 1 == extension.size() ? std::string() : extension.substr(dot);
}

} // namespace

int GetFullPath(std::string& out, std::string_view path, TextEncoding encoding)
{
    out = path;
    if (path.empty())
        return 0;
    if (isWindowsFullPath(path)) {
        out = replaceSeparators(path, '\\', encoding);
        return 1;
    }
    // Linux treats "\" as an ordinary name character, so it must become "/" before fs::path can
    // see the folders. With /home/user current, "SCENE\SCNSIZE.IDX" becomes
    // "/home/user/SCENE/SCNSIZE.IDX".
    fs::path full = replaceSeparators(path, '/', encoding);
    if (!full.is_absolute()) {
        std::error_code error;
        fs::path current = fs::current_path(error);
        if (error)
            return 0;
        full = current / full;
    }
    // Folds "." and ".." by text alone, so the file need not exist and symbolic links are not
    // followed.
    out = full.lexically_normal().string();
    return 1;
}

void GetPathRoot(std::string_view path, std::string& out, TextEncoding encoding)
{
    size_t end = npos;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        size_t afterServer = findFirstSeparator(path, encoding, 2);
        end = afterServer == npos ? npos : findFirstSeparator(path, encoding, afterServer + 1);
    } else {
        end = findFirstSeparator(path, encoding);
    }
    out = end == npos ? path : path.substr(0, end + 1);
}

int SplitPath(std::string_view path, std::string* drive, std::string* dir, std::string* name,
              std::string* ext, TextEncoding encoding)
{
    std::optional<PathParts> parts = splitPath(path, encoding);
    PathParts empty;
    const PathParts& result = parts ? *parts : empty;
    assignIfWanted(drive, result.drive);
    assignIfWanted(dir, result.dir);
    assignIfWanted(name, result.name);
    assignIfWanted(ext, result.ext);
    return parts ? 1 : 0;
}

int SplitPathToBuffers(std::string_view path, std::span<char> drive, std::span<char> dir,
                       std::span<char> name, std::span<char> ext, TextEncoding encoding)
{
    PathParts parts;
    int result = SplitPath(path, &parts.drive, &parts.dir, &parts.name, &parts.ext, encoding);
    copyToBuffer(drive, parts.drive, encoding);
    copyToBuffer(dir, parts.dir, encoding);
    copyToBuffer(name, parts.name, encoding);
    copyToBuffer(ext, parts.ext, encoding);
    return result;
}

const std::string& MakePath(std::string& out, std::string_view drive, std::string_view dir,
                            std::string_view name, std::string_view ext, TextEncoding encoding)
{
    // Built in a local string, so the arguments may be views into out.
    std::string path = makeDrive(drive, encoding);
    path += makeFolder(dir, !path.empty(), encoding);
    if (!name.empty()) {
        std::string namePart;
        // A folder or extension inside name is dropped, so "plan.zcg" with an empty ext composes
        // to just "plan".
        SplitPath(name, nullptr, nullptr, &namePart, nullptr, encoding);
        path += namePart;
    }
    path += makeExtension(ext, encoding);
    out = std::move(path);
    return out;
}

int SplitFullPath(std::string_view path, std::string& folder, std::string& file, TextEncoding encoding)
{
    std::string full;
    // Needed for bare names, which SplitPath leaves without a folder: with /home/user current,
    // "plan.zcg" splits into "/home/user/" and "plan.zcg".
    GetFullPath(full, path, encoding);
    PathParts parts;
    if (!SplitPath(full, &parts.drive, &parts.dir, &parts.name, &parts.ext, encoding)) {
        folder.clear();
        file.clear();
        return 0;
    }
    folder = parts.drive + parts.dir;
    file = parts.name + parts.ext;
    return 1;
}

void AddBackslash(std::string& path, TextEncoding encoding)
{
    if (path.empty() || endsWithSeparator(path, encoding))
        return;
    path += path.front() == '/' ? '/' : '\\';
}

void RemoveBackslash(std::string& path, TextEncoding encoding)
{
    if (path != "/" && endsWithSeparator(path, encoding))
        path.pop_back();
}

bool FileExists(std::string_view path)
{
    return WindowsPath::Exists(path);
}

void AbbreviatePath(std::string& path, size_t maxLength, bool atLeastName, TextEncoding encoding)
{
    if (MbcsText::CharCount(path, encoding) <= maxLength)
        return;
    size_t lastSeparator = findLastSeparator(path, encoding);
    std::string name = lastSeparator == npos ? path : path.substr(lastSeparator + 1);
    if (MbcsText::CharCount(name, encoding) > maxLength) {
        path = atLeastName ? name : std::string();
        return;
    }
    // lastSeparator is a valid index here: without a separator the name is the whole over-long
    // path, and the branch above has returned.
    char separator = path[lastSeparator];
    std::string root;
    GetPathRoot(path, root, encoding);
    if (endsWithSeparator(root, encoding))
        root.pop_back();

    // The folders between the root and the name, each with its separator.
    std::vector<std::string> folders;
    size_t start = root.size() + 1;
    while (start < lastSeparator) {
        // Cannot be npos, because start lies before lastSeparator, itself a separator.
        size_t end = findFirstSeparator(path, encoding, start);
        folders.push_back(path.substr(start, end - start + 1));
        start = end + 1;
    }
    // Drops folders from the left until the text fits. With a limit of 20, "C:\My
    // Files\Plans\plan.zcg" first gives "C:\...\Plans\plan.zcg" at 21 characters, then
    // "C:\...\plan.zcg" at 15, which is taken.
    for (size_t dropped = 1; dropped <= folders.size(); ++dropped) {
        std::string candidate = root + separator + "..." + separator;
        for (size_t i = dropped; i < folders.size(); ++i)
            candidate += folders[i];
        candidate += name;
        if (MbcsText::CharCount(candidate, encoding) <= maxLength) {
            path = candidate;
            return;
        }
    }
    // Also reached when there is no folder to drop: "C:\plan.zcg" with a limit of 10 becomes
    // "plan.zcg".
    path = name;
}
