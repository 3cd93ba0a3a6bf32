#include "CDiskFileStamp.h"

#include "FileSizeLimits.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string absolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// 64-bit FNV-1a: any change of a byte changes it, and a drawing of a few
// megabytes is read in a few milliseconds.
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kDigestPrime = 0x100000001b3ULL;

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
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::array<char, 65536> block;
    std::uint64_t digest = kDigestStart;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        const auto count = static_cast<size_t>(file.gcount());
        for (size_t i = 0; i < count; ++i) {
            digest ^= static_cast<unsigned char>(block[i]);
            digest *= kDigestPrime;
        }
    }
    if (file.bad())
        return std::nullopt;
    return digest;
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
