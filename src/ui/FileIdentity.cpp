#include "FileIdentity.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace FileIdentity {

namespace {

fs::path tidied(const std::string& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        absolute = path;
    fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

} // namespace

bool SameFile(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return false;
    std::error_code error;
    // The device and inode tell it for files that exist, links of every kind included.
    if (fs::equivalent(first, second, error) && !error)
        return true;
    if (fs::exists(first, error) && fs::exists(second, error))
        return false;
    return tidied(first) == tidied(second);
}

} // namespace FileIdentity
