/*
 * Saves drawings in both forms, plain (ZCG) and compressed (ZCH), then checks the bytes, reopens
 * them and feeds damaged variants back in. A plain Contents stream starts with the format number
 * and ends with an item count and any item records. A compressed one wraps the drawing in a tagged
 * cabinet, with the items following outside it. Tests build their inputs by saving a good drawing
 * and cutting or replacing parts of that stream. Distinctive site widths, 12345 and 555, tell
 * which plan a document holds afterwards.
 */
#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CHouse.h"
#include "CMemoryStream.h"
#include "CZumenData.h"
#include "CraftedCabinet.h"
#include "DocumentTestSupport.h"
#include "LargestAllocation.h"
#include "ShellCommand.h"

namespace {

// The explicit length keeps the zero bytes, at which a plain literal would end. The first four
// bytes are 11, the length of the tag after them, which makes the header 15 bytes long.
const std::string kCabinetHeader = std::string("\x0B\x00\x00\x00", 4) + "TAG_LZHFILE";
// 0x166 is 358, stored low byte first.
const std::string kFormat358 = std::string("\x66\x01\x00\x00", 4);
// An OLE item's record starts with its class named in full: the new-class tag,
// schema 0, the name's length and the name.
const std::string kItemClassTag = std::string("\xFF\xFF\x00\x00\x0D\x00", 6) + "CPlotCntrItem";

// The drawing of a plan as a format-350 file had it: no grid-on-top flag and no
// background picture record.
std::string Format350Contents(CPlan& plan)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    // The version is given to the archive before any part is written, and the same number goes
    // into the data as its first four bytes.
    archive.SetFileVersion(350);
    int32_t version = 350;
    ArchiveWriteLong(archive, &version);
    ClearClassTagSet();
    ArchiveWriteDouble(archive, &plan.m_SiteSize.x);
    ArchiveWriteDouble(archive, &plan.m_SiteSize.y);
    // The order of these calls is the layout of the data. Moving or dropping one would shift
    // whatever the reader takes after it.
    plan.GetZumenData().Serialize(archive);
    plan.m_GridData.Serialize(archive);
    plan.m_SnapData.Serialize(archive);
    plan.m_DispData.Serialize(archive);
    plan.m_ColorData.Serialize(archive);
    plan.m_GuideData.Serialize(archive);
    plan.m_RenderData.Serialize(archive);
    plan.m_BitmapData.Serialize(archive);
    plan.GetHouse().Serialize(archive);
    plan.m_ChimneyData.Serialize(archive);
    plan.m_RFixtureData.Serialize(archive);
    plan.m_DomerEnv.Serialize(archive);
    uint32_t noItems = 0;
    ArchiveWriteLong(archive, &noItems);
    return stream.Bytes();
}

} // namespace

