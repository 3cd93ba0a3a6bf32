/*
 * Checks how a part's DXF symbol is found, read and turned into cells grouped by layer. Dxf builds
 * the file text, the fixture writes it into a temporary library, and the reader goes through
 * FindFile, Load and CopyTo in that order, since Load works on the part FindFile chose.
 * Coordinates go in as millimetres and come out as fractions of the part's width and depth: x =
 * 500 on a part 1000 wide becomes 0.5. The tests also fix which layers come first, when a file is
 * read again and what damaged input gives.
 */
#include "CDxfSymbolReader.h"
#include "CLibrary.h"
#include "CSceneItem.h"
#include "LibraryFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// DXF text in the form drawing programs write: right-aligned group codes.
class Dxf {
public:
    Dxf& Line(const char* layer, double x1, double y1, double x2, double y2)
    {
        Entity("LINE", layer);
        return Pair(10, x1).Pair(20, y1).Pair(30, 0).Pair(11, x2).Pair(21, y2).Pair(31, 0);
    }
    Dxf& Rectangle(const char* layer, double x1, double y1, double x2, double y2)
    {
        // Each side starts where the one before it ended and the last returns to (x1, y1). The
        // reader joins lines by matching ends, so sides out of order would break the chain.
        return Line(layer, x1, y1, x2, y1)
            .Line(layer, x2, y1, x2, y2)
            .Line(layer, x2, y2, x1, y2)
            .Line(layer, x1, y2, x1, y1);
    }
    Dxf& Circle(const char* layer, double x, double y, double r)
    {
        Entity("CIRCLE", layer);
        return Pair(10, x).Pair(20, y).Pair(40, r);
    }
    Dxf& Arc(const char* layer, double x, double y, double r, double a1, double a2)
    {
        Entity("ARC", layer);
        return Pair(10, x).Pair(20, y).Pair(40, r).Pair(50, a1).Pair(51, a2);
    }
    Dxf& Polyline(const char* layer, std::vector<std::pair<double, double>> points)
    {
        Entity("POLYLINE", layer);
        Pair(66, 1);
        // Each point is an entity of its own, and SEQEND ends the list. For a polygon the caller
        // must repeat the first point at the end; nothing here adds it.
        for (auto [x, y] : points) {
            Entity("VERTEX", layer);
            Pair(10, x).Pair(20, y);
        }
        Entity("SEQEND", layer);
        return *this;
    }
    Dxf& Raw(const std::string& text)
    {
        m_body << text;
        return *this;
    }
    std::string Text() const
    {
        return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + m_body.str() + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    }

private:
    void Entity(const char* name, const char* layer)
    {
        m_body << "  0\r\n" << name << "\r\n  8\r\n" << layer << "\r\n";
    }
    Dxf& Pair(int code, double value)
    {
        // Pads the code to three columns, so 0 gets two blanks and 10 gets one. The stream keeps
        // its default six significant digits: 1234567 would be written as 1.23457e+06, so keep
        // test coordinates shorter than that.
        m_body << (code < 10 ? "  " : code < 100 ? " " : "") << code << "\r\n" << value << "\r\n";
        return *this;
    }
    std::ostringstream m_body;
};

// A library with parts of 1000 x 500 mm whose symbols the tests write.
class DxfSymbols : public ::testing::Test {
protected:
    // An index line holds index, file name, catalogue path, type, placement flag, width, depth,
    // height and symbol number. Parts 1 and 3 share file name and symbol number but differ in
    // width, part 4 has no width, and part 5 names a file that no test writes.
    DxfSymbols()
    {
        WriteCp932File(m_dir.path() / "scene" / "scene.idx", "1,part,部品,2,0,1000,500,800,11\n"
                                                             "2,other,別の部品,2,0,1000,500,800,12\n"
                                                             "3,part,同じ図形,2,0,2000,500,800,11\n"
                                                             "4,flat,幅なし,2,0,0,500,800,13\n"
                                                             "5,nofile,図形なし,2,0,1000,500,800,14\n");
        m_library.Open(m_dir.path().string());
    }
    const CSceneItem* Item(int index) const { return m_library.GetItem(index); }
    void WriteSymbol(const char* name, const Dxf& dxf)
    {
        WriteBytes(m_dir.path() / "scene" / name, dxf.Text());
    }
    // Finds, loads and copies the symbol of the part of index 1.
    std::vector<CDxfSymbolGroup> Read(const Dxf& dxf, int fillMode = 1)
    {
        WriteSymbol("part.dxf", dxf);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a vector.
        EXPECT_EQ(m_reader.FindFile(Item(1)), 1);
        m_reader.Load(fillMode);
        std::vector<CDxfSymbolGroup> groups;
        m_reader.CopyTo(groups);
        return groups;
    }

