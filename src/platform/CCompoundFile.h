#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of a structured-storage file: a stream with its bytes, or a
// storage with its class id and its entries, in the order the file gave them.
struct CStorageEntry {
    std::string name;
    bool isStorage = false;
    std::string bytes;
    std::array<uint8_t, 16> classId{};
    std::vector<CStorageEntry> children;
};

// A structured-storage (compound) file held whole in memory. Everything read
// is kept, so the streams and storages the program does not understand (the
// storages of embedded objects) are written back as they came. Names are
// looked up without regard to case, as on the system the files come from.
class CCompoundFile {
public:
    static constexpr const char* kContentsStream = "Contents";

    CCompoundFile();

    // Reads a file. A file that is not a compound file becomes the
    // "Contents" stream of a new one. Throws CFileException when the file
    // cannot be read or a compound file is damaged, CFileRefusedException
    // when it is no regular file or larger than any drawing. The bytes read
    // are handed to `bytesRead` when it is given, for a caller that needs them too.
    static CCompoundFile ReadFile(const std::string& path, std::string* bytesRead = nullptr);
    static CCompoundFile FromBytes(std::string_view bytes, const std::string& nameForErrors = {});

    // The whole compound file. Throws CFileException when it cannot be built.
    std::string ToBytes() const;
    // Writes through a temporary file in the same folder and a rename: a
    // failed write leaves any old file as it was. Throws CFileException.
    void WriteFile(const std::string& path) const;

    // A stream of the root storage, or null.
    const std::string* FindStream(std::string_view name) const;
    // Replaces the root's stream of that name (any case) or adds it.
    void SetStream(std::string_view name, std::string bytes);

    // Whether the bytes read were a compound file (not a plain file taken as "Contents").
    bool WasCompound() const { return m_wasCompound; }
    const CStorageEntry& Root() const { return m_root; }
    CStorageEntry& Root() { return m_root; }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    CStorageEntry m_root;
    bool m_wasCompound = false;
};
