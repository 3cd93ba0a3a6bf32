#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CByteStream;
struct CRuntimeClass;

// A one-direction archive over a byte stream. Records put their own encoding on
// it; the archive itself adds only the class references of child records, in the
// form stored drawings have always used:
//   a class seen for the first time: 0xFFFF, the schema, the name length (all
//   2-byte words) and the name; a class seen before: 0x8000 | its index, where
//   indices count from 1 in the order the classes first appeared.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // The format number of the drawings this program writes.
    static constexpr int kCurrentFileVersion = 358;

    CArchive(CByteStream& stream, Mode mode, std::string name = {});
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // Reads up to `count` bytes and returns how many the stream delivered.
    size_t Read(void* buffer, size_t count);
    void Write(const void* buffer, size_t count);
    // Bytes left to read; record readers check claimed lengths against it.
    uint64_t Remaining() const;
    void Flush();

    // The format number of the drawing being read or written; record readers
    // gate fields on it.
    int GetFileVersion() const { return m_fileVersion; }
    void SetFileVersion(int version) { m_fileVersion = version; }

    // The name reported in archive exceptions when no record names itself.
    const std::string& GetName() const { return m_name; }

    void WriteClass(const CRuntimeClass* cls);
    // Reads a class reference. Throws CArchiveException: badClass for a class
    // name no class of the program bears or one not derived from `requested`,
    // badIndex for a reference to an index never seen.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, unsigned* schema = nullptr);

private:
    static constexpr uint16_t kNewClassTag = 0xFFFF;
    static constexpr uint16_t kClassTag = 0x8000;
    static constexpr uint16_t kBigObjectTag = 0x7FFF;
    static constexpr uint32_t kBigClassTag = 0x80000000;

    void requireLoading() const;
    void requireStoring() const;
    void readExactly(void* buffer, size_t count);
    uint16_t readWord();
    uint32_t readDword();
    void writeWord(uint16_t value);
    void writeDword(uint32_t value);
    const CRuntimeClass* readNewClass(unsigned* schema);
    const CRuntimeClass* classAtIndex(uint32_t index) const;

    CByteStream& m_stream;
    Mode m_mode;
    std::string m_name;
    int m_fileVersion = kCurrentFileVersion;
    std::map<const CRuntimeClass*, uint32_t> m_storedClasses;
    std::vector<const CRuntimeClass*> m_loadedClasses;
    uint32_t m_nextIndex = 1;
};
