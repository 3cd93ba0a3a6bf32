#include "AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

mode_t currentUmask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The temporary file is private; the file it becomes keeps the permissions of
// the one it replaces, or gets the usual ones for a new file.
void copyPermissions(const std::filesystem::path& from, int fd)
{
    struct stat status {};
    if (::stat(from.c_str(), &status) == 0)
        ::fchmod(fd, status.st_mode & 07777);
    else
        ::fchmod(fd, 0666 & ~currentUmask());
}

} // namespace

namespace AtomicFile {

bool Write(const std::filesystem::path& file, std::string_view bytes)
{
    std::string temporary = file.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    copyPermissions(file, fd);
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

std::optional<std::string> Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A drawing runs to megabytes: a regular file is read in one piece as
    // long as it says, and byte by byte on from there; other files (kernel
    // files, pipes, folders) tell no size worth taking.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::is_regular_file(file, error)
                                    ? std::filesystem::file_size(file, error)
                                    : std::uintmax_t{0};
    std::string content;
    if (!error && size > 0 && size < content.max_size()) {
        content.resize(static_cast<size_t>(size));
        in.read(content.data(), static_cast<std::streamsize>(size));
        content.resize(static_cast<size_t>(in.gcount()));
        in.clear(in.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
    }
    try {
        content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream buffer throws where the system refuses to read (a folder).
        return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return content;
}

} // namespace AtomicFile
