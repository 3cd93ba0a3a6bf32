#include "Cabinet.h"

#include "CFileException.h"
#include "CabinetLayout.h"
#include "LibraryLogRouting.h"

#include <gio/gio.h>
#include <libgcab.h>

#include <memory>

namespace {

// The attribute bits a cabinet keeps: read-only, hidden, system and archive.
constexpr guint32 kArchiveAttribute = 0x20;
// The set identifier every drawing's cabinet carries; libgcab always writes 0
// and has no setting for it. It lies in the header, which has no checksum.
constexpr uint16_t kCabinetSetId = 12345;
constexpr size_t kSetIdOffset = 32;

struct GObjectUnref {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorHolder {
    GError* error = nullptr;
    ~GErrorHolder()
    {
        if (error)
            g_error_free(error);
    }
    std::string message(const char* fallback) const { return error ? error->message : fallback; }
};

struct GBytesUnref {
    void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

[[noreturn]] void fail(const std::string& detail, int cause = CFileException::genericException)
{
    throw CFileException(cause, "cabinet", detail);
}

// A cabinet read from a drawing that cannot be unpacked is a damaged file.
[[noreturn]] void failDamaged(const std::string& detail)
{
    fail(detail, CFileException::invalidFile);
}

GPtr<GCabFile> makeFile(const Cabinet::Entry& entry)
{
    std::unique_ptr<GBytes, GBytesUnref> bytes(g_bytes_new(entry.bytes.data(), entry.bytes.size()));
    GPtr<GCabFile> file(gcab_file_new_with_bytes(entry.name.c_str(), bytes.get()));
    gcab_file_set_attributes(file.get(), kArchiveAttribute);
    GDateTime* now = g_date_time_new_now_local();
    gcab_file_set_date_time(file.get(), now);
    g_date_time_unref(now);
    return file;
}

std::vector<Cabinet::Entry> collectEntries(GCabCabinet* cabinet)
{
    std::vector<Cabinet::Entry> entries;
    GPtrArray* folders = gcab_cabinet_get_folders(cabinet);
    for (guint i = 0; i < folders->len; ++i) {
        GSList* files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
        for (GSList* node = files; node; node = node->next) {
            GCabFile* file = GCAB_FILE(node->data);
            Cabinet::Entry& entry = entries.emplace_back();
            const char* name = gcab_file_get_name(file);
            entry.name = name ? name : "";
            if (GBytes* bytes = gcab_file_get_bytes(file)) {
                gsize size = 0;
                const void* data = g_bytes_get_data(bytes, &size);
                entry.bytes.assign(static_cast<const char*>(data), size);
            }
        }
        g_slist_free(files);
    }
    return entries;
}

void stampSetId(std::string& cabinet)
{
    if (cabinet.size() < kSetIdOffset + 2 || cabinet.compare(0, 4, "MSCF") != 0)
        fail("the writer made no cabinet header");
    cabinet[kSetIdOffset] = static_cast<char>(kCabinetSetId & 0xFF);
    cabinet[kSetIdOffset + 1] = static_cast<char>(kCabinetSetId >> 8);
}

} // namespace

namespace Cabinet {

std::string CompressToCabinet(const std::vector<Entry>& files)
{
    RouteLibraryLogToDiagnosticLog();
    GPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    GPtr<GCabFolder> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    for (const Entry& entry : files) {
        GPtr<GCabFile> file = makeFile(entry);
        GErrorHolder error;
        if (!gcab_folder_add_file(folder.get(), file.get(), FALSE, nullptr, &error.error))
            fail(error.message("cannot add a file"));
    }
    GErrorHolder error;
    if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), &error.error))
        fail(error.message("cannot add the folder"));
    // A resizable memory stream is seekable, as the writer needs.
    GPtr<GOutputStream> output(g_memory_output_stream_new_resizable());
    if (!gcab_cabinet_write_simple(cabinet.get(), output.get(), nullptr, nullptr, nullptr, &error.error))
        fail(error.message("cannot write"));
    GMemoryOutputStream* memory = G_MEMORY_OUTPUT_STREAM(output.get());
    std::string bytes(static_cast<const char*>(g_memory_output_stream_get_data(memory)),
                      g_memory_output_stream_get_data_size(memory));
    stampSetId(bytes);
    return bytes;
}

std::vector<Entry> ExtractCabinet(std::string_view bytes)
{
    RouteLibraryLogToDiagnosticLog();
    // The headers' claims are checked before the library reads them, so that
    // nothing is unpacked, nor allocated, for data the limit or the blocks
    // cannot back.
    CabinetLayout::Check(bytes, kMaxUnpackedBytes);
    std::unique_ptr<GBytes, GBytesUnref> data(g_bytes_new(bytes.data(), bytes.size()));
    GPtr<GInputStream> input(g_memory_input_stream_new_from_bytes(data.get()));
    GPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    GErrorHolder error;
    if (!gcab_cabinet_load(cabinet.get(), input.get(), nullptr, &error.error))
        failDamaged(error.message("not a cabinet"));
    // Without a destination folder the files are unpacked into memory.
    if (!gcab_cabinet_extract(cabinet.get(), nullptr, nullptr, nullptr, nullptr, nullptr, &error.error))
        failDamaged(error.message("damaged"));
    return collectEntries(cabinet.get());
}

} // namespace Cabinet
