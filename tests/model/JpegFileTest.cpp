/*
 * Tests how JPEG files are written, read and refused, both through WriteJpegFile directly and
 * through the save and load of CImageBitmap. Written files are checked by their header bytes and,
 * where ImageMagick is installed, by its view of them; loaded pixels are compared within a
 * tolerance because JPEG is lossy. For the failures a recording message service is installed
 * around the call, so that the number of boxes, their text and their caption can be compared.
 * Files go into a temporary folder made by each test.
 */
#include "JpegFile.h"
#include "CHeadlessMessages.h"
#include "CImageBitmap.h"
#include "FileSizeLimit.h"
#include "ImageTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Records the boxes shown while it lives.
class RecordedMessages {
public:
    // The service is handed a pointer to the member, so it must be taken out again before the
    // member dies; the destructor body runs early enough for that. Two recorders must not overlap,
    // since the end of either one leaves no service installed.
    RecordedMessages() { CMessageService::Install(&m_messages); }
    ~RecordedMessages() { CMessageService::Install(nullptr); }
    const std::vector<CHeadlessMessages::Box>& Boxes() const { return m_messages.Boxes(); }

private:
    CHeadlessMessages m_messages;
};

// Three bytes per pixel, red first, with no padding between rows: 7 by 5 pixels take 105 bytes.
// This is the form WriteJpegFile is given in these tests.
std::vector<uint8_t> packedRgb(int width, int height, Rgb colour)
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
    return rgb;
}

// The density fields of the JFIF header: unit, x and y (big-endian).
struct Density {
    int unit, x, y;
    bool operator==(const Density&) const = default;
};

// The fixed offsets hold only when the JFIF segment comes directly after the start marker, so the
// caller first checks for the letters JFIF at offset 6. A density of 72 is stored as 0x00 0x48.
Density jfifDensity(const std::vector<uint8_t>& bytes)
{
    return {bytes[13], bytes[14] << 8 | bytes[15], bytes[16] << 8 | bytes[17]};
}

} // namespace

TEST(JpegFile, WritesSizeDensityAndColourSpace)
{
    TempDir dir;
    struct Case {
        int colour, dpi;
        Density density;
        const char* identified;
    };
    // A dpi of 72 gives unit 1, dots per inch; a dpi of 0 leaves unit 0, where 1 and 1 are only an
    // aspect ratio. A null text skips the outside check.
    const Case cases[] = {
        {1, 72, {1, 72, 72}, "7 5 72 72 PixelsPerInch sRGB"},
        {0, 72, {1, 72, 72}, "7 5 72 72 PixelsPerInch Gray"},
        {1, 0, {0, 1, 1}, nullptr}, // the library's default density
    };
    const std::vector<uint8_t> rgb = packedRgb(7, 5, {200, 100, 50});
    for (const Case& c : cases) {
        const std::string path = dir.file("out.jpg");
        ASSERT_TRUE(WriteJpegFile(path, rgb.data(), 7, 5, c.colour, 90, c.dpi));
        const std::vector<uint8_t> bytes = FileBytes(path);
        ASSERT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 10), "JFIF");
        EXPECT_EQ(jfifDensity(bytes), c.density) << c.dpi;
        if (c.identified && HasTool("identify")) {
            EXPECT_EQ(CommandOutput("identify -format '%w %h %x %y %U %[colorspace]' " + Quoted(path)),
                      c.identified);
        }
    }
}

TEST(JpegFile, SavedPicturesReadBack)
{
    TempDir dir;
    // The colour changes at x = 8, on the border of JPEG's 8 by 8 blocks, so each brightness block
    // is flat. The pixels compared later, at x = 1 and x = 14, lie well away from the edge.
    const CImageBitmap picture = MakePicture(16, 8, [](int x, int) {
        return Rgb{uint8_t(x < 8 ? 250 : 10), 40, 90};
    });
    const std::string colour = dir.file("colour.jpg");
    const std::string grey = dir.file("grey.jpg");
    // The last argument chooses between colour (1) and grey (0).
    ASSERT_TRUE(picture.SaveJpeg(colour, 0, 100, 1));
    ASSERT_TRUE(picture.SaveJpeg(grey, 0, 100, 0));

    CImageBitmap loaded;
    ASSERT_TRUE(loaded.LoadJpeg(colour));
    ASSERT_EQ(loaded.GetWidth(), 16);
    ASSERT_EQ(loaded.GetHeight(), 8);
    const Rgb left = PixelAt(loaded, 1, 1), right = PixelAt(loaded, 14, 6);
    EXPECT_NEAR(left.red, 250, 6);
    EXPECT_NEAR(right.red, 10, 6);
    EXPECT_NEAR(left.blue, 90, 6);

    // A grey file comes back as a 24-bit picture with equal channels; its grey
    // is the luminance 0.299 R + 0.587 G + 0.114 B.
    ASSERT_TRUE(loaded.LoadJpeg(grey));
    for (int x = 0; x < 16; ++x) {
        const Rgb p = PixelAt(loaded, x, 3);
        EXPECT_EQ(p.red, p.green);
        EXPECT_EQ(p.green, p.blue);
    }
    // The sum is 74.75 + 23.48 + 10.26 = 108.49, so grey values from 106 to 111 pass.
    EXPECT_NEAR(PixelAt(loaded, 1, 1).red, 0.299 * 250 + 0.587 * 40 + 0.114 * 90, 3);
}

