#include "AtomicFile.h"

#include "BoundedFile.h"
#include "DiagnosticLog.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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

std::optional<std::string> Read(const std::filesystem::path& file, uint64_t limit)
{
    BoundedFile::Reading reading = BoundedFile::Read(file, limit);
    if (reading.ok())
        return std::move(reading.bytes);
    const std::string refusal = BoundedFile::RefusalMessage(file.string(), reading, limit);
    if (!refusal.empty())
        DiagnosticLog::Write("file", refusal);
    errno = reading.error ? reading.error : EINVAL;
    return std::nullopt;
}

} // namespace AtomicFile