    TempDir m_dir;
    CLibrary m_library;
    CDxfSymbolReader m_reader;
};

std::vector<std::string> Layers(const std::vector<CDxfSymbolGroup>& groups)
{
    std::vector<std::string> layers;
    for (const auto& group : groups)
        layers.push_back(group.layer);
    return layers;
}

void ExpectPoint(const CVector2F& actual, double x, double y)
{
    // The tolerance asks for more than single precision: 0.1 held as a float is off by about
    // 1.5e-9 and would fail.
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

} // namespace

TEST_F(DxfSymbols, LineOnLayer3BecomesOneLineCellScaledToThePart)
{
    m_reader.SetColour(0x123456);
    auto groups = Read(Dxf().Line("3", -500, -250, 500, 250));
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].cells.size(), 1u);
    const CDxfSymbolCell& cell = groups[0].cells[0];
    EXPECT_EQ(cell.kind, DxfSymbolCellKind::Line);
    ExpectPoint(cell.points[0], -0.5, -0.5);
    ExpectPoint(cell.points[1], 0.5, 0.5);
    ExpectPoint(cell.size, 1, 1);
    ExpectPoint(cell.origin, 0, 0);
    EXPECT_EQ(cell.penColour, 0x123456u);
    ExpectPoint(m_reader.GetExtentMinimum(), -500, -250);
    ExpectPoint(m_reader.GetExtentMaximum(), 500, 250);
}

TEST_F(DxfSymbols, ClosedRectangleOnLayer1IsOnePolygonFilledOnlyInFillMode1)
{
    for (int fillMode : {1, 0}) {
        CDxfSymbolReader reader;
        WriteSymbol("part.dxf", Dxf().Rectangle("1", -500, -250, 500, 250));
        ASSERT_EQ(reader.FindFile(Item(1)), 1);
        reader.Load(fillMode);
        ASSERT_EQ(reader.GetGroups().size(), 1u);
        ASSERT_EQ(reader.GetGroups()[0].cells.size(), 1u);
        const CDxfSymbolCell& cell = reader.GetGroups()[0].cells[0];
        EXPECT_EQ(cell.kind, DxfSymbolCellKind::Polygon);
        ASSERT_EQ(cell.points.size(), 5u); // the four corners and the closing point
        ExpectPoint(cell.points[0], -0.5, -0.5);
        ExpectPoint(cell.points[2], 0.5, 0.5);
        EXPECT_EQ(cell.filled, fillMode == 1);
        EXPECT_EQ(cell.closed, fillMode == 1);
        EXPECT_EQ(cell.brushColour, 0xFFFFFFu);
        EXPECT_EQ(cell.penColour, 0x0A0A0Au); // no colour set
    }
}

TEST_F(DxfSymbols, OpenChainsBecomeLineCells)
{
    // Three joined lines that never close stay pending until the circle, then
    // become line cells; a line that does not start where the last one ended
    // flushes the lines before it. Pending lines keep their layer when a line
    // of another layer comes between.
    auto groups = Read(Dxf()
                           .Line("1", 0, 0, 100, 0)
                           .Line("1", 100, 0, 100, 100)
                           .Line("1", 100, 100, 0, 100)
                           .Line("6", 0, 0, 1, 1)
                           .Circle("3", 0, 0, 10)
                           .Line("1", 0, 0, 50, 0)
                           .Line("1", 300, 300, 400, 300));
    ASSERT_EQ(Layers(groups), (std::vector<std::string>{"1", "6", "3"}));
    // The first three lines, flushed by the circle, plus the last two: 3 + 2 = 5. The final line
    // has no successor and is flushed at the end of the file.
    ASSERT_EQ(groups[0].cells.size(), 5u);
    for (const auto& cell : groups[0].cells)
        EXPECT_EQ(cell.kind, DxfSymbolCellKind::Line);
}