TEST(JpegFile, ReadsAProgressiveFileFromAnOutsideWriter)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    TempDir dir;
    const std::string path = dir.file("progressive.jpg");
    // Plane interlacing makes the file progressive, and 33 by 17 is no multiple of 8, so the
    // blocks at the right and bottom edges are only partly used.
    ASSERT_TRUE(RunCommand("convert -size 33x17 xc:'#3366cc' -interlace Plane -quality 95 " + Quoted(path)));
    CImageBitmap loaded;
    ASSERT_TRUE(loaded.LoadJpeg(path));
    EXPECT_EQ(loaded.GetWidth(), 33);
    EXPECT_EQ(loaded.GetHeight(), 17);
    EXPECT_NEAR(PixelAt(loaded, 20, 10).blue, 0xcc, 4);
}

TEST(JpegFile, FailuresAndTheirMessages)
{
    TempDir dir;
    const std::vector<uint8_t> rgb = packedRgb(4, 4, {1, 2, 3});
    const std::string valid = dir.file("valid.jpg");
    ASSERT_TRUE(WriteJpegFile(valid, rgb.data(), 4, 4, 1, 75, 0));

    // A header claiming 65000 × 65000 pixels: refused before anything is allocated.
    std::vector<uint8_t> huge = FileBytes(valid);
    // The search starts after the start marker and stops at the first frame header, so later bytes
    // that happen to look the same stay untouched. 0xFD 0xE8 is 65000 with the high byte first,
    // written to both height and width.
    for (size_t i = 2; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 0xFD;
            huge[i + 6] = huge[i + 8] = 0xE8;
            break;
        }
    const std::string oversized = dir.file("oversized.jpg");
    WriteBytes(oversized, huge);
    const std::string corrupt = dir.file("corrupt.jpg");
    // The first two letters are 0x6e and 0x6f, the values quoted in the expected message.
    WriteBytes(corrupt, {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});

    struct Case {
        const char* what;
        std::function<bool()> run;
        std::vector<std::string> texts;
        const char* caption;
    };
    CImageBitmap target = MakePicture(2, 2, [](int, int) { return Rgb{9, 9, 9}; });
    // Nothing runs while the table is built; the lambdas hold references to the locals above and
    // are called in the loop. An empty list of texts means the failure must show no box, and the
    // caption is then not looked at.
    const Case cases[] = {
        {"missing file", [&] { return target.LoadJpeg(dir.file("missing.jpg")); }, {}, nullptr},
        {"corrupt file",
         [&] { return target.LoadJpeg(corrupt); },
         {"Not a JPEG file: starts with 0x6e 0x6f"},
         "JPEG Fatal Error"},
        // Beyond the picture limit: the caller's message says the picture could not be read.
        {"oversized header", [&] { return target.LoadJpeg(oversized); }, {}, nullptr},
        {"no pixels", [&] { return WriteJpegFile(dir.file("a.jpg"), nullptr, 4, 4, 1, 75, 0); }, {}, nullptr},
        {"zero width",
         [&] { return WriteJpegFile(dir.file("a.jpg"), rgb.data(), 0, 4, 1, 75, 0); },
         {},
         nullptr},
        {"file cannot be created",
         [&] { return WriteJpegFile(dir.file("no/such/dir.jpg"), rgb.data(), 4, 4, 1, 75, 0); },
         {"JpegFile :\nCan't open " + dir.file("no/such/dir.jpg").string() +
          "\n書き込む先のフォルダがありません"},
         "Kalvento3"},
        // A device is never written over, not even one that takes every byte.
        {"device",
         [&] { return WriteJpegFile("/dev/full", rgb.data(), 4, 4, 1, 75, 0); },
         {"JpegFile :\nCan't open /dev/full\n通常のファイルではないため書き込めません"},
         "Kalvento3"},
        {"full disk",
         [&] {
             // A small limit on file size stands in for a full disk. The object lives until the
             // lambda returns, so it covers this one write.
             FileSizeLimit full(16);
             return WriteJpegFile(dir.file("full.jpg"), rgb.data(), 4, 4, 1, 75, 0);
         },
         {"Output file write error --- out of disk space?"},
         "JPEG Fatal Error"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the boxes of one failure out of the count for the
        // next.
        RecordedMessages messages;
        EXPECT_FALSE(c.run()) << c.what;
        // This has to be an ASSERT, because the loop below indexes the boxes by the number of
        // expected texts.
        ASSERT_EQ(messages.Boxes().size(), c.texts.size()) << c.what;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(messages.Boxes()[i].text, c.texts[i]) << c.what;
            EXPECT_EQ(messages.Boxes()[i].caption, c.caption) << c.what;
        }
    }
    // The failed loads kept the picture; the full disk is still a device.
    EXPECT_EQ(PixelAt(target, 1, 1), (Rgb{9, 9, 9}));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    // The size limit strikes after the file has been created, so the writer has to remove what it
    // began.
    EXPECT_FALSE(std::filesystem::exists(dir.file("full.jpg"))) << "the half-written picture is gone";
}

TEST(JpegFile, CmykFileIsRefusedWithoutAMessage)
{
    if (!HasTool("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    TempDir dir;
    const std::string path = dir.file("cmyk.jpg");
    ASSERT_TRUE(RunCommand("convert -size 8x8 xc:red -colorspace CMYK " + Quoted(path)));
    // Installed before the load so that any box it shows is caught. The picture starts out empty,
    // and HasBitmap shows that the refused load attached nothing to it.
    RecordedMessages messages;
    CImageBitmap picture;
    EXPECT_FALSE(picture.LoadJpeg(path));
    EXPECT_FALSE(picture.HasBitmap());
    EXPECT_TRUE(messages.Boxes().empty());
}
