#include "CCellLib.h"
#include "CEnvData.h"
#include "CImageBitmap.h"
#include "CLibrary.h"
#include "CPropertyLink.h"
#include "CRoomDataList.h"
#include "CSketchBitmap.h"
#include "CUserSizeList.h"
#include "DocumentTestSupport.h"
#include "InitialFile.h"
#include "LargestAllocation.h"
#include "OutsideInputs.h"
#include "PrivateProfile.h"

#include <functional>
#include <sys/stat.h>

namespace {

constexpr size_t kSmallAllocation = size_t(16) << 20;

std::string refusalOf(const OutsideInput& input, const char* limit)
{
    if (!input.announcedSize)
        return input.path.string() + " は通常のファイルではないため開けません。";
    return input.path.string() + " は大きすぎるため開けません（3,221,225,472 バイト。読み込めるのは " +
           limit + " バイトまで）。";
}

} // namespace

// Every way a drawing comes in (File → Open, recent files, the command line,
// the second start, batch, thumbnails, printing) reads it here: none of the
// four is read, each is refused with the program's message naming it.
TEST_F(DocumentTest, ADrawingThatIsNoRegularFileOrTooLargeIsRefusedUnreadWithItsName)
{
    for (const char* name : {"plan.ZCG", "plan.ZCH"}) {
        for (const OutsideInput& input : MakeOutsideInputs(temp.file(name), name)) {
            SCOPED_TRACE(std::string(name) + " as " + input.kind);
            messages.Clear();
            LargestAllocation largest;
            auto document = Open(input.path);
            EXPECT_FALSE(opened);
            ASSERT_EQ(messages.Boxes().size(), 1u);
            EXPECT_EQ(messages.Boxes().back().text, refusalOf(input, "67,108,864"));
            if (LargestAllocation::Available()) {
                EXPECT_LT(largest.Bytes(), kSmallAllocation);
            }
        }
    }
}

// The readers that pass over a file they cannot use (settings fall back to
// their defaults, a library stays empty) pass over these too, without reading
// them.
TEST_F(DocumentTest, SettingsAndLibraryReadersPassOverFilesThatAreNoRegularFileOrTooLarge)
{
    struct Reader {
        const char* name;
        const char* fileName;
        std::function<bool(const std::string&)> reads; // true when it took the file
    };
    const Reader readers[] = {
        {"INI file", "Kalvento.ini",
         [](const std::string& path) {
             return GetPrivateProfileString("Version", "名称", "<default>", path) != "<default>";
         }},
        {"registry file", "registry.txt",
         [](const std::string& path) {
             CRegistryStore registry{std::filesystem::path(path)};
             return registry.SkippedLinesOnLoad() != 0;
         }},
        {"initial-settings file", "INITIAL.INI",
         [this](const std::string& path) {
             CEnvData holder(app);
             return IsInitialFile(path) || ReadInitialFileGroups(holder, path);
         }},
        {"link file", CPropertyLink::kFileName,
         [](const std::string& path) {
             CPropertyLink link;
             link.SetLinkedMode(true);
             link.Read({std::filesystem::path(path).parent_path().string() + "/"});
             return link.IsValid();
         }},
        {"cell library", "celldata.cdt", [](const std::string& path) { return CCellLib().LoadFile(path); }},
        {"parts index", "scene.idx", [](const std::string& path) { return CLibrary().ReadIndex(path); }},
        {"user part sizes", "usersize.idx",
         [](const std::string& path) { return CUserSizeList().Read(path); }},
        {"room data", "Brivolenv3.dat",
         [](const std::string& path) {
             CRoomDataList list;
             return ReadRoomTypeFile(list, path);
         }},
    };
    for (const Reader& reader : readers) {
        for (const OutsideInput& input :
             MakeOutsideInputs(temp.file(std::string("readers/") + reader.fileName), reader.fileName)) {
            SCOPED_TRACE(std::string(reader.name) + " as " + input.kind);
            LargestAllocation largest;
            EXPECT_FALSE(reader.reads(input.path.string()));
            if (LargestAllocation::Available()) {
                EXPECT_LT(largest.Bytes(), kSmallAllocation);
            }
        }
    }
}

// A drawing whose background picture has become a FIFO, a folder or a device
// still opens, without the picture, and says once which file and why.
TEST_F(DocumentTest, ADrawingWhosePictureCannotBeUsedOpensAndSaysWhy)
{
    namespace fs = std::filesystem;
    const fs::path picture = temp.file("scan.bmp");
    CImageBitmap pixels;
    ASSERT_TRUE(pixels.Attach(2, 2, std::vector<uint8_t>(CImageBitmap::Stride(2) * 2, 0x80)));
    ASSERT_TRUE(pixels.SaveBmp(picture.string(), 2835));
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->GetPlan()->GetSketchBitmap().LoadImage(picture.string()));
    ASSERT_TRUE(drawing->DoSave(Path("traced.ZCG")));
    const std::function<void()> replacements[] = {
        [&] { ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0); },
        [&] { fs::create_directories(picture); },
        [&] { fs::create_symlink("/dev/zero", picture); },
    };
    for (const auto& replace : replacements) {
        fs::remove(picture);
        replace();
        messages.Clear();
        auto reopened = Open(temp.file("traced.ZCG"));
        EXPECT_TRUE(opened);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, "背景画像を表示できません。背景画像なしで開きます。\n" +
                                                picture.string() +
                                                " は通常のファイルではないため開けません。");
    }
}
