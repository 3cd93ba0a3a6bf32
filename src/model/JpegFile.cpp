#include "JpegFile.h"

#include "AtomicFile.h"
#include "ImageFileIo.h"
#include "ImageLimits.h"
#include "MessageBox.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>

// libjpeg reports errors by calling its error exit, which must not return. Ours
// jumps back to the operation that installed it. Nothing with a destructor may
// live in the frames the jump skips, so the library calls sit in the plain
// functions decodeJpeg and encodeJpeg, whose state is plain data kept by their
// callers.

namespace {

constexpr const char* kFatalErrorCaption = "JPEG Fatal Error";
constexpr const char* kOutOfMemory = "JpegFile :\nOut of memory";

struct JpegErrorManager {
    jpeg_error_mgr library; // first: libjpeg hands this address back as cinfo->err
    jmp_buf recovery;
};

// Called from inside libjpeg's C frames: nothing may propagate out of it.
void showMessage(const char* text, unsigned style, const char* caption) noexcept
{
    try {
        KvMessageBox(text, style, caption ? caption : std::string());
    } catch (...) {
    }
}

void JpegErrorExit(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    showMessage(text, MB_OK | MB_ICONSTOP, kFatalErrorCaption);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->recovery, 1);
}

// Warnings (a truncated file, a bad marker) go nowhere: the picture still decodes.
void ignoreLibraryOutput(j_common_ptr) {}

void installErrorExit(JpegErrorManager& errors)
{
    jpeg_std_error(&errors.library);
    errors.library.error_exit = JpegErrorExit;
    errors.library.output_message = ignoreLibraryOutput;
}

struct DecodeState {
    jpeg_decompress_struct decoder;
    JpegErrorManager errors;
    JDIMENSION width;
    JDIMENSION height;
};

// One decoded scanline as a DIB row: blue, green, red; grey repeated thrice.
void copyScanline(const JSAMPLE* from, unsigned char* to, JDIMENSION width, int components)
{
    for (JDIMENSION x = 0; x < width; ++x, to += 3) {
        if (components == 3) {
            to[0] = from[3 * x + 2];
            to[1] = from[3 * x + 1];
            to[2] = from[3 * x];
        } else {
            to[0] = to[1] = to[2] = from[x];
        }
    }
}

// Reads the header and leaves the decoder open for decodeJpegRows when the
// picture can be decoded: one or three components, within the pixel limit.
// The caller allocates the rows in between, outside the frames libjpeg may
// jump across.
bool readJpegHeader(DecodeState* s, FILE* file)
{
    installErrorExit(s->errors);
    s->decoder.err = &s->errors.library;
    if (setjmp(s->errors.recovery)) {
        jpeg_destroy_decompress(&s->decoder);
        return false;
    }
    jpeg_create_decompress(&s->decoder);
    // Progressive files keep whole coefficient planes; hold them to our cap too.
    s->decoder.mem->max_memory_to_use = static_cast<long>(kMaxImageBytes);
    jpeg_stdio_src(&s->decoder, file);
    jpeg_read_header(&s->decoder, TRUE);
    // The library writes the DIB's byte order itself, grey included, for the
    // colour spaces it can convert; others come as they are and are copied.
    const J_COLOR_SPACE space = s->decoder.jpeg_color_space;
    if (space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB)
        s->decoder.out_color_space = JCS_EXT_BGR;
    jpeg_calc_output_dimensions(&s->decoder);
    const int components = s->decoder.output_components;
    s->width = s->decoder.output_width;
    s->height = s->decoder.output_height;
    if ((components != 1 && components != 3) || !WithinPicturePixelLimit(s->width, s->height)) {
        jpeg_destroy_decompress(&s->decoder);
        return false;
    }
    return true;
}

// Decodes straight into the DIB rows (bottom row first), so that the picture
// is held once and, in the usual colour spaces, written once; closes the decoder.
bool decodeJpegRows(DecodeState* s, unsigned char* rows, size_t stride)
{
    if (setjmp(s->errors.recovery)) {
        jpeg_destroy_decompress(&s->decoder);
        return false;
    }
    jpeg_start_decompress(&s->decoder);
    const int components = s->decoder.output_components;
    const bool inDibOrder = s->decoder.out_color_space == JCS_EXT_BGR;
    JSAMPARRAY line =
        inDibOrder ? nullptr
                   : (*s->decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s->decoder), JPOOL_IMAGE,
                                                     s->width * static_cast<JDIMENSION>(components), 1);
    while (s->decoder.output_scanline < s->decoder.output_height) {
        unsigned char* row = rows + (s->height - 1 - s->decoder.output_scanline) * stride;
        if (inDibOrder) {
            jpeg_read_scanlines(&s->decoder, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&s->decoder, line, 1);
        copyScanline(line[0], row, s->width, components);
    }
    jpeg_finish_decompress(&s->decoder);
    jpeg_destroy_decompress(&s->decoder);
    return true;
}

