#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a file on disk looked like when the program last read or wrote it:
// a later look tells whether another program has written it since. A save
// writes a new file and renames it over the old one, so the file's identity
// tells a save apart even within the clock's tick. A program that rewrites
// the file in place at the same size within the tick, or puts its time of
// writing back, changes none of these: a digest of the contents tells it.
class CDiskFileStamp {
public:
    // The file as it stands now; an unknown stamp when it cannot be seen.
    static CDiskFileStamp Of(const std::string& path);
    // The file as it stands now, with the contents just read from it: taken
    // before the reading, so that a write while it lasts counts as a change.
    static CDiskFileStamp BeforeReading(const std::string& path);
    void SetContentsRead(std::string_view bytes);

    bool IsKnown() const { return m_known; }
    // Whether the path names the file this stamp was taken of.
    bool Names(const std::string& path) const;
    // The file still exists and has been written since the stamp was taken.
    bool ChangedOnDisk() const;

private:
    static CDiskFileStamp statusOf(const std::string& path);
    static std::optional<std::uint64_t> digestOf(const std::string& path);
    static std::uint64_t digestOfBytes(std::string_view bytes);
    bool sameStatusAs(const CDiskFileStamp& other) const;

    bool m_known = false;
    std::string m_path;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_writeSeconds = 0;
    std::int64_t m_writeNanoseconds = 0;
    std::int64_t m_size = 0;
    // None when the contents could not be read.
    std::optional<std::uint64_t> m_digest;
};
