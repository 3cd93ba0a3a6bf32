#include "CDiskFileStamp.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace {

std::string absolutePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

CDiskFileStamp CDiskFileStamp::Of(const std::string& path)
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
    const CDiskFileStamp now = Of(m_path);
    // A file that has gone holds nothing to lose.
    return now.m_known && !sameFileAs(now);
}

bool CDiskFileStamp::sameFileAs(const CDiskFileStamp& other) const
{
    return m_device == other.m_device && m_inode == other.m_inode && m_writeSeconds == other.m_writeSeconds &&
           m_writeNanoseconds == other.m_writeNanoseconds && m_size == other.m_size;
}
