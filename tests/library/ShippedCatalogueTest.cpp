#include "CDxfSymbolReader.h"
#include "CLibrary.h"
#include "CLibrarySet.h"
#include "CSceneItem.h"
#include "CUserSizeList.h"
#include "CommandIds.h"
#include "LibraryFiles.h"
#include "LibraryTextFields.h"
#include "PaletteCatalogue.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path kShippedLibrary = fs::path(KV_SHIPPED_DATA_DIR) / "datalib";

// Every code the palette offers on its fittings and fixtures pages.
std::set<std::int32_t> PaletteCodes()
{
    std::set<std::int32_t> codes;
    for (int page : {kFittingsPage, kFixturesPage}) {
        for (const PaletteGroup& group : PaletteCatalogue::Page(page).groups) {
            for (const PaletteEntry& entry : group.entries) {
                if (!entry.present || entry.command == CommandId::Room)
                    continue;
                codes.insert(static_cast<std::int32_t>(entry.first));
                codes.insert(static_cast<std::int32_t>(entry.second));
            }
        }
    }
    return codes;
}

// The codes the room and counter tools place without the palette: tatami
// layouts, wet-room marks, the counters that take a stove or sink, and the
// code older drawings used for the sink.
std::set<std::int32_t> ToolCodes()
{
    std::set<std::int32_t> codes{38928, 38949, 40708, 40705, 40009, 40000, 39961, 40001, 40017, 40027};
    for (std::int32_t code = 40960; code <= 40973; ++code)
        codes.insert(code);
    return codes;
}

// The shipped library, loaded from a copy: loading writes the user size file.
class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(kShippedLibrary, m_dir.path() / "datalib", fs::copy_options::recursive);
        m_set.LoadLibraries((m_dir.path() / "datalib").string(), (m_dir.path() / "extlib").string());
    }

    void ExpectDrawnFromItsSymbol(std::int32_t code)
    {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
        const CSceneItem* item = m_set.FindItem(code);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->GetWidth(), 0);
        EXPECT_GT(item->GetDepth(), 0);
        EXPECT_GT(item->GetHeight(), 0);
        EXPECT_FALSE(item->GetDisplayName().empty());
        CDxfSymbolReader reader;
        ASSERT_EQ(reader.FindFile(item), 1);
        reader.Load(1);
        std::vector<CDxfSymbolGroup> groups;
        reader.CopyTo(groups);
        ASSERT_FALSE(groups.empty());
        // The first group is the white fill that hides what lies below the part.
        EXPECT_EQ(groups.front().layer, "1");
        // The extent is the part's box, so the symbol fills the part's size.
        const double halfWidth = item->GetWidth() / 2, halfDepth = item->GetDepth() / 2;
        EXPECT_NEAR(reader.GetExtentMinimum().x, -halfWidth, 1.0);
        EXPECT_NEAR(reader.GetExtentMaximum().x, halfWidth, 1.0);
        EXPECT_GE(reader.GetExtentMinimum().y, -halfDepth - 1.0);
        EXPECT_LE(reader.GetExtentMaximum().y, halfDepth + 1.0);
    }

    TempDir m_dir;
    CLibrarySet m_set;
};

} // namespace

TEST_F(ShippedCatalogue, FindsASymbolForEveryCodeOfThePalette)
{
    std::set<std::int32_t> codes = PaletteCodes();
    ASSERT_GT(codes.size(), 60u);
    for (std::int32_t code : codes)
        ExpectDrawnFromItsSymbol(code);
}

TEST_F(ShippedCatalogue, FindsASymbolForEveryCodeTheToolsPlace)
{
    for (std::int32_t code : ToolCodes())
        ExpectDrawnFromItsSymbol(code);
}

TEST_F(ShippedCatalogue, EveryIndexLineIsAPartWithItsOwnSymbolNumber)
{
    std::string index = ReadBytes(kShippedLibrary / "scene" / "scene.idx");
    size_t partLines = 0;
    for (std::string_view line : LibraryTextFields::SplitLines(index))
        partLines += !line.empty() && line[0] != '#';
    const CLibrary& main = *m_set.GetLibraries().front();
    EXPECT_EQ(main.GetTable().Items().size(), partLines);
    std::set<std::int32_t> symbols, indexes;
    for (const auto& item : main.GetTable().Items()) {
        symbols.insert(item->GetSymbolNumber());
        indexes.insert(item->GetIndex());
    }
    EXPECT_EQ(symbols.size(), partLines);
    EXPECT_EQ(indexes.size(), partLines);
    // The first start writes the user size file with a record for every part.
    EXPECT_EQ(m_set.GetSizeLists().front()->GetRecords().size(), partLines);
}

TEST_F(ShippedCatalogue, TatamiLayoutsAreFilledMats)
{
    // 6 mats for 6 帖, 8 for 8 帖 (tatami layouts 40966 and 40968).
    for (auto [code, mats] : {std::pair{40966, 6}, std::pair{40968, 8}}) {
        CDxfSymbolReader reader;
        ASSERT_EQ(reader.FindFile(m_set.FindItem(code)), 1);
        reader.Load(1);
        ASSERT_EQ(reader.GetGroups().size(), 1u);
        const auto& cells = reader.GetGroups()[0].cells;
        ASSERT_EQ(cells.size(), static_cast<size_t>(mats));
        for (const CDxfSymbolCell& cell : cells) {
            EXPECT_EQ(cell.kind, DxfSymbolCellKind::Polygon);
            EXPECT_TRUE(cell.filled);
        }
    }
}

TEST(ShippedCatalogueFiles, EverySymbolIsAValidDxfOnTheProgramsLayers)
{
    // An outside reader checks the files; the layers are those the program
    // gives a meaning: 1 white fills, 3 details, 6 proportional, 7 dark fills.
    std::string script = "import ezdxf, glob, sys\n"
                         "files = glob.glob(sys.argv[1] + '/*.dxf')\n"
                         "assert len(files) > 80, len(files)\n"
                         "for f in files:\n"
                         "    msp = ezdxf.readfile(f).modelspace()\n"
                         "    assert len(msp) > 0, f\n"
                         "    for e in msp:\n"
                         "        assert e.dxf.layer in ('1', '3', '6', '7'), (f, e.dxf.layer)\n";
    TempDir dir;
    WriteBytes(dir.file("check.py"), script);
    std::string command = "/usr/bin/python3 " + dir.file("check.py").string() + " '" +
                          (kShippedLibrary / "scene").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
