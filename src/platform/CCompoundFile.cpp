/*
 * Loads a drawing file into a tree of storages and streams held in memory, and writes such a tree
 * back. ReadFile fetches the bytes within the size limit and hands them to FromBytes, which checks
 * the signature and the root entry before TreeReader copies everything out of libgsf. WriteFile
 * goes the other way through ToBytes and writeStorage. No libgsf object outlives these calls.
 * FindStream and SetStream work on the top-level streams only.
 */
#include "CCompoundFile.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "CFileException.h"
#include "CFileRefusedException.h"
#include "FileSizeLimits.h"
#include "LibraryLogRouting.h"
#include "TextCase.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// Storages nested deeper than this are taken as damage.
constexpr int kMaxDepth = 64;

struct GObjectUnref {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

// No null test is needed, because unique_ptr does not call its deleter for a null pointer.
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

// The static local makes this run once, even when several threads arrive together. Log routing is
// set up before gsf_init, so messages from the start of the library are routed too.
void initialiseOnce()
{
    static const bool initialised = [] {
        RouteLibraryLogToDiagnosticLog();
        gsf_init();
        return true;
    }();
    (void)initialised;
}

[[noreturn]] void throwDamaged(const std::string& name, const std::string& detail)
{
    throw CFileException(CFileException::invalidFile, name, "damaged compound file: " + detail);
}

bool hasSignature(std::string_view bytes)
{
    // The size is tested first, since memcmp would read past the end of a shorter buffer.
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

// Starts at the highest byte and shifts it up: bytes 01 02 00 00 give 0x0201. The caller must make
// sure that four bytes follow `offset`.
uint32_t littleEndianAt(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The root entry is the first entry of the directory and never has siblings.
// libgsf reads the siblings of a root that claims some without any parent to
// hold them and never frees them; such a file is damaged, and refused before
// libgsf sees it. A directory the header cannot place is left to libgsf,
// which refuses it before reading any entry.
bool rootEntryHasSiblings(std::string_view bytes)
{
    constexpr size_t kHeaderSize = 512;
    constexpr size_t kSectorShiftAt = 0x1E, kFirstDirectorySectorAt = 0x30;
    constexpr size_t kLeftSiblingAt = 0x44, kRightSiblingAt = 0x48, kEntrySize = 128;
    constexpr uint32_t kNoStream = 0xFFFFFFFF;
    if (bytes.size() < kHeaderSize)
        return false;
    // The shift is a 2-byte field, so the two bytes read beyond it are masked off.
    const unsigned shift = littleEndianAt(bytes, kSectorShiftAt) & 0xFFFF;
    if (shift < 6 || shift > 30)
        return false;
    const uint64_t sector = littleEndianAt(bytes, kFirstDirectorySectorAt);
    // The header takes the place of one sector, but at least 512 bytes. With shift 9, sector 2
    // starts at 512 + 1024 = 1536; with shift 12, sector 1 starts at 4096 + 4096 = 8192. The
    // 64-bit arithmetic holds even the largest sector number and shift allowed here.
    const uint64_t root = std::max<uint64_t>(kHeaderSize, uint64_t(1) << shift) + (sector << shift);
    if (root + kEntrySize > bytes.size())
        return false;
    return littleEndianAt(bytes, root + kLeftSiblingAt) != kNoStream ||
           littleEndianAt(bytes, root + kRightSiblingAt) != kNoStream;
}

// --- reading --------------------------------------------------------------

class TreeReader {
public:
    TreeReader(uint64_t fileSize, std::string name) : m_fileSize(fileSize), m_name(std::move(name)) {}

    void readStorage(GsfInfile* storage, CStorageEntry& entry, int depth)
    {
        // The root has depth 0, so a storage at depth 64 is still read and one at 65 is refused.
        // This bounds the recursion for a damaged file.
        if (depth > kMaxDepth)
            throwDamaged(m_name, "storages nested too deep");
        if (GSF_IS_INFILE_MSOLE(storage))
            gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(storage), entry.classId.data());
        const int count = gsf_infile_num_children(storage);
        for (int i = 0; i < count; ++i) {
            // The child is a new reference, which GPtr releases on each turn and also when an
            // exception leaves the loop.
            GPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
            if (!child)
                throwDamaged(m_name, "unreadable entry");
            // The reference stays valid during the recursion, which adds to the children of
            // `added` and not to this vector.
            CStorageEntry& added = entry.children.emplace_back();
            const char* childName = gsf_infile_name_by_index(storage, i);
            added.name = childName ? childName : "";
            // Being a GsfInfile is not enough to make a storage: a negative child count marks a
            // stream. An empty storage has count 0 and stays a storage.
            if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
                added.isStorage = true;
                readStorage(GSF_INFILE(child.get()), added, depth + 1);
            } else {
                added.bytes = readStream(child.get());
            }
        }
    }

private:
    std::string readStream(GsfInput* stream)
    {
        const gsf_off_t size = gsf_input_size(stream);
        // A stream can never be larger than the file that holds it.
        if (size < 0 || static_cast<uint64_t>(size) > m_fileSize)
            throwDamaged(m_name, "stream larger than the file");
        std::string bytes(static_cast<size_t>(size), '\0');
        // An empty stream skips the read, which would otherwise have to be told apart from a
        // failed one.
        if (size > 0 &&
            !gsf_input_read(stream, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data())))
            throwDamaged(m_name, "stream cut short");
        return bytes;
    }

    uint64_t m_fileSize;
    std::string m_name;
};

// --- writing --------------------------------------------------------------

