#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Reading files that come from outside the program. Only a regular file is
// opened, and only when its size is within the limit of its kind: a FIFO, a
// device or a folder is refused before it is opened, and the descriptor is
// opened without waiting and checked again, so one swapped in after the check
// cannot block either. Nothing is read beyond the limit, whatever the file
// grows to while it is read.
namespace BoundedFile {

enum class Refusal {
    none,
    cannotOpen, // missing, forbidden: `error` says why
    notRegular, // a folder, FIFO, device or socket
    tooLarge,   // `size` is beyond the limit
    cannotRead, // a read failed: `error` says why
};

struct Reading {
    Refusal refusal = Refusal::none;
    int error = 0;
    uint64_t size = 0;
    std::string bytes;
    bool ok() const { return refusal == Refusal::none; }
};

// An open descriptor of a regular file within the limit, for libraries that
// read by themselves; closes itself unless released.
class OpenedFile {
public:
    OpenedFile() = default;
    ~OpenedFile();
    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    Refusal refusal = Refusal::none;
    int error = 0;
    uint64_t size = 0;

    bool ok() const { return refusal == Refusal::none; }
    int Descriptor() const { return m_fd; }
    // The descriptor, now the caller's to close.
    int Release();

private:
    friend OpenedFile Open(const std::filesystem::path& file, uint64_t limit);
    int m_fd = -1;
};

OpenedFile Open(const std::filesystem::path& file, uint64_t limit);
// The whole file.
Reading Read(const std::filesystem::path& file, uint64_t limit);
// The check Open makes, without opening: for a message before a library is
// handed the path.
Reading Examine(const std::filesystem::path& file, uint64_t limit);

// What the user is told of a file that is not regular or too large; empty for
// other refusals, which each reader reports in its own words. `name` is the
// file as the user named it.
std::string RefusalMessage(const std::string& name, Refusal refusal, uint64_t size, uint64_t limit);
std::string RefusalMessage(const std::string& name, const Reading& reading, uint64_t limit);
// The same for every refusal, a missing or unreadable file included.
std::string DescribeRefusal(const std::string& name, const Reading& reading, uint64_t limit);
// Why a system call failed, in the user's words ("アクセスが許可されていません").
std::string ErrorReason(int error);

} // namespace BoundedFile
