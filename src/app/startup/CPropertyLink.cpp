/*
 * Looks for the link file in a list of folders, takes a base name and two folders from its first
 * three non-empty lines, and decides whether the link is valid. readFile puts the path and the
 * resolved folders straight into members and returns the rest as a Reading, so takeReading must
 * follow to set the name and the validity. Read stops there without a word, while ReadWithMessages
 * also reports a failure and empties the names.
 */
#include "CPropertyLink.h"

#include "AtomicFile.h"
#include "Cp932.h"
#include "FileSizeLimits.h"
#include "MessageBox.h"
#include "WindowsPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The first three non-empty lines, as written (CP932).
std::vector<std::string> firstNonEmptyLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Blank lines hold no place: "A", an empty line and "B" give A as the base name and B as the
    // drawing folder. The limit of three matches the slots 0 to 2 that the callers read.
    while (lines.size() < 3 && start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed ends at the text's end; start then passes the size and
        // the loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The base name goes into file names as it stands: it must name a file, not a path.
bool isPlainName(const std::string& name)
{
    // "plan1" passes; an empty name, "a/b" and "a..b" do not.
    return !name.empty() && name.find_first_of("\\/") == std::string::npos &&
           name.find("..") == std::string::npos;
}

// An existing folder, relative ones taken from the link file's own folder;
// its full path with a separator, or empty.
std::string resolveFolder(const std::string& folder, const fs::path& base)
{
    if (folder.empty())
        return {};
    std::error_code error;
    // canonical fails for a path that does not exist, so a missing folder comes back empty just
    // like a path that is no folder.
    const fs::path resolved = fs::canonical(WindowsPath::Resolve(folder, base), error);
    if (error || !fs::is_directory(resolved, error))
        return {};
    std::string text = resolved.string();
    if (text.back() != '/')
        text += '/';
    return text;
}

} // namespace

void CPropertyLink::Read(const std::vector<std::string>& folders)
{
    takeReading(readFile(folders));
}

void CPropertyLink::ReadWithMessages(const std::vector<std::string>& folders)
{
    const Reading reading = readFile(folders);
    // Must come before the tests below, because the last one reads the m_valid set here.
    takeReading(reading);
    if (!reading.found) {
        m_linkFilePath.clear();
        std::string message = kMissingMessage;
        for (const std::string& folder : folders)
            message += "\n" + WindowsPath::Resolve(kFileName, folder).string();
        KvMessageBox(message, MB_OK);
        clearNames();
    } else if (!reading.refusal.empty()) {
        // A refused file also leaves m_valid false, so this case is tested first to show the
        // reason for the refusal instead of two unresolved folders.
        KvMessageBox(std::string(kInvalidMessage) + "\n" + reading.refusal, MB_OK);
        clearNames();
    } else if (!m_valid) {
        KvMessageBox(invalidMessage(reading), MB_OK);
        clearNames();
    }
}

void CPropertyLink::DeleteLinkFile()
{
    // One the program could not read is not its own to delete.
    if (!m_linkFilePath.empty())
        AtomicFile::Remove(m_linkFilePath);
}

CPropertyLink::Reading CPropertyLink::readFile(const std::vector<std::string>& folders)
{
    Reading reading;
    m_linkFilePath.clear();
    for (const std::string& folder : folders) {
        std::error_code error;
        const fs::path path = WindowsPath::Resolve(kFileName, folder);
        // The first folder's path stands in until a file is found. With the file only in the
        // second folder, the path moves there; with none, it stays on the first until
        // ReadWithMessages clears it.
        if (m_linkFilePath.empty())
            m_linkFilePath = path.string();
        // Whatever is there under the name is the link file, read or refused.
        if (fs::exists(path, error)) {
            m_linkFilePath = path.string();
            reading.found = true;
            break;
        }
    }
    if (!reading.found)
        return reading;
    // More than a few short lines is no link file.
    const std::optional<std::string> text =
        AtomicFile::ReadToRewrite(m_linkFilePath, kMaxLinkFileBytes, &reading.refusal);
    if (!text)
        return reading;
    const std::vector<std::string> lines = firstNonEmptyLines(*text);
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            reading.lines[i] = Cp932::ToUtf8(lines[i]);
        } catch (const CTextConversionError&) {
            // One unreadable line does not stop the others. Left empty, it fails later as a base
            // name or as a folder.
            reading.lines[i].clear();
        }
    }
    const fs::path base = fs::path(m_linkFilePath).parent_path();
    m_drawingFolder = resolveFolder(reading.lines[1], base);
    m_imageFolder = resolveFolder(reading.lines[2], base);
    reading.drawingFolderResolved = !m_drawingFolder.empty();
    reading.imageFolderResolved = !m_imageFolder.empty();
    return reading;
}

void CPropertyLink::takeReading(const Reading& reading)
{
    m_baseName = reading.lines[0];
    // All four must hold: a good name with one missing folder is still invalid. The name itself is
    // kept here even then; ReadWithMessages is what clears it.
    m_valid = reading.found && isPlainName(m_baseName) && reading.drawingFolderResolved &&
              reading.imageFolderResolved;
    if (!reading.found) {
        m_drawingFolder.clear();
        m_imageFolder.clear();
    }
}

void CPropertyLink::clearNames()
{
    m_valid = false;
    m_baseName.clear();
    m_drawingFolder.clear();
    m_imageFolder.clear();
}

std::string CPropertyLink::invalidMessage(const Reading& reading)
{
    // Names only the folders that failed, with the text from the file. When just the base name is
    // bad, the general message stands alone.
    std::string message = kInvalidMessage;
    if (!reading.drawingFolderResolved)
        message += "\n図面情報 (" + reading.lines[1] + ")";
    if (!reading.imageFolderResolved)
        message += "\n画像情報 (" + reading.lines[2] + ")";
    return message;
}