struct EncodeState {
    jpeg_compress_struct encoder;
    JpegErrorManager errors;
};

struct EncodeRequest {
    const uint8_t* rows; // packed, top row first
    int width;
    int height;
    int components;
    int quality;
    int dpi;
};

bool encodeJpeg(EncodeState* s, FILE* file, const EncodeRequest* request)
{
    installErrorExit(s->errors);
    s->encoder.err = &s->errors.library;
    if (setjmp(s->errors.recovery)) {
        jpeg_destroy_compress(&s->encoder);
        return false;
    }
    jpeg_create_compress(&s->encoder);
    jpeg_stdio_dest(&s->encoder, file);
    s->encoder.image_width = static_cast<JDIMENSION>(request->width);
    s->encoder.image_height = static_cast<JDIMENSION>(request->height);
    s->encoder.input_components = request->components;
    s->encoder.in_color_space = request->components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults reset the density, so ours goes in after them.
    jpeg_set_defaults(&s->encoder);
    if (request->dpi != 0) {
        const int dpi = request->dpi < 1 ? 1 : request->dpi > 65535 ? 65535 : request->dpi;
        s->encoder.density_unit = 1;
        s->encoder.X_density = static_cast<UINT16>(dpi);
        s->encoder.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_set_quality(&s->encoder, request->quality, TRUE);
    jpeg_start_compress(&s->encoder, TRUE);
    const size_t rowBytes = static_cast<size_t>(request->width) * static_cast<size_t>(request->components);
    while (s->encoder.next_scanline < s->encoder.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(request->rows + s->encoder.next_scanline * rowBytes);
        jpeg_write_scanlines(&s->encoder, &row, 1);
    }
    // Flushes the last bytes; a full disk is reported here as a library error.
    jpeg_finish_compress(&s->encoder);
    jpeg_destroy_compress(&s->encoder);
    return true;
}

// Luminance by the usual weights, truncated.
bool makeGreyRows(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& grey)
{
    const auto bytes = CappedImageBytes(width, height, static_cast<uint64_t>(width));
    if (!bytes)
        return false;
    try {
        grey.resize(*bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t i = 0; i < *bytes; ++i) {
        const uint8_t* p = rgb + 3 * i;
        grey[i] = static_cast<uint8_t>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
    }
    return true;
}

} // namespace

bool WriteJpegFile(const std::string& path, const uint8_t* rgb, int width, int height, int colour,
                   int quality, int dpi)
{
    if (!rgb || width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> grey;
    if (colour == 0 && !makeGreyRows(rgb, width, height, grey)) {
        showMessage("Memory error", MB_OK, nullptr);
        return false;
    }
    AtomicFile::Replacement file(path);
    if (!file.ok()) {
        showMessage(("JpegFile :\nCan't open " + path + "\n" + AtomicFile::FailureReason()).c_str(), MB_OK,
                    nullptr);
        return false;
    }
    const EncodeRequest request{colour ? rgb : grey.data(), width, height, colour ? 3 : 1, quality, dpi};
    EncodeState state;
    return encodeJpeg(&state, file.Stream(), &request) && file.Commit();
}

bool ReadJpegFile(const std::string& path, std::vector<uint8_t>& rows, int& width, int& height)
{
    FILE* file = OpenPictureFile(path);
    if (!file)
        return false;
    DecodeState state;
    if (!readJpegHeader(&state, file)) {
        std::fclose(file);
        return false;
    }
    const uint64_t stride = DibRowLength(state.width, 24);
    const auto bytes = CappedImageBytes(state.width, state.height, stride);
    bool allocated = bytes.has_value();
    if (allocated) {
        try {
            rows.assign(*bytes, 0);
        } catch (const std::bad_alloc&) {
            allocated = false;
        }
    }
    if (!allocated) {
        showMessage(kOutOfMemory, MB_OK | MB_ICONSTOP, nullptr);
        jpeg_destroy_decompress(&state.decoder);
        std::fclose(file);
        return false;
    }
    const bool decoded = decodeJpegRows(&state, rows.data(), static_cast<size_t>(stride));
    std::fclose(file);
    if (!decoded) {
        rows.clear();
        return false;
    }
    width = static_cast<int>(state.width);
    height = static_cast<int>(state.height);
    return true;
}