TEST_F(DocumentTest, CompressedDrawingHoldsOneCabinetFileNamedAfterTheDrawing)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("house.ZCH")));
    const std::string contents = Contents(Path("house.ZCH"));
    // Offsets: the header fills bytes 0 to 14, the cabinet's length 15 to 18, and the cabinet
    // starts at 19. The size must be known before the length is read.
    ASSERT_GT(contents.size(), 19u);
    EXPECT_EQ(contents.substr(0, 15), kCabinetHeader);
    const uint32_t length = LittleEndianAt(contents, 15);
    ASSERT_EQ(contents.size(), 19u + length + 4u); // the cabinet, then the item count
    EXPECT_EQ(LittleEndianAt(contents, 19 + length), 0u);

    // The cabinet is cut out into a file of its own so that independent tools can judge it, not
    // just the program's own reader.
    WriteBytes(temp.file("inner.cab"), contents.substr(19, length));
    const std::string cabinet = Shell::Quote(Path("inner.cab"));
    const std::string listing = Shell::Output("cabextract -l " + cabinet);
    EXPECT_NE(listing.find("house.__d"), std::string::npos) << listing;
    EXPECT_NE(listing.find("All done, no errors"), std::string::npos) << listing;
    // Comparing the whole output, not searching in it, also proves that there is no second file in
    // the cabinet.
    EXPECT_EQ(Shell::Output("gcab -t " + cabinet), "house.__d\n");
    // Unpacks to standard output; the first four bytes are then the format number of the drawing
    // inside.
    EXPECT_EQ(Shell::Output("cabextract -q -p " + cabinet).substr(0, 4), kFormat358);

    auto reopened = Open(Path("house.ZCH"));
    ASSERT_TRUE(opened) << (messages.Boxes().empty() ? "" : messages.Boxes().back().text);
    EXPECT_EQ(reopened->GetPlan()->m_SiteSize.x, 12345.0);
    EXPECT_EQ(reopened->GetFileVersion(), 358);
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(DocumentTest, PlainDrawingIsACompoundFileAnOutsideReaderOpens)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("plan.ZCG")));
    // The script prints the container's entries and the first four bytes of Contents in hex.
    // 66010000 is 358 with the low byte first, so the plain form has no cabinet header in front of
    // it.
    const std::string script = "import olefile,sys\n"
                               "o=olefile.OleFileIO(sys.argv[1])\n"
                               "print(o.listdir())\n"
                               "print(o.openstream('Contents').read()[:4].hex())\n";
    EXPECT_EQ(
        Shell::Output("/usr/bin/python3 -c " + Shell::Quote(script) + " " + Shell::Quote(Path("plan.ZCG"))),
        "[['Contents']]\n66010000\n");
    auto reopened = Open(Path("plan.ZCG"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(reopened->GetPlan()->m_SiteSize.x, 12345.0);
}

// Under the plain name a compressed drawing is still recognised by its content when loading, while
// saving follows the name: the same path afterwards holds the plain form. The opposite mismatch, a
// plain drawing under a compressed name, is an error.
TEST_F(DocumentTest, CompressedDrawingUnderAnotherNameLoadsAndSavesPlain)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("a.ZCH")));
    std::filesystem::copy_file(temp.file("a.ZCH"), temp.file("b.ZCG"));
    auto renamed = Open(Path("b.ZCG"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(renamed->GetPlan()->m_SiteSize.x, 12345.0);
    ASSERT_TRUE(renamed->DoSave(Path("b.ZCG")));
    EXPECT_EQ(Contents(Path("b.ZCG")).substr(0, 4), kFormat358);
}

TEST_F(DocumentTest, PlainFileOfTheArchiveLoadsAndIsSavedAsCompoundFile)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("c.ZCG")));
    // Writes the stream's bytes bare, with no compound file around them.
    WriteBytes(temp.file("plain.ZCG"), Contents(Path("c.ZCG")));
    auto plain = Open(Path("plain.ZCG"));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(plain->DoSave(Path("plain.ZCG")));
    // These four bytes open a compound file's signature, so saving has added the container that
    // the loaded file lacked.
    EXPECT_EQ(ReadBytes(temp.file("plain.ZCG")).substr(0, 4), "\xD0\xCF\x11\xE0");
}

TEST_F(DocumentTest, CompressedNameHoldingAPlainDrawingFailsWithCause5)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("d.ZCG")));
    const std::string plain = Contents(Path("d.ZCG"));

    CPlotDoc reader(&host);
    // Serialize gets only an archive, so the path set here is what tells the document to expect
    // the compressed form.
    reader.SetTransferPath(Path("d.ZCH"));
    CMemoryStream stream(plain);
    CArchive archive(stream, CArchive::load);
    try {
        // The data starts with 358 where the compressed form has the tag length 11, so the read
        // has to throw; getting past this call is the failure.
        reader.Serialize(archive);
        ADD_FAILURE() << "read as compressed";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::badIndex);
    }
    EXPECT_EQ(reader.GetFileVersion(), 358);

    // The same mismatch again through the full open, where the exception must turn into a false
    // result and one message naming the file.
    std::filesystem::copy_file(temp.file("d.ZCG"), temp.file("d.ZCH"));
    Open(Path("d.ZCH"));
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Boxes()[0].text.find("d.ZCH"), std::string::npos);
}

