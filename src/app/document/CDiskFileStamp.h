#pragma once

#include <cstdint>
#include <string>

// What a file on disk looked like when the program last read or wrote it:
// a later look tells whether another program has written it since. A save
// writes a new file and renames it over the old one, so the file's identity
// tells a save apart even within the clock's tick.
class CDiskFileStamp {
public:
    // The file as it stands now; an unknown stamp when it cannot be seen.
    static CDiskFileStamp Of(const std::string& path);

    bool IsKnown() const { return m_known; }
    // Whether the path names the file this stamp was taken of.
    bool Names(const std::string& path) const;
    // The file still exists and has been written since the stamp was taken.
    bool ChangedOnDisk() const;

private:
    bool sameFileAs(const CDiskFileStamp& other) const;

    bool m_known = false;
    std::string m_path;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_writeSeconds = 0;
    std::int64_t m_writeNanoseconds = 0;
    std::int64_t m_size = 0;
};
