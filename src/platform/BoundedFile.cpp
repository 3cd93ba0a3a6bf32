/*
 * Refuses files by type and size before their contents are read, and words the refusals for the
 * user. Open checks the path with stat, opens it, then checks the descriptor with fstat, because
 * the path may name another file by then. Read builds on Open and lets readAll enforce the limit a
 * third time while bytes arrive; Examine stops after the first check. Refusal, errno and size
 * travel together in the result, and the message functions turn them into text.
 */
#include "BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace BoundedFile {

namespace {

constexpr const char* kNotRegularMessage = "%1 は通常のファイルではないため開けません。";
constexpr const char* kTooLargeMessage =
    "%1 は大きすぎるため開けません（%2 バイト。読み込めるのは %3 バイトまで）。";

// Checks what stat or fstat said of a file.
Refusal judge(const struct stat& status, uint64_t limit)
{
    // The type is judged before the size, so a folder or device is reported as not regular
    // whatever size it shows. A file of exactly `limit` bytes passes.
    if (!S_ISREG(status.st_mode))
        return Refusal::notRegular;
    return static_cast<uint64_t>(status.st_size) > limit ? Refusal::tooLarge : Refusal::none;
}

// Works on both OpenedFile and Reading, which share `refusal`, `error`, `size` and `ok()`. The
// size is stored even when the file is refused, because the message for a large file quotes it.
template <typename Result> bool examineInto(Result& result, const std::filesystem::path& file, uint64_t limit)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        result.refusal = Refusal::cannotOpen;
        result.error = errno;
        return false;
    }
    result.size = static_cast<uint64_t>(status.st_size);
    result.refusal = judge(status, limit);
    return result.ok();
}