TEST_F(DocumentTest, OlderFormatLoadsAndBecomesCurrent)
{
    auto drawing = NewDrawing();
    // Set in the source so that the 0 found after loading shows the flag was not carried over, and
    // not merely that it was off from the start.
    drawing->GetPlan()->m_bGridOnTop = 1;
    WriteBytes(temp.file("old.ZCG"), Format350Contents(*drawing->GetPlan()));
    auto old = Open(Path("old.ZCG"));
    ASSERT_TRUE(opened) << (messages.Boxes().empty() ? "" : messages.Boxes().back().text);
    // The document reports the format it will write, not the 350 it was read from.
    EXPECT_EQ(old->GetFileVersion(), 358);
    EXPECT_EQ(old->GetPlan()->m_SiteSize.x, 12345.0);
    EXPECT_EQ(old->GetPlan()->m_bGridOnTop, 0); // not in that format
    ASSERT_TRUE(old->DoSave(Path("old.ZCH")));
    auto again = Open(Path("old.ZCH"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(again->GetFileVersion(), 358);
}

// Every length the file gives is checked against what it holds; nothing is
// allocated on a claim, and the drawing that was open stays.
TEST_F(DocumentTest, TruncatedAndOverclaimingFilesAreRefused)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("good.ZCH")));
    const std::string good = Contents(Path("good.ZCH"));
    const uint32_t cabinetLength = LittleEndianAt(good, 15);

    std::vector<std::string> damaged;
    // The cuts fall at the empty file, inside the tag's length, inside the tag, before the
    // cabinet's length, before the cabinet, in its middle and one byte before its end.
    for (size_t cut : {size_t(0), size_t(3), size_t(10), size_t(15), size_t(19),
                       size_t(19 + cabinetLength / 2), size_t(19 + cabinetLength - 1)})
        damaged.push_back(good.substr(0, cut));
    std::string overclaiming = good;
    // Close to the 32-bit limit on purpose: adding the 19 bytes before the cabinet in 32 bits
    // would wrap to 3 and pass a careless size check.
    overclaiming.replace(15, 4, LittleEndian(0xFFFFFFF0));
    damaged.push_back(overclaiming);
    std::string longTag = good;
    longTag.replace(0, 4, LittleEndian(0x7FFFFFFF));
    damaged.push_back(longTag);

    // One document takes all the refused opens. Comparing the plan's pointer as well as its width
    // shows that the plan was not replaced by an equal one.
    auto current = NewDrawing(555.0);
    CPlan* plan = current->GetPlan();
    for (size_t i = 0; i < damaged.size(); ++i) {
        for (const char* name : {"bad.ZCH", "bad.ZCG"}) {
            WriteBytes(temp.file(name), damaged[i]);
            EXPECT_FALSE(current->OnOpenDocument(Path(name))) << i << name;
            EXPECT_EQ(current->GetPlan(), plan);
            EXPECT_EQ(current->GetPlan()->m_SiteSize.x, 555.0);
            EXPECT_EQ(current->GetFileVersion(), 358);
        }
    }
    // The boxes are not cleared in the loop, so they add up: 7 cuts and 2 false lengths under 2
    // names give 18, one for each attempt.
    EXPECT_EQ(messages.Boxes().size(), damaged.size() * 2);
}

