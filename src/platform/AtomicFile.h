#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every file the program writes (drawings, images, exports, settings) goes
// through here. A file is replaced whole: written to a temporary file
// "<name>.tmp-XXXXXX" beside the file it replaces, then renamed over it, so a
// crash or a full disk never leaves half a file behind. A path that is a
// symbolic link is followed: the file it names is replaced and the link stays
// (a dangling link gets its file made). Only a regular file is ever replaced:
// a folder, FIFO or device in the place is refused. The temporary files left
// by an earlier write that did not finish (the program was killed) are
// removed by the next write to the same file.
namespace AtomicFile {

// Why a write did not happen.
enum class Failure {
    none,
    notRegular,   // the target is a folder, FIFO, device or socket
    keptAsFound,  // the program refused to read the file in this run and so keeps it
    cannotCreate, // no temporary file beside the target: `error` says why
    cannotWrite,  // writing, syncing or renaming failed: `error` says why
};

// A file being written: its temporary file is open from the start; Commit
// puts it in place of the target. Without a Commit the temporary file is
// removed and the target stays as it was.
class Replacement {
public:
    explicit Replacement(const std::filesystem::path& file);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool ok() const { return m_failure == Failure::none; }
    // A stream on the temporary file, for writers that write piece by piece;
    // null when the file could not be prepared.
    std::FILE* Stream() { return m_stream; }
    bool Append(std::string_view bytes);
    // Flushes, syncs and renames; false (and the target untouched) when any step failed.
    bool Commit();

    Failure failure() const { return m_failure; }
    int error() const { return m_error; }
    // The regular file replaced, after following links.
    const std::filesystem::path& Target() const { return m_target; }

private:
    void fail(Failure failure, int error);
    void discard();

    std::filesystem::path m_target;
    std::string m_temporary;
    std::FILE* m_stream = nullptr;
    Failure m_failure = Failure::none;
    int m_error = 0;
};

// Writes the whole file. Returns false (and leaves any old file as it was)
// when the file cannot be written; errno and FailureReason() then say why.
bool Write(const std::filesystem::path& file, std::string_view bytes);

// Why the last write on this thread failed, in the user's words, for the
// message that names the file ("通常のファイルではありません" and the like).
std::string FailureReason();

// The file a write of `file` replaces: `file` with its symbolic links followed.
std::filesystem::path ResolvedTarget(const std::filesystem::path& file);

// The whole content of a regular file of at most `limit` bytes, or nothing
// when it cannot be read; a file refused for its kind or size is noted in the
// program's log (BoundedFile says what a reader may tell the user instead).
std::optional<std::string> Read(const std::filesystem::path& file, uint64_t limit);

// Reads a file the program writes back later (settings, the link file). A
// file that exists but is refused (too large, not a regular file, unreadable)
// is kept as it was for the rest of the run: Write and Remove refuse it, and
// the refusal waits in TakeRefusalNotes for the user to be told once. A
// missing file is no refusal: the program makes it. A caller that tells the
// user itself passes `refusal`, which receives the sentence instead.
std::optional<std::string> ReadToRewrite(const std::filesystem::path& file, uint64_t limit,
                                         std::string* refusal = nullptr);
// The refusals ReadToRewrite met since the last call, each file once per run:
// "<file> は…" sentences naming the file and the reason.
std::vector<std::string> TakeRefusalNotes();
// True when ReadToRewrite refused the file in this run.
bool IsKeptAsFound(const std::filesystem::path& file);
// Deletes a regular file the program made, unless it is kept as found.
bool Remove(const std::filesystem::path& file);

} // namespace AtomicFile