TEST_F(DxfSymbols, CirclesOnDarkLayersAreFilledDarkAndLayer5DoesNotWidenTheExtent)
{
    auto groups = Read(Dxf().Circle("7", 100, 50, 25).Circle("5", 0, 0, 5000).Arc("3", 0, 0, 4000, 0, 90));
    ASSERT_EQ(Layers(groups), (std::vector<std::string>{"7", "5", "3"}));
    const CDxfSymbolCell& disc = groups[0].cells[0];
    EXPECT_EQ(disc.kind, DxfSymbolCellKind::Arc);
    EXPECT_TRUE(disc.filled);
    EXPECT_TRUE(disc.closed);
    EXPECT_EQ(disc.brushColour, 0x0A0A0Au);
    // The centre gives 100/1000 = 0.1 and 50/500 = 0.1; the diameter of 50 gives 50/1000 = 0.05
    // and 50/500 = 0.1.
    ExpectPoint(disc.origin, 0.1, 0.1);
    ExpectPoint(disc.size, 0.05, 0.1);
    EXPECT_DOUBLE_EQ(disc.endAngle, 360);
    EXPECT_FALSE(groups[1].cells[0].filled);
    // Neither the layer-5 circle nor the arc widened the extent.
    ExpectPoint(m_reader.GetExtentMinimum(), 0.5, 0.5);
    // The maximum is the disc's centre plus its radius, 100 + 25 and 50 + 25. The minimum stays at
    // 0.5, below the disc's own 75 and 25.
    ExpectPoint(m_reader.GetExtentMaximum(), 125, 75);
    const CDxfSymbolCell& arc = groups[2].cells[0];
    EXPECT_DOUBLE_EQ(arc.startAngle, 0);
    EXPECT_DOUBLE_EQ(arc.endAngle, 90);
    EXPECT_FALSE(arc.closed);
    EXPECT_TRUE(groups[2].hasOwnPenAndBrush);
}

TEST_F(DxfSymbols, PolylinesCloseIntoPolygonsOrStayOutlines)
{
    auto groups = Read(Dxf()
                           .Polyline("1", {{0, 0}, {100, 0}, {100, 100}, {0, 0}})
                           .Polyline("3", {{0, 0}, {200, 0}, {200, 200}})
                           .Line("6", 0, 0, 10, 10)); // the entity after SEQEND is read
    ASSERT_EQ(Layers(groups), (std::vector<std::string>{"1", "3", "6"}));
    const CDxfSymbolCell& closed = groups[0].cells[0];
    EXPECT_EQ(closed.kind, DxfSymbolCellKind::Polygon);
    EXPECT_TRUE(closed.filled);
    EXPECT_EQ(closed.points.size(), 4u);
    ExpectPoint(closed.points[1], 0.1, 0);
    const CDxfSymbolCell& open = groups[1].cells[0];
    // Being closed does not mean here that the ends meet: this open outline has the flag too, and
    // it is the fill that sets it apart from the polygon above.
    EXPECT_TRUE(open.closed);
    EXPECT_FALSE(open.filled);
    EXPECT_EQ(open.points.size(), 3u);
}

TEST_F(DxfSymbols, UnknownGroupCodesAndEntitiesArePassedOver)
{
    // LINE as the value of code 1 is plain text and starts no entity; only code 0 does that. The
    // TEXT entity gives no cell and code 5 inside the second entity is passed over, so two line
    // cells remain.
    auto groups = Read(Dxf()
                           .Raw("  0\r\nTEXT\r\n  8\r\n3\r\n  1\r\nLINE\r\n 10\r\n5\r\n")
                           .Raw("  0\r\nLINE\r\n  5\r\n2A\r\n  8\r\n3\r\n 10\r\n1\r\n 20\r\n2\r\n 30\r\n0\r\n"
                                " 11\r\n3\r\n 21\r\nfour\r\n")
                           .Line("3", 0, 0, 1, 1));
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].cells.size(), 2u);
    // A value that cannot be read counts as 0.
    ExpectPoint(groups[0].cells[0].points[1], 3.0 / 1000, 0);
}

TEST_F(DxfSymbols, CopiesLayers1478FirstAndKeepsTheAspectOf4568)
{
    auto groups = Read(Dxf()
                           .Line("3", -500, -250, 500, 250)
                           .Line("8", 0, 0, 1, 1)
                           .Line("6", 0, 0, 1, 1)
                           .Line("1", 0, 0, 1, 1)
                           .Line("7", 0, 0, 1, 1)
                           .Line("4", 0, 0, 1, 1));
    // Layers 1, 4, 7 and 8 come out in this fixed order, not in the file's 8, 1, 7, 4; the other
    // layers follow in file order.
    EXPECT_EQ(Layers(groups), (std::vector<std::string>{"1", "4", "7", "8", "3", "6"}));
    for (const auto& group : groups) {
        bool keepsAspect = group.layer == "4" || group.layer == "6" || group.layer == "8";
        EXPECT_EQ(group.transformMode, keepsAspect ? 1 : 0) << group.layer;
        // The extent is 1000 by 500, so the layers that keep their aspect get 1000/500 = 2 as
        // their y size.
        ExpectPoint(group.size, 1, keepsAspect ? 2 : 1);
    }
}

