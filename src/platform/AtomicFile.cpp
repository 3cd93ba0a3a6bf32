/*
 * Replaces files whole by way of a locked temporary file, and reads files up to a size limit.
 * Replacement follows links to the target, refuses what it must not replace, clears leftovers and
 * opens the temporary file; Append fills it and Commit syncs and renames it, while the destructor
 * discards what was not committed. A refusal in ReadToRewrite puts the followed path into a
 * mutex-guarded set, which Replacement and Remove consult for the rest of the run. The last
 * failure is kept per thread for FailureReason.
 */
#include "AtomicFile.h"

#include "BoundedFile.h"
#include "DiagnosticLog.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
// mkstemp's six letters.
constexpr size_t kTemporaryLetters = 6;
// The links followed before a path is taken for a loop, as the kernel does.
constexpr int kMaxLinksFollowed = 40;

// Set on failure and not cleared by a later success, so they are to be read right after a write
// returned false.
thread_local AtomicFile::Failure lastFailure = AtomicFile::Failure::none;
thread_local int lastError = 0;

// The files ReadToRewrite refused in this run, by their followed path, and
// the notes for the user not yet taken.
std::mutex keptMutex;
std::set<fs::path> keptFiles;
std::vector<std::string> pendingNotes;

mode_t currentUmask()
{
    // umask reports the old mask only while setting a new one, so the second call puts it back.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The temporary file is private; the file it becomes keeps the permissions of
// the one it replaces, or gets the usual ones for a new file.
void copyPermissions(const fs::path& from, int fd)
{
    struct stat status {};
    // The mask 07777 keeps the set-user-ID, set-group-ID and sticky bits along with the ordinary
    // ones. Without an old file, a umask of 022 gives 0644.
    if (::stat(from.c_str(), &status) == 0)
        ::fchmod(fd, status.st_mode & 07777);
    else
        ::fchmod(fd, 0666 & ~currentUmask());
}

bool isTemporaryLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isTemporaryOf(std::string_view entry, std::string_view target)
{
    // For the target plan.dat, the entry plan.dat.tmp-a1B2c3 fits: 8 + 5 + 6 = 19 characters. The
    // length is tested first, which keeps the substr positions below within the entry.
    if (entry.size() != target.size() + kTemporaryInfix.size() + kTemporaryLetters ||
        entry.substr(0, target.size()) != target ||
        entry.substr(target.size(), kTemporaryInfix.size()) != kTemporaryInfix)
        return false;
    for (char c : entry.substr(target.size() + kTemporaryInfix.size()))
        if (!isTemporaryLetter(c))
            return false;
    return true;
}

// Removes a temporary file of ours left by a write that never finished. A
// write in progress holds a lock on its temporary file, so only a file no
// live writer holds is removed.
void removeIfAbandoned(int folder, const char* name)
{
    struct stat status {};
    // Links, non-regular files and files of another user stay, even when their name fits.
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return;
    // The entry may have changed since the check: O_NOFOLLOW makes the open fail on a link, and
    // O_NONBLOCK keeps it from waiting on a FIFO.
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat opened {};
    // Equal inode and device show that the opened file is the one examined. With LOCK_NB the lock
    // fails at once while a live writer holds it, and the file stays.
    if (::fstat(fd, &opened) == 0 && opened.st_ino == status.st_ino && opened.st_dev == status.st_dev &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

void removeAbandonedTemporaries(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const std::string name = target.filename().string();
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryOf(entry->d_name, name))
            removeIfAbandoned(::dirfd(listing), entry->d_name);
    ::closedir(listing);
}

bool isKept(const fs::path& target)
{
    std::lock_guard lock(keptMutex);
    return keptFiles.count(target.lexically_normal()) != 0;
}

void noteFailure(AtomicFile::Failure failure, int error)
{
    lastFailure = failure;
    lastError = error;
    errno = error;
}

} // namespace

namespace AtomicFile {

fs::path ResolvedTarget(const fs::path& file)
{
    fs::path path = file;
    for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
        struct stat status {};
        // A path that does not exist ends the walk as well, so a dangling link resolves to the
        // file it names.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path.lexically_normal();
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so a result that fills the buffer counts
        // as cut and the link is not followed.
        if (length < 0 || static_cast<size_t>(length) >= target.size())
            return path.lexically_normal();
        target.resize(static_cast<size_t>(length));
        // A relative target starts from the link's own folder: /a/link naming ../b/f gives
        // /a/../b/f, which is returned as /b/f.
        path = fs::path(target).is_absolute() ? fs::path(target) : path.parent_path() / target;
    }
    // A loop: the write fails on the link itself.
    return file;
}

Replacement::Replacement(const fs::path& file) : m_target(ResolvedTarget(file))
{
    struct stat status {};
    // A target that does not exist yet passes over these checks and is created.
    if (::lstat(m_target.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            fail(Failure::cannotCreate, ELOOP);
            return;
        }
        if (!S_ISREG(status.st_mode)) {
            fail(Failure::notRegular, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
            return;
        }
    }
    if (isKept(m_target)) {
        fail(Failure::keptAsFound, EPERM);
        return;
    }
    // Comes after the refusals, so a refused write removes nothing from the folder.
    removeAbandonedTemporaries(m_target);
    // rename cannot cross file systems, hence the place beside the target. mkostemp overwrites the
    // six X in this string, which then holds the real name.
    m_temporary = m_target.string() + std::string(kTemporaryInfix) + "XXXXXX";
    const int fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // No file was made, so the name is emptied and discard has nothing to unlink.
        m_temporary.clear();
        fail(Failure::cannotCreate, error);
        return;
    }
    // Held until the file is closed: the sign that this write is alive.
    ::flock(fd, LOCK_EX | LOCK_NB);
    copyPermissions(m_target, fd);
    m_stream = ::fdopen(fd, "wb");
    if (!m_stream) {
        // fdopen takes over the descriptor only when it succeeds, so it is closed by hand here.
        // The error is saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        fail(Failure::cannotCreate, error);
        discard();
    }
}

Replacement::~Replacement()
{
    discard();
}

void Replacement::fail(Failure failure, int error)
{
    m_failure = failure;
    m_error = error;
    noteFailure(failure, error);
}

void Replacement::discard()
{
    // Each resource is forgotten once released, so a second call, as from the destructor after a
    // failed Commit, does nothing.
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool Replacement::Append(std::string_view bytes)
{
    // A failure lasts: after one failed Append, later ones write nothing and Commit refuses, so a
    // file with a gap never reaches the target.
    if (!ok())
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        fail(Failure::cannotWrite, errno ? errno : EIO);
        return false;
    }
    return true;
}

bool Replacement::Commit()
{
    // Commit works once. After a success the stream is gone, so another call ends here with EIO.
    if (!ok() || !m_stream) {
        noteFailure(m_failure, m_error ? m_error : EIO);
        discard();
        return false;
    }
    errno = 0;
    // fflush hands the buffered bytes to the system and fsync sends them to the disk. Both must
    // precede the rename, or a crash could leave the target's name on incomplete content. ferror
    // also catches earlier errors of writers that used Stream directly.
    bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream) && ::fsync(::fileno(m_stream)) == 0;
    int error = errno;
    // fclose stands first so that it runs even when an earlier step failed; with the operands
    // swapped, the stream would then stay open.
    written = std::fclose(m_stream) == 0 && written;
    if (!error)
        error = errno;
    m_stream = nullptr;
    if (written && ::rename(m_temporary.c_str(), m_target.c_str()) == 0) {
        // The temporary name is gone after the rename; emptying it keeps the destructor from
        // unlinking that path.
        m_temporary.clear();
        return true;
    }
    fail(Failure::cannotWrite, error ? error : (errno ? errno : EIO));
    discard();
    return false;
}