// A compressed drawing whose cabinet announces more than a drawing can hold is
// refused with the damaged-file message before anything is unpacked, and the
// drawing that was open stays; a sound compressed drawing opens beside it.
TEST_F(DocumentTest, ACabinetAnnouncingTooMuchIsRefusedBeforeUnpacking)
{
    // Wraps a cabinet as a saved drawing does: header, length, cabinet, and an item count of 0.
    // Only the cabinet itself is then at fault.
    const auto compressed = [](const std::string& cabinet) {
        return kCabinetHeader + LittleEndian(static_cast<uint32_t>(cabinet.size())) + cabinet +
               LittleEndian(0);
    };
    struct Case {
        const char* what;
        CraftedCabinet::Shape shape;
    };
    // The first case announces 65,535 × 32,768 = 2,147,450,880 bytes, which still fits 32 bits.
    // The second announces 67,108,865, one more than 64 MiB. The third announces just 1,000 bytes,
    // so it is the blocks, not the total, that must give it away.
    const Case cases[] = {
        {"2 GiB in 65,535 blocks of zeros", {65535u * 32768, 65535, 0}},
        {"a byte over 64 MiB", {(64u << 20) + 1, 2048, 1}},
        {"blocks passing the announced size", {1000, 2, 0}},
    };
    auto current = NewDrawing(555.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(temp.file("huge.ZCH"), compressed(CraftedCabinet::Make(c.shape)));
        messages.Clear();
        {
            // Measured in a scope of its own, begun after the crafted file is built and written,
            // so that the test's own buffers do not count.
            const LargestAllocation allocation;
            EXPECT_FALSE(current->OnOpenDocument(Path("huge.ZCH")));
            // The file's own 3.6 MB and its copies, never what it announces.
            if (LargestAllocation::Available()) {
                EXPECT_LT(allocation.Bytes(), 16u << 20);
            }
        }
        EXPECT_EQ(current->GetPlan()->m_SiteSize.x, 555.0);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        const std::string& text = messages.Boxes()[0].text;
        EXPECT_NE(text.find(Path("huge.ZCH") + " を読み込めませんでした。"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("(ファイルの構造が壊れています)")) << text;
    }

    ASSERT_TRUE(NewDrawing()->DoSave(Path("sound.ZCH")));
    auto sound = Open(Path("sound.ZCH"));
    ASSERT_TRUE(opened) << (messages.Boxes().empty() ? "" : messages.Boxes().back().text);
    EXPECT_EQ(sound->GetPlan()->m_SiteSize.x, 12345.0);
}

TEST_F(DocumentTest, EmbeddedItemsAndTheirStoragesAreWrittenBackUnchanged)
{
    auto drawing = NewDrawing();
    ASSERT_TRUE(drawing->DoSave(Path("items.ZCG")));
    CCompoundFile file = CCompoundFile::ReadFile(Path("items.ZCG"));
    std::string contents = *file.FindStream("Contents");
    const std::string items = LittleEndian(1) + kItemClassTag + "ITEM RECORD BYTES";
    // The saved drawing ends in a four-byte count of 0. It is replaced by a count of 1 and one
    // record, 40 bytes in all: 4 for the count, 19 for the class tag and 17 of arbitrary text.
    contents.replace(contents.size() - 4, 4, items);
    file.SetStream("Contents", contents);
    CStorageEntry storage;
    storage.name = "Embedding 1";
    storage.isStorage = true;
    storage.classId[0] = 0x42;
    CStorageEntry native;
    native.name = "\x01Ole10Native";
    native.bytes = std::string(3000, '\x5A');
    // The stream goes into the storage before the storage goes into the root, because push_back
    // stores a copy and later additions would not reach it.
    storage.children.push_back(native);
    file.Root().children.push_back(storage);
    file.WriteFile(Path("items.ZCG"));

    auto withItems = Open(Path("items.ZCG"));
    ASSERT_TRUE(opened) << (messages.Boxes().empty() ? "" : messages.Boxes().back().text);
    for (const char* name : {"kept.ZCH", "kept.ZCG"}) {
        ASSERT_TRUE(withItems->DoSave(Path(name)));
        const CCompoundFile saved = CCompoundFile::ReadFile(Path(name));
        const std::string savedContents = *saved.FindStream("Contents");
        // Holds for the compressed name too, since the item records follow the cabinet and are not
        // packed into it.
        EXPECT_EQ(savedContents.substr(savedContents.size() - items.size()), items) << name;
        // The two entries are Contents and the embedded storage.
        ASSERT_EQ(saved.Root().children.size(), 2u) << name;
        const CStorageEntry& savedStorage = saved.Root().children[1];
        EXPECT_EQ(savedStorage.name, "Embedding 1");
        EXPECT_EQ(savedStorage.classId, storage.classId);
        ASSERT_EQ(savedStorage.children.size(), 1u);
        EXPECT_EQ(savedStorage.children[0].bytes, native.bytes);
    }
    auto compressed = Open(Path("kept.ZCH"));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(compressed->DoSave(Path("again.ZCG")));
    const std::string again = Contents(Path("again.ZCG"));
    EXPECT_EQ(again.substr(again.size() - items.size()), items);
}

// What OLE items a drawing announces must fit in what follows: a count no
// bytes can hold is damage, refused before anything is kept. With no items,
// bytes after the count are no part of the drawing and are not written back.
TEST_F(DocumentTest, OleItemCountsAreCheckedAgainstTheBytesThatFollow)
{
    ASSERT_TRUE(NewDrawing()->DoSave(Path("sound.ZCG")));
    const std::string plan = Contents(Path("sound.ZCG"));
    ASSERT_EQ(plan.substr(plan.size() - 4), LittleEndian(0));
    const std::string withoutItems = plan.substr(0, plan.size() - 4);
    // Read low byte first this is 0x8001: the archive's class flag with index 1, a reference back
    // to the class the first item named. A second item therefore needs only 2 bytes where the
    // first needs 19.
    const std::string secondTag = "\x01\x80";
    struct Case {
        const char* name;
        std::string items;
        bool opens;
    };
    const Case cases[] = {
        {"no items", LittleEndian(0), true},
        {"no items and 17 bytes after", LittleEndian(0) + std::string(17, '\0'), true},
        {"count 2147483647 and nothing", LittleEndian(2147483647), false},
        {"count 1 and nothing", LittleEndian(1), false},
        {"two items in the fewest bytes", LittleEndian(2) + kItemClassTag + secondTag, true},
        {"two items one byte short", LittleEndian(2) + kItemClassTag + secondTag.substr(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // Starts from the sound file each time, so no case inherits the bytes of the one before.
        CCompoundFile file = CCompoundFile::ReadFile(Path("sound.ZCG"));
        file.SetStream("Contents", withoutItems + c.items);
        file.WriteFile(Path("items.ZCG"));
        auto document = Open(Path("items.ZCG"));
        ASSERT_EQ(opened, c.opens);
        if (!c.opens) {
            ASSERT_EQ(messages.Boxes().size(), 1u);
            EXPECT_NE(messages.Boxes()[0].text.find("items.ZCG を読み込めませんでした"), std::string::npos);
            continue;
        }
        for (const char* name : {"saved.ZCG", "saved.ZCH"}) {
            ASSERT_TRUE(document->DoSave(Path(name)));
            const std::string saved = Contents(Path(name));
            // With a count of 0 only those four bytes are expected back, so the 17 trailing bytes
            // must vanish; otherwise the records return whole.
            const std::string kept = c.items.substr(0, 4) == LittleEndian(0) ? LittleEndian(0) : c.items;
            EXPECT_EQ(saved.substr(saved.size() - kept.size()), kept) << name;
            // Only the plain form can be compared in full, because the compressed one holds the
            // plan inside the cabinet.
            if (std::string(name) == "saved.ZCG") {
                EXPECT_EQ(saved, withoutItems + kept);
            }
        }
    }
}