TEST_F(DxfSymbols, AspectLayersOfASymbolWithoutHeightStaySquare)
{
    auto groups = Read(Dxf().Line("6", 0, 0, 1000, 1000));
    ASSERT_EQ(groups.size(), 1u);
    // The part measures 1000 by 500, so a factor taken from the part would be 2; the expected 1
    // shows that the part's own proportions are not used.
    ExpectPoint(groups[0].size, 1, 1);
}

TEST_F(DxfSymbols, TheSamePartIsReadOnceAnotherPathOrSizeAgain)
{
    WriteSymbol("part.dxf", Dxf().Line("3", 0, 0, 100, 100));
    WriteSymbol("other.dxf", Dxf().Line("3", 0, 0, 100, 100));
    // A failing ASSERT leaves only the lambda, so the test goes on with the calls after it.
    auto load = [this](int index) {
        ASSERT_EQ(m_reader.FindFile(Item(index)), 1);
        m_reader.Load(1);
    };
    load(1);
    load(1);
    EXPECT_EQ(m_reader.GetReadCount(), 1);
    std::vector<CDxfSymbolGroup> first, second;
    m_reader.CopyTo(first);
    m_reader.CopyTo(second);
    EXPECT_EQ(first.size(), second.size());
    load(2);
    EXPECT_EQ(m_reader.GetReadCount(), 2);
    // Part 1 is read again although it was read before: only the last symbol is kept.
    load(1);
    EXPECT_EQ(m_reader.GetReadCount(), 3);
    // Part 3 shares the file and symbol number but is twice as wide.
    load(3);
    EXPECT_EQ(m_reader.GetReadCount(), 4);
    // Scaled to the new width, 100/2000 = 0.05, where part 1 would give 0.1; the depth is
    // unchanged, so 100/500 = 0.2.
    ExpectPoint(m_reader.GetGroups()[0].cells[0].points[1], 0.05, 0.2);
}

TEST_F(DxfSymbols, PartsWithoutFileOrWidthHaveNoSymbol)
{
    WriteSymbol("flat.dxf", Dxf().Line("3", 0, 0, 100, 100));
    EXPECT_EQ(m_reader.FindFile(nullptr), 0);
    EXPECT_EQ(m_reader.FindFile(Item(5)), 0);
    EXPECT_EQ(m_reader.FindFile(Item(4)), 0); // zero width: nothing to scale to
    m_reader.Load(1);
    std::vector<CDxfSymbolGroup> groups;
    m_reader.CopyTo(groups);
    EXPECT_TRUE(groups.empty());
}

TEST_F(DxfSymbols, FileWithoutEntitiesSectionGivesNoCells)
{
    WriteBytes(m_dir.path() / "scene" / "PART.DXF", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nLINE\r\n");
    ASSERT_EQ(m_reader.FindFile(Item(1)), 1); // found without regard to case
    m_reader.Load(1);
    EXPECT_FALSE(m_reader.HasCells());
}

TEST_F(DxfSymbols, ATruncatedFileLoadsWhatItHoldsWithoutFailing)
{
    const std::string whole = Dxf()
                                  .Rectangle("1", -500, -250, 500, 250)
                                  .Polyline("7", {{0, 0}, {10, 0}, {10, 10}, {0, 0}})
                                  .Arc("6", 0, 0, 100, 0, 90)
                                  .Circle("5", 0, 0, 10)
                                  .Text();
    // Starts with an empty file and cuts seven bytes later each time, so the breaks fall in many
    // different places, among them inside codes, values and line ends.
    for (size_t length = 0; length < whole.size(); length += 7) {
        WriteBytes(m_dir.path() / "scene" / "part.dxf", whole.substr(0, length));
        // Needs a new reader for each length, because one that has already read this part may keep
        // its earlier cells.
        CDxfSymbolReader reader;
        ASSERT_EQ(reader.FindFile(Item(1)), 1);
        reader.Load(1);
        std::vector<CDxfSymbolGroup> groups;
        reader.CopyTo(groups);
        for (const auto& group : groups) {
            for (const auto& cell : group.cells) {
                for (const CVector2F& p : cell.points)
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << length;
            }
        }
    }
}