void writeStorage(GsfOutfile* storage, const CStorageEntry& entry)
{
    // Works depth first: a storage is closed only after all its children have been written and
    // closed.
    for (const CStorageEntry& child : entry.children) {
        GPtr<GsfOutput> output(gsf_outfile_new_child(storage, child.name.c_str(), child.isStorage));
        if (!output)
            throw CFileException(CFileException::genericException, child.name,
                                 "cannot add a compound-file entry");
        if (child.isStorage) {
            if (GSF_IS_OUTFILE_MSOLE(output.get()))
                gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(output.get()), child.classId.data());
            writeStorage(GSF_OUTFILE(output.get()), child);
        } else if (!child.bytes.empty() &&
                   !gsf_output_write(output.get(), child.bytes.size(),
                                     reinterpret_cast<const guint8*>(child.bytes.data()))) {
            throw CFileException(CFileException::genericException, child.name, "cannot write a stream");
        }
        gsf_output_close(output.get());
    }
}

std::vector<CStorageEntry>::iterator findChild(std::vector<CStorageEntry>& children, std::string_view name)
{
    // Looks only at the given level and skips storages, so a storage of the same name does not
    // hide a stream.
    for (auto it = children.begin(); it != children.end(); ++it)
        if (!it->isStorage && CCompoundFile::NamesEqual(it->name, name))
            return it;
    return children.end();
}

} // namespace

CCompoundFile::CCompoundFile()
{
    // The root counts as a storage from the start, also in a file built from nothing.
    m_root.isStorage = true;
}

bool CCompoundFile::NamesEqual(std::string_view a, std::string_view b)
{
    return TextCase::EqualsIgnoringCase(a, b);
}

CCompoundFile CCompoundFile::ReadFile(const std::string& path, std::string* bytesRead)
{
    BoundedFile::Reading reading = BoundedFile::Read(path, kMaxDrawingFileBytes);
    if (reading.ok()) {
        // Parsing comes before the move below, because FromBytes works on a view of
        // `reading.bytes`. If it throws, `bytesRead` is left untouched.
        CCompoundFile file = FromBytes(reading.bytes, path);
        if (bytesRead)
            *bytesRead = std::move(reading.bytes);
        return file;
    }
    // A file of the wrong type or size has a message ready for the user; other failures give an
    // empty one and are reported by errno.
    const std::string refusal = BoundedFile::RefusalMessage(path, reading, kMaxDrawingFileBytes);
    if (!refusal.empty())
        throw CFileRefusedException(path, refusal);
    throw CFileException(CFileException::CauseFromErrno(reading.error), path, std::strerror(reading.error));
}

CCompoundFile CCompoundFile::FromBytes(std::string_view bytes, const std::string& nameForErrors)
{
    CCompoundFile file;
    // Bytes without the signature are not an error: they become the contents stream as a whole,
    // and `m_wasCompound` is not set, so a caller can tell the two forms apart.
    if (!hasSignature(bytes)) {
        file.SetStream(kContentsStream, std::string(bytes));
        return file;
    }
    if (rootEntryHasSiblings(bytes))
        throwDamaged(nameForErrors, "the root entry has siblings");
    initialiseOnce();
    // FALSE leaves the buffer with the caller, so `bytes` must outlive the libgsf objects. They
    // are gone when this function returns, and the tree holds copies.
    GPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                              static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError* rawError = nullptr;
    GPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), &rawError));
    // Takes over the error at once, so it is freed even when throwDamaged leaves with its text.
    std::unique_ptr<GError, GErrorFree> error(rawError);
    if (!root)
        throwDamaged(nameForErrors, error ? error->message : "not readable");
    TreeReader(bytes.size(), nameForErrors).readStorage(root.get(), file.m_root, 0);
    file.m_wasCompound = true;
    return file;
}

std::string CCompoundFile::ToBytes() const
{
    initialiseOnce();
    GPtr<GsfOutput> memory(gsf_output_memory_new());
    {
        // The inner scope releases the root before the size and data of the memory sink are read;
        // closing the root is what completes the file.
        GPtr<GsfOutfile> root(gsf_outfile_msole_new(memory.get()));
        if (!root)
            throw CFileException(CFileException::genericException, {}, "cannot build a compound file");
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), m_root.classId.data());
        writeStorage(root.get(), m_root);
        if (!gsf_output_close(GSF_OUTPUT(root.get())))
            throw CFileException(CFileException::genericException, {}, "cannot finish a compound file");
    }
    const gsf_off_t size = gsf_output_size(memory.get());
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    // Closing the root storage has closed the memory sink as well.
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
}

void CCompoundFile::WriteFile(const std::string& path) const
{
    const std::string bytes = ToBytes();
    // Cleared so that an errno left by an earlier call is not blamed for this failure. If the
    // write fails without setting one, EIO stands in.
    errno = 0;
    if (!AtomicFile::Write(path, bytes)) {
        const int error = errno ? errno : EIO;
        CFileException failure(CFileException::CauseFromErrno(error), path, std::strerror(error));
        failure.m_userReason = AtomicFile::FailureReason();
        throw failure;
    }
}

const std::string* CCompoundFile::FindStream(std::string_view name) const
{
    // The cast only lets findChild serve both methods; nothing is changed through it. The pointer
    // returned leads into the tree, and adding a stream later may move the entries and leave it
    // dangling.
    auto& children = const_cast<std::vector<CStorageEntry>&>(m_root.children);
    auto it = findChild(children, name);
    return it == children.end() ? nullptr : &it->bytes;
}

void CCompoundFile::SetStream(std::string_view name, std::string bytes)
{
    // An existing stream keeps its place and the spelling of its name; only its bytes are
    // replaced. A new one is added at the end of the root.
    auto it = findChild(m_root.children, name);
    if (it == m_root.children.end()) {
        CStorageEntry& added = m_root.children.emplace_back();
        added.name = std::string(name);
        added.bytes = std::move(bytes);
        return;
    }
    it->bytes = std::move(bytes);
}