// 3221225472 → 3,221,225,472
std::string groupedDigits(uint64_t value)
{
    std::string digits = std::to_string(value);
    // Goes from right to left so that an inserted comma never shifts a position still to come. Ten
    // digits get commas at 7, 4 and 1; three digits start at 0 and get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

void replace(std::string& text, const char* marker, const std::string& value)
{
    // Only the first occurrence is replaced, and the 2 is the length of a marker such as "%1".
    const size_t at = text.find(marker);
    if (at != std::string::npos)
        text.replace(at, 2, value);
}

// Reads until `limit` + 1 bytes or the end: one byte more than allowed shows
// a file that grew past the limit after it was checked.
Refusal readAll(int fd, uint64_t expected, uint64_t limit, std::string& bytes, int& error)
{
    // The spare byte lets a file of the expected size end without growing the buffer: with 100
    // bytes expected and a limit of 1000, the buffer holds 101, and the read after the first 100
    // bytes returns 0.
    bytes.resize(static_cast<size_t>(std::min(expected, limit) + 1));
    size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            // A full buffer means the file is longer than expected. Below the limit the buffer
            // grows, but never past `limit` + 1: from 101 bytes with a limit of 1000 it goes to
            // 1001, not 4298.
            if (filled > limit)
                return Refusal::tooLarge;
            bytes.resize(static_cast<size_t>(std::min<uint64_t>(limit + 1, filled * 2 + 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return Refusal::cannotRead;
        }
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return filled > limit ? Refusal::tooLarge : Refusal::none;
}

} // namespace

OpenedFile::~OpenedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source is left with -1, so only one of the two objects closes the descriptor.
OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : refusal(other.refusal), error(other.error), size(other.size), m_fd(std::exchange(other.m_fd, -1))
{
}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept
{
    // Without this test, assigning an object to itself would close the descriptor it is meant to
    // keep.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        refusal = other.refusal;
        error = other.error;
        size = other.size;
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

int OpenedFile::Release()
{
    return std::exchange(m_fd, -1);
}

OpenedFile Open(const std::filesystem::path& file, uint64_t limit)
{
    OpenedFile opened;
    if (!examineInto(opened, file, limit))
        return opened;
    // Without waiting: a FIFO put in the file's place since the check would
    // otherwise block here until someone writes into it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.refusal = Refusal::cannotOpen;
        opened.error = errno;
        return opened;
    }
    // From here `opened` owns the descriptor, so its destructor closes it on an early return.
    opened.m_fd = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        opened.refusal = Refusal::cannotOpen;
        opened.error = errno;
        return opened;
    }
    // The size from fstat replaces the one from stat, since it belongs to the file that is really
    // open.
    opened.size = static_cast<uint64_t>(status.st_size);
    opened.refusal = judge(status, limit);
    if (!opened.ok()) {
        ::close(std::exchange(opened.m_fd, -1));
        return opened;
    }
    // Readers of a regular file never wait anyway; libraries expect a blocking descriptor.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return opened;
}

Reading Read(const std::filesystem::path& file, uint64_t limit)
{
    Reading reading;
    OpenedFile opened = Open(file, limit);
    reading.refusal = opened.refusal;
    reading.error = opened.error;
    reading.size = opened.size;
    if (!opened.ok())
        return reading;
    // The buffer is sized from the file, so running out of memory is reported as a failed read
    // instead of leaving this function as an exception.
    try {
        reading.refusal = readAll(opened.Descriptor(), opened.size, limit, reading.bytes, reading.error);
    } catch (const std::bad_alloc&) {
        reading.refusal = Refusal::cannotRead;
        reading.error = ENOMEM;
    }
    // A file that grew while being read may have had an allowed size when it was opened. With 900
    // bytes then and a limit of 1000, readAll stops at 1001, and that is the size reported.
    if (reading.refusal == Refusal::tooLarge)
        reading.size = std::max<uint64_t>(reading.size, reading.bytes.size());
    // Swapping with an empty string gives the memory back, and no partial contents reach the
    // caller.
    if (!reading.ok())
        std::string().swap(reading.bytes);
    return reading;
}

Reading Examine(const std::filesystem::path& file, uint64_t limit)
{
    Reading reading;
    examineInto(reading, file, limit);
    return reading;
}

std::string RefusalMessage(const std::string& name, Refusal refusal, uint64_t size, uint64_t limit)
{
    std::string message;
    if (refusal == Refusal::notRegular) {
        message = kNotRegularMessage;
    } else if (refusal == Refusal::tooLarge) {
        message = kTooLargeMessage;
        replace(message, "%2", groupedDigits(size));
        replace(message, "%3", groupedDigits(limit));
    } else {
        return {};
    }
    // The name goes in last, so a file name that itself contains "%2" or "%3" is not mistaken for
    // a marker.
    replace(message, "%1", name);
    return message;
}

std::string RefusalMessage(const std::string& name, const Reading& reading, uint64_t limit)
{
    return RefusalMessage(name, reading.refusal, reading.size, limit);
}

std::string ErrorReason(int error)
{
    switch (error) {
    case ENOENT:
        return "見つかりません";
    case EACCES:
    case EPERM:
        return "アクセスが許可されていません";
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空きが足りません";
    case EROFS:
        return "読み取り専用の場所です";
    case ELOOP:
        return "シンボリックリンクが循環しています";
    case ENOTDIR:
        return "途中のフォルダがありません";
    case EIO:
        return "入出力エラーが起きました";
    case ENOMEM:
        return "メモリが足りません";
    default:
        return std::strerror(error);
    }
}

std::string DescribeRefusal(const std::string& name, const Reading& reading, uint64_t limit)
{
    std::string message = RefusalMessage(name, reading, limit);
    // The text is also empty for a reading without refusal, which must return here before the
    // error wording below.
    if (!message.empty() || reading.ok())
        return message;
    if (reading.refusal == Refusal::cannotOpen && reading.error == ENOENT)
        return name + " が見つかりません。";
    // A refusal that carries no errno is described as an input/output error.
    return name + " を読み込めません（" + ErrorReason(reading.error ? reading.error : EIO) + "）。";
}

} // namespace BoundedFile