bool Write(const fs::path& file, std::string_view bytes)
{
    Replacement replacement(file);
    // When Append fails, Commit is skipped and the destructor removes the temporary file.
    return replacement.Append(bytes) && replacement.Commit();
}

std::string FailureReason()
{
    switch (lastFailure) {
    case Failure::none:
        return {};
    case Failure::notRegular:
        return "通常のファイルではないため書き込めません";
    case Failure::keptAsFound:
        return "読み込めなかったファイルのため、書き換えずに残します";
    case Failure::cannotCreate:
        if (lastError == ENOENT)
            return "書き込む先のフォルダがありません";
        break;
    case Failure::cannotWrite:
        break;
    }
    // Creation and write errors without a sentence of their own get the text for their error
    // number, with EIO standing in for zero.
    return BoundedFile::ErrorReason(lastError ? lastError : EIO);
}

std::optional<std::string> Read(const fs::path& file, uint64_t limit)
{
    BoundedFile::Reading reading = BoundedFile::Read(file, limit);
    if (reading.ok())
        return std::move(reading.bytes);
    const std::string refusal = BoundedFile::RefusalMessage(file.string(), reading, limit);
    if (!refusal.empty())
        DiagnosticLog::Write("file", refusal);
    // A refusal that carries no system error still leaves errno nonzero, as EINVAL.
    errno = reading.error ? reading.error : EINVAL;
    return std::nullopt;
}

std::optional<std::string> ReadToRewrite(const fs::path& file, uint64_t limit, std::string* refusal)
{
    BoundedFile::Reading reading = BoundedFile::Read(file, limit);
    if (reading.ok())
        return std::move(reading.bytes);
    // A missing file (or a link to one) is made by the program: nothing to keep.
    const bool missing = reading.refusal == BoundedFile::Refusal::cannotOpen && reading.error == ENOENT;
    if (!missing) {
        std::string sentence = BoundedFile::DescribeRefusal(file.string(), reading, limit);
        std::lock_guard lock(keptMutex);
        // insert tells whether the path is new, so a file refused twice leaves at most one note. A
        // refusal handed to the caller also enters the set, so a later refusal of that file adds
        // no note.
        const bool first = keptFiles.insert(ResolvedTarget(file)).second;
        if (refusal)
            *refusal = std::move(sentence);
        else if (first)
            pendingNotes.push_back(std::move(sentence));
    }
    errno = reading.error ? reading.error : EINVAL;
    return std::nullopt;
}

std::vector<std::string> TakeRefusalNotes()
{
    std::lock_guard lock(keptMutex);
    // Emptied under the same lock that guards adding, so each note is handed out once.
    return std::exchange(pendingNotes, {});
}

bool IsKeptAsFound(const fs::path& file)
{
    return isKept(ResolvedTarget(file));
}

bool Remove(const fs::path& file)
{
    // Tested on the followed path, so a link to a kept file is refused too.
    if (IsKeptAsFound(file))
        return false;
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(file.c_str()) == 0;
}

} // namespace AtomicFile
