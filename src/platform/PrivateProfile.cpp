/*
 * Reads and edits INI files through one mutex-guarded cache that holds the last parsed document. A
 * read loads the document through the cache and picks its answer from it. An edit takes the
 * document out of the cache, changes it, writes it to disk and puts it back only if the write
 * succeeded. Paths are resolved before the cache sees them, and each load checks the file's inode,
 * size and modification time before it reuses the parsed copy.
 */
#include "PrivateProfile.h"

#include "AtomicFile.h"
#include "CIniDocument.h"
#include "FileSizeLimits.h"
#include "WindowsPath.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The settings files are read and written one key per call, often thousands of
// times in a row: the last file read stays parsed while it is unchanged on disk.
class ProfileCache {
public:
    // The parsed file, or null when it cannot be read. The document stays
    // valid until the next call.
    CIniDocument* Load(const fs::path& file)
    {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) {
            Forget();
            return nullptr;
        }
        if (file == m_file && sameStamp(status))
            return &m_document;
        auto bytes = AtomicFile::ReadToRewrite(file, kMaxSettingsFileBytes);
        if (!bytes) {
            Forget();
            return nullptr;
        }
        m_document = CIniDocument::Parse(*bytes);
        remember(file);
        return &m_document;
    }

    // Takes a document that was just written to the file.
    void Store(const fs::path& file, CIniDocument document)
    {
        m_document = std::move(document);
        remember(file);
    }

    // Clearing the path is enough to make the next Load parse again. The document itself is left
    // alone, so a pointer Load is about to return stays usable even if remember had to forget the
    // file.
    void Forget() { m_file.clear(); }

private:
    void remember(const fs::path& file)
    {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) {
            Forget();
            return;
        }
        m_file = file;
        m_modified = status.st_mtim;
        m_size = status.st_size;
        m_inode = status.st_ino;
    }

    // The inode is compared as well because a file replaced by a rename can have the same size and
    // time as the old one.
    bool sameStamp(const struct stat& status) const
    {
        return status.st_ino == m_inode && status.st_size == m_size &&
               status.st_mtim.tv_sec == m_modified.tv_sec && status.st_mtim.tv_nsec == m_modified.tv_nsec;
    }

    fs::path m_file;
    CIniDocument m_document;
    timespec m_modified{};
    off_t m_size = 0;
    ino_t m_inode = 0;
};

// Guards cache and the document pointer Load hands out, which is used only while the lock is held.
std::mutex cacheMutex;
ProfileCache cache;

// Runs read on the file's document (null when the file cannot be read).
template <typename Result>
Result readDocument(std::string_view file, const std::function<Result(const CIniDocument*)>& read)
{
    // The lock is held while read runs, so read must not call back into the profile functions:
    // std::mutex is not recursive and the call would deadlock.
    std::lock_guard lock(cacheMutex);
    return read(cache.Load(WindowsPath::Resolve(file)));
}

// Loads the file (or starts an empty one), lets change edit it, and writes it
// back when change reports an edit.
bool modifyDocument(std::string_view file, bool createMissing,
                    const std::function<bool(CIniDocument&)>& change)
{
    std::lock_guard lock(cacheMutex);
    fs::path path = WindowsPath::Resolve(file);
    CIniDocument* cached = cache.Load(path);
    std::error_code error;
    // A file that exists but could not be read is refused even with createMissing; starting from
    // an empty document would replace its contents.
    if (!cached && (!createMissing || fs::exists(path, error)))
        return false;
    // The move leaves the cached document without dependable contents, so the cache must forget
    // the file before change or the write can fail. Otherwise the next Load would find an
    // unchanged stamp and return the moved-from document.
    CIniDocument document = cached ? std::move(*cached) : CIniDocument();
    cache.Forget();
    if (!change(document) || !AtomicFile::Write(path, document.Serialize()))
        return false;
    // Storing the document takes the new file's stamp, so the next call for this file needs no
    // parsing.
    cache.Store(path, std::move(document));
    return true;
}

std::optional<std::string> readValue(std::string_view section, std::string_view key, std::string_view file)
{
    return readDocument<std::optional<std::string>>(file, [&](const CIniDocument* document) {
        return document ? document->Get(section, key) : std::nullopt;
    });
}

std::string_view trimTrailingBlanks(std::string_view text)
{
    size_t last = text.find_last_not_of(" \t");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

int ParsePrivateProfileInt(std::string_view text)
{
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    int base = 10;
    // A bare "0x" is too short for hex; it is read as decimal and gives 0, stopping at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    long long value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : 99;
        // The 99 given to other characters exceeds both bases, so it ends the number; so does "a"
        // in decimal, which makes "12ab" read as 12.
        if (digit >= base)
            break;
        value = value * base + digit;
        // Clamping after each digit keeps the next multiplication far inside long long, however
        // many digits follow.
        if (value > static_cast<long long>(UINT_MAX))
            value = static_cast<long long>(UINT_MAX);
    }
    // A colour written with "%u" above INT_MAX reads back as the same 32-bit pattern.
    auto bits = static_cast<unsigned>(value);
    // "4294967295" becomes -1. For "-5" the unsigned subtraction gives 4294967291, which converts
    // to -5 without negating a signed value.
    return negative ? static_cast<int>(0u - bits) : static_cast<int>(bits);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file)
{
    auto value = readValue(section, key, file);
    // Only the default is trimmed here; a stored value is returned as the document gives it.
    return value ? *value : std::string(trimTrailingBlanks(defaultValue));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file)
{
    auto value = readValue(section, key, file);
    // An empty value gives the default, whereas text without a leading number, such as "xyz", goes
    // on to the parser and gives 0.
    if (!value || value->empty())
        return defaultValue;
    return ParsePrivateProfileInt(*value);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file)
{
    return modifyDocument(file, true,
                          [&](CIniDocument& document) { return document.Set(section, key, value); });
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key, std::string_view file)
{
    // With createMissing false, deleting from a missing file returns false and creates nothing.
    return modifyDocument(file, false,
                          [&](CIniDocument& document) { return document.RemoveKey(section, key); });
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view file)
{
    return modifyDocument(file, false,
                          [&](CIniDocument& document) { return document.RemoveSection(section); });
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file)
{
    return readDocument<std::vector<std::string>>(file, [](const CIniDocument* document) {
        return document ? document->SectionNames() : std::vector<std::string>();
    });
}

std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, std::string_view file)
{
    return readDocument<std::vector<std::string>>(file, [&](const CIniDocument* document) {
        return document ? document->KeyNames(section) : std::vector<std::string>();
    });
}
