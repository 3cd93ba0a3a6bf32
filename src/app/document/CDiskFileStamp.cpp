#include "CDiskFileStamp.h"

#include "AtomicFile.h"
#include "FileSizeLimits.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::string absolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Eight bytes at a time: each step is one-to-one in both the word and the
// digest so far, so any change within one word changes the digest, and a
// drawing of a few megabytes takes well under a millisecond. Digests are
// kept in memory only, never stored.
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kDigestFactor = 0x9e3779b97f4a7c15ULL;

std::uint64_t mixWord(std::uint64_t digest, std::uint64_t word)
{
    digest = (digest ^ word) * kDigestFactor;
    return digest ^ (digest >> 32);
}

} // namespace

CDiskFileStamp CDiskFileStamp::Of(const std::string& path)
{
    CDiskFileStamp stamp = statusOf(path);
    // A file larger than any drawing is refused unread; hashing it first
    // would cost what the refusal saves.
    if (stamp.m_known && static_cast<std::uint64_t>(stamp.m_size) <= kMaxDrawingFileBytes)
        stamp.m_digest = digestOf(stamp.m_path);
    return stamp;
}

CDiskFileStamp CDiskFileStamp::BeforeReading(const std::string& path)
{
    return statusOf(path);
}

void CDiskFileStamp::SetContentsRead(std::string_view bytes)
{
    if (m_known)
        m_digest = digestOfBytes(bytes);
}

CDiskFileStamp CDiskFileStamp::statusOf(const std::string& path)
{
    CDiskFileStamp stamp;
    stamp.m_path = absolutePath(path);
    struct stat status {};
    if (path.empty() || ::stat(stamp.m_path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    stamp.m_known = true;
    stamp.m_device = status.st_dev;
    stamp.m_inode = status.st_ino;
    stamp.m_writeSeconds = status.st_mtim.tv_sec;
    stamp.m_writeNanoseconds = status.st_mtim.tv_nsec;
    stamp.m_size = status.st_size;
    return stamp;
}

std::optional<std::uint64_t> CDiskFileStamp::digestOf(const std::string& path)
{
    const std::optional<std::string> bytes = AtomicFile::Read(path, kMaxDrawingFileBytes);
    if (!bytes)
        return std::nullopt;
    return digestOfBytes(*bytes);
}

std::uint64_t CDiskFileStamp::digestOfBytes(std::string_view bytes)
{
    std::uint64_t digest = mixWord(kDigestStart, bytes.size());
    size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof(word));
        digest = mixWord(digest, word);
    }
    std::uint64_t last = 0;
    std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    return mixWord(digest, last);
}

bool CDiskFileStamp::Names(const std::string& path) const
{
    if (!m_known || path.empty())
        return false;
    std::error_code error;
    return std::filesystem::equivalent(m_path, path, error) || absolutePath(path) == m_path;
}

bool CDiskFileStamp::ChangedOnDisk() const
{
    if (!m_known)
        return false;
    const CDiskFileStamp now = statusOf(m_path);
    // A file that has gone holds nothing to lose.
    if (!now.m_known)
        return false;
    if (!sameStatusAs(now))
        return true;
    // Unreadable now or then: not known to be the same, so asked about.
    const std::optional<std::uint64_t> digest = digestOf(m_path);
    return !digest || !m_digest || *digest != *m_digest;
}

bool CDiskFileStamp::sameStatusAs(const CDiskFileStamp& other) const
{
    return m_device == other.m_device && m_inode == other.m_inode && m_writeSeconds == other.m_writeSeconds &&
           m_writeNanoseconds == other.m_writeNanoseconds && m_size == other.m_size;
}
