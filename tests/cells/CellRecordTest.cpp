/*
 * Checks the text records that cells are stored in, by writing cells to bytes, reading bytes into
 * new cells, or both. Storing a cell writes its tag line as well, but loading expects the holder
 * to have read that line already and to have chosen the class by it; readCell plays that holder.
 * Further tests feed hand-written records with damaged numbers, missing ends, deep nesting or bad
 * bytes, to fix which faults fall back to defaults and which raise an archive error.
 */
#include "CArchiveException.h"
#include "CCellArc.h"
#include "CCellCompoEx.h"
#include "CCellPoly.h"
#include "CCellPolySelect.h"
#include "CCellPrim.h"
#include "CCellText.h"
#include "CCellWall.h"
#include "CellRecordText.h"
#include "CellTestSupport.h"
#include "Cp932.h"

namespace {

using CellRecordTest = CellTest;

// Reads one record the way a holder does: the tag line first, then the cell
// of that tag reads the rest.
std::unique_ptr<CCell> readCell(const std::string& bytes)
{
    std::unique_ptr<CCell> cell;
    LoadRecord(bytes, [&](CArchive& archive) {
        std::string tag;
        // A failed ASSERT leaves only the lambda, so readCell then returns a null pointer to its
        // caller.
        ASSERT_TRUE(CellRecordText::ReadLine(archive, tag));
        cell = CCellCompo::CreateForRecordTag(tag);
        ASSERT_TRUE(cell) << tag;
        cell->Serialize(archive);
    });
    return cell;
}

std::string record(CCell& cell)
{
    return StoreRecord([&](CArchive& archive) { cell.Serialize(archive); });
}

// Gives the base fields values other than the defaults that six decimals hold exactly. The
// transform mode is set after the size, because under mode 2 SetSize would take y for both axes.
void setBaseFields(CCell& cell)
{
    cell.SetOriginXY(12.5, -3.25);
    cell.SetSizeXY(640, 480, 0);
    cell.SetSizeMaxXY(9000, 8000);
    cell.SetSizeMinXY(1, 2);
    cell.Brush = LOGBRUSH{BS_HATCHED, 0xA0B0C0, HS_DIAGCROSS};
    cell.Pen = LOGPEN{PS_DASH, {3, 2}, 0x0A0B0C};
    cell.Visible = 0;
    cell.SetTransformMode(2);
    cell.SetRotation(-30.5);
}

TEST_F(CellRecordTest, PrimitiveRecordIsWrittenLineByLine)
{
    CCellPrim prim;
    // The exact bytes matter: the primitive's own lines end in CR LF, while the nested base block
    // uses LF alone up to its end mark. Colours are hexadecimal, and operation 13 is R2_COPYPEN.
    EXPECT_EQ(record(prim), "CellPrim\r\n\tPenStyle\t0\r\n\tPenWidth\t1\r\n\tStart\t0\r\n\tType\t0\r\n"
                            "Cell\n\tOrigin\t0.000000\t0.000000\n\tSize\t1.000000\t1.000000\n"
                            "\tSizeMax\t100000.000000\t100000.000000\n\tSizeMin\t0.000000\t0.000000\n"
                            "\tbrush\t0\tffffff\t4\n\tpen\t0\t1\t1\tffffff\n\trop\t13\n\tvisible\t1\n"
                            "\ttransform\t0\n\trotate\t0.000000\nCell_end\r\nCellPrim_end\r\n");
}

TEST_F(CellRecordTest, EveryRecordReadsBackEqual)
{
    CCellCompoEx symbol;
    setBaseFields(symbol);
    symbol.Number = 12;
    symbol.SetSecondNumber(3);
    symbol.About = "洗面台";
    symbol.CompoType = 5;

    auto prim = std::make_unique<CCellPrim>();
    setBaseFields(*prim);
    prim->SetType(CCellPrim::kArc);
    prim->SetStart(2);
    prim->PenStyle = 3;
    prim->PenWidth = 4;
    symbol.AddChild(std::move(prim));

    auto inner = std::make_unique<CCellCompo>();
    auto poly = std::make_unique<CCellPoly>();
    setBaseFields(*poly);
    poly->Close = false;
    poly->Fill = true;
    poly->Points.Add(CVector2F(-0.5, 0.25));
    poly->Points.Add(CVector2F(0.125, 1e6));
    inner->AddChild(std::move(poly));
    auto arc = std::make_unique<CCellArc>();
    arc->SetAngles(15, 200, nullptr, nullptr);
    arc->Start = 15;
    arc->End = 200;
    inner->AddChild(std::move(arc));
    symbol.AddChild(std::move(inner));

    std::string written = record(symbol);
    std::unique_ptr<CCell> read = readCell(written);
    ASSERT_TRUE(dynamic_cast<CCellCompoEx*>(read.get()));
    // Comparing the rewritten bytes covers the whole tree at once. A field that is neither written
    // nor read would pass this, which is why single fields are checked as well.
    EXPECT_EQ(record(*read), written);

    auto& copy = static_cast<CCellCompoEx&>(*read);
    EXPECT_EQ(copy.Number, 12);
    EXPECT_EQ(copy.GetSecondNumber(), 3);
    EXPECT_EQ(copy.About, "洗面台");
    EXPECT_EQ(copy.CompoType, 5);
    EXPECT_EQ(copy.Pen, symbol.Pen);
    EXPECT_EQ(copy.GetRotation(), -30.5);
    ASSERT_EQ(copy.GetChildCount(), 2);
    // The loader has to make the new compound the owner of its children, as the file holds no
    // owner.
    EXPECT_EQ(copy.GetChild(0)->GetOwner(), &copy);
    auto* arcCopy = dynamic_cast<CCellArc*>(static_cast<CCellCompo*>(copy.GetChild(1))->GetChild(1));
    ASSERT_TRUE(arcCopy);
    EXPECT_EQ(arcCopy->Points.GetSize(), CCellArc::kPointCount);
    EXPECT_EQ(arcCopy->End, 200);
    // The text is CP932 in the file.
    EXPECT_NE(written.find(Cp932::FromUtf8("\tAbout\t洗面台\r\n")), std::string::npos);
}

TEST_F(CellRecordTest, ReadingTakesLineFeedsAloneAsWell)
{
    CCellPoly poly;
    poly.Points.Add(CVector2F(1, 2));
    std::string written = record(poly);
    std::string lineFeeds;
    for (char c : written)
        if (c != '\r')
            lineFeeds += c;
    std::unique_ptr<CCell> read = readCell(lineFeeds);
    // Input without carriage returns is accepted, but writing it again restores the usual line
    // ends.
    EXPECT_EQ(record(*read), written);
}

TEST_F(CellRecordTest, XorIsNeverStored)
{
    CCellPrim prim;
    // Passing false puts the cell into XOR mode, and the round trip has to turn that into
    // R2_COPYPEN.
    prim.SetPenColor(0xFFFFFF, false);
    ASSERT_EQ(prim.GetRop(), R2_XORPEN);
    EXPECT_EQ(readCell(record(prim))->GetRop(), R2_COPYPEN);
}

TEST_F(CellRecordTest, WallReadsBackAsAPrimitive)
{
    CCellWall wall;
    wall.SetStart(3);
    wall.SetType(1);
    wall.PenStyle = 2;
    wall.PenWidth = 5;
    // The thickness is lost on the way: the wall is stored under the primitive's tag, so the
    // reader creates a plain primitive with only the fields checked below.
    wall.SetThickness(10, 20);
    CCellCompo compo;
    compo.AddChild(std::make_unique<CCellWall>(wall));
    std::unique_ptr<CCell> read = readCell(record(compo));
    CCell* child = static_cast<CCellCompo&>(*read).GetChild(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(dynamic_cast<CCellWall*>(child), nullptr);
    auto& prim = dynamic_cast<CCellPrim&>(*child);
    EXPECT_EQ(prim.GetStart(), 3);
    EXPECT_EQ(prim.GetType(), 1);
    EXPECT_EQ(prim.PenStyle, 2);
    EXPECT_EQ(prim.PenWidth, 5);
}

TEST_F(CellRecordTest, TextAndHandleCellsInACompound)
{
    CCellCompo compo;
    compo.AddChild(std::make_unique<CCellText>());
    auto handles = std::make_unique<CCellPolySelect>();
    handles->Points.Add(CVector2F(0.5, 0.5));
    compo.AddChild(std::move(handles));
    std::unique_ptr<CCell> read = readCell(record(compo));
    auto& copy = static_cast<CCellCompo&>(*read);
    // A text cell writes no record; handles are written as a polygon.
    ASSERT_EQ(copy.GetChildCount(), 1);
    // The handles come back as an ordinary polygon that keeps its point but is no longer a handle
    // cell.
    EXPECT_FALSE(copy.GetChild(0)->IsKindOf(KV_RUNTIME_CLASS(CCellPolySelect)));
    EXPECT_EQ(static_cast<CCellPoly*>(copy.GetChild(0))->Points.GetSize(), 1);
}

TEST_F(CellRecordTest, AboutKeepsItsFirstWord)
{
    CCellCompoEx symbol;
    // The value ends at the first blank, so a longer description does not survive a round trip.
    symbol.About = "double sink";
    std::unique_ptr<CCell> read = readCell(record(symbol));
    EXPECT_EQ(static_cast<CCellCompoEx&>(*read).About, "double");
}

TEST_F(CellRecordTest, NumbersThatDoNotParseLeaveTheDefaults)
{
    // Numbers on a line are taken from left to right up to the first that fails; those before it
    // are kept and the rest stay at their defaults. So Size gives (3.5, 1), Origin stays (0, 0)
    // although its 5 is readable, and brush keeps style 2 but neither colour nor hatch. Overflow,
    // nan and trailing letters count as failures, and the missing last lines leave their defaults.
    std::string damaged =
        "CellPrim\n\tPenStyle\tdash\n\tPenWidth\t99999999999\n\tStart\t2\n\tType\t1x\nCell\n"
        "\tOrigin\tabc\t5\n\tSize\t3.5\tnan\n\tSizeMax\n\tSizeMin\t1e999\t2\n"
        "\tbrush\t2\tzz\t3\n\tpen\t1\t4\n";
    std::unique_ptr<CCell> read = readCell(damaged);
    auto& prim = static_cast<CCellPrim&>(*read);
    EXPECT_EQ(prim.PenStyle, 0);
    EXPECT_EQ(prim.PenWidth, 1);
    EXPECT_EQ(prim.GetStart(), 2);
    EXPECT_EQ(prim.GetType(), 0);
    EXPECT_EQ(prim.GetOrigin(), CVector2F(0, 0));
    EXPECT_EQ(prim.GetSize(), CVector2F(3.5, 1.0));
    EXPECT_EQ(prim.GetSizeMax(), CVector2F(100000, 100000));
    EXPECT_EQ(prim.GetSizeMin(), CVector2F(0, 0));
    EXPECT_EQ(prim.Brush, (LOGBRUSH{BS_HATCHED, 0xFFFFFF, HS_CROSS}));
    EXPECT_EQ(prim.Pen, (LOGPEN{PS_DASH, {4, 1}, 0xFFFFFF}));
    EXPECT_EQ(prim.GetRop(), R2_COPYPEN);
    EXPECT_EQ(prim.GetRotation(), 0.0);
}

TEST_F(CellRecordTest, PolygonFlagsAndPointBlock)
{
    // Fill is read from its own line whatever Close says; lines in the block
    // that are not two numbers are skipped.
    std::unique_ptr<CCell> read = readCell(
        "CellPoly\r\n\tClose\t0\r\n\tFill\t1\r\npoints {\r\n\t1.5\t2.5\r\n\tjunk\r\n\t3\r\n\t-4\t+5\r\n"
        "} // end_points\r\nCell\n");
    auto& poly = static_cast<CCellPoly&>(*read);
    EXPECT_FALSE(poly.Close);
    EXPECT_TRUE(poly.Fill);
    // Of the four lines in the block, "junk" and the lone 3 are dropped; a leading plus sign is
    // accepted.
    ASSERT_EQ(poly.Points.GetSize(), 2);
    EXPECT_EQ(*poly.Points.GetAt(1), CVector2F(-4, 5));

    // Without the opening line no points are read.
    read = readCell("CellPoly\r\n\tClose\t7\r\n\tFill\t0\r\n\t1\t2\r\nCell\n");
    auto& plain = static_cast<CCellPoly&>(*read);
    // Close was 7 here, so a value other than zero is not enough to close the polygon.
    EXPECT_FALSE(plain.Close);
    EXPECT_EQ(plain.Points.GetSize(), 0);
}

TEST_F(CellRecordTest, ChildLoopSkipsUnknownLinesAndStopsAtTheEnd)
{
    // The stray Cell line, its Origin and the blank line name no child that can be created, so the
    // loop passes over them and still finds the CellPrim behind.
    std::string text =
        "CellCompo\r\n\tCompoType\t3\r\nCellArray {\r\nCell\r\n\tOrigin\t1\t1\r\n\r\nCellPrim\r\n"
        "\tPenStyle\t1\r\n\tPenWidth\t1\r\n\tStart\t1\r\n\tType\t0\r\nCell\n";
    // No closing line: the loop runs to the end of the text with the child it has.
    std::unique_ptr<CCell> read = readCell(text);
    auto& compo = static_cast<CCellCompo&>(*read);
    ASSERT_EQ(compo.GetChildCount(), 1);
    EXPECT_EQ(static_cast<CCellPrim*>(compo.GetChild(0))->PenStyle, 1);
}

TEST_F(CellRecordTest, NestingTooDeepIsAnArchiveError)
{
    // Each round opens a compound inside the array of the one before, 100 deep. The reader has to
    // give up with an exception rather than follow the nesting down.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "CellCompo\n\tCompoType\t3\nCellArray {\n";
    EXPECT_THROW(readCell(text), CArchiveException);
}

TEST_F(CellRecordTest, BytesThatAreNotShiftJisAreAnArchiveError)
{
    // In CP932 the lead byte 0x81 cannot be followed by 0x20, and 0xFF starts no character. Unlike
    // a bad number, such text stops the load instead of leaving a default.
    EXPECT_THROW(readCell("CellCompoEx\r\n\tNumber\t1\t0\r\n\tAbout\t\x81\x20\xFF\r\n"), CArchiveException);
}

} // namespace

namespace {

TEST_F(CellRecordTest, OverlongLineIsCutAndTheNextLineStillRead)
{
    // The 1000 characters beyond the limit have to be consumed and thrown away; if they stayed in
    // the archive, the second read would return them instead of "next".
    std::string text = std::string(CellRecordText::kLongestLine + 1000, 'x') + "\r\nnext\n";
    LoadRecord(text, [](CArchive& archive) {
        std::string line;
        ASSERT_TRUE(CellRecordText::ReadLine(archive, line));
        EXPECT_EQ(line.size(), CellRecordText::kLongestLine);
        ASSERT_TRUE(CellRecordText::ReadLine(archive, line));
        EXPECT_EQ(line, "next");
        EXPECT_FALSE(CellRecordText::ReadLine(archive, line));
    });
}

} // namespace
