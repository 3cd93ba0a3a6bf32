/*
 * Moves raw bytes between records and a byte stream in one fixed direction, and encodes class
 * references as tags. WriteClass and ReadClass mirror each other: the writer maps classes to
 * indices, the reader keeps classes by index, and both number them by first appearance. References
 * must therefore be read in the order they were written, with none skipped. The private word and
 * dword helpers go through Read and Write, so the direction checks cover them too.
 */
#include "CArchive.h"

#include "CArchiveException.h"
#include "CByteStream.h"
#include "CRuntimeClass.h"

CArchive::CArchive(CByteStream& stream, Mode mode, std::string name)
    : m_stream(stream), m_mode(mode), m_name(std::move(name))
{
}

size_t CArchive::Read(void* buffer, size_t count)
{
    requireLoading();
    return m_stream.Read(buffer, count);
}

void CArchive::Write(const void* buffer, size_t count)
{
    requireStoring();
    m_stream.Write(buffer, count);
}

uint64_t CArchive::Remaining() const
{
    // A storing archive reports 0 rather than throwing.
    return IsLoading() ? m_stream.Remaining() : 0;
}

void CArchive::Flush()
{
    if (IsStoring())
        m_stream.Flush();
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    auto known = m_storedClasses.find(cls);
    if (known != m_storedClasses.end()) {
        uint32_t index = known->second;
        // The third class stored has index 3 and is written as 0x8003. Index 0x7FFF would become
        // 0xFFFF, the tag of a new class, so from there on a marker word and a 4-byte reference
        // are used.
        if (index < kBigObjectTag) {
            writeWord(static_cast<uint16_t>(kClassTag | index));
        } else {
            writeWord(kBigObjectTag);
            writeDword(kBigClassTag | index);
        }
        return;
    }
    std::string name = cls->m_lpszClassName;
    writeWord(kNewClassTag);
    writeWord(cls->m_wSchema);
    writeWord(static_cast<uint16_t>(name.size()));
    Write(name.data(), name.size());
    // The index is given only after name and schema are written, matching the moment at which
    // readNewClass adds its entry.
    m_storedClasses.emplace(cls, m_nextIndex++);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, unsigned* schema)
{
    uint16_t tag = readWord();
    const CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag) {
        cls = readNewClass(schema);
    } else {
        // Brings both forms to the 4-byte layout: 0x8003 becomes 0x80000003. A word without its
        // top bit, such as 0x0003, is no class reference and fails the next test.
        uint32_t reference = tag == kBigObjectTag ? readDword()
                                                  : (static_cast<uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag);
        if (!(reference & kBigClassTag))
            throw CArchiveException(CArchiveException::badIndex, m_name);
        cls = classAtIndex(reference & ~kBigClassTag);
        // A repeated reference stores no schema, so the caller gets that of the program's own
        // class; readNewClass gives the stored one.
        if (schema)
            *schema = cls->m_wSchema;
    }
    if (requested && !cls->IsDerivedFrom(requested))
        throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
    return cls;
}

const CRuntimeClass* CArchive::readNewClass(unsigned* schema)
{
    uint16_t storedSchema = readWord();
    uint16_t length = readWord();
    std::string name(length, '\0');
    readExactly(name.data(), length);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (!cls)
        throw CArchiveException(CArchiveException::badClass, name);
    if (schema)
        *schema = storedSchema;
    // The empty slot makes positions in the vector equal the writer's indices, which start at 1.
    if (m_loadedClasses.empty())
        m_loadedClasses.push_back(nullptr); // index 0 is never used
    m_loadedClasses.push_back(cls);
    return cls;
}

const CRuntimeClass* CArchive::classAtIndex(uint32_t index) const
{
    if (index == 0 || index >= m_loadedClasses.size())
        throw CArchiveException(CArchiveException::badIndex, m_name);
    return m_loadedClasses[index];
}

void CArchive::requireLoading() const
{
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly, m_name);
}

void CArchive::requireStoring() const
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly, m_name);
}

void CArchive::readExactly(void* buffer, size_t count)
{
    // The stream may deliver fewer bytes at its end; for tags and names that is an error.
    if (Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile, m_name);
}

uint16_t CArchive::readWord()
{
    unsigned char bytes[2];
    readExactly(bytes, 2);
    // Words are little-endian whatever the machine: bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t CArchive::readDword()
{
    unsigned char bytes[4];
    readExactly(bytes, 4);
    // The top byte is widened to unsigned first, so that a value of 0x80 or more is not shifted
    // into the sign bit of an int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void CArchive::writeWord(uint16_t value)
{
    unsigned char bytes[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    Write(bytes, 2);
}

void CArchive::writeDword(uint32_t value)
{
    unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Write(bytes, 4);
}
