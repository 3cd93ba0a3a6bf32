/*
 * Builds a small symbol library in memory, serialises it to bytes and reads those bytes back to
 * check what survives. TwoSymbolLibrary makes the bytes, Read loads them into a new library and
 * ExpectTwoSymbols compares the result field by field. The tests in between alter the text first,
 * by changing line ends, cutting the tail or inserting lines. The last test bypasses the archive
 * and passes keyword text straight to the cell readers.
 */
#include "CCellLib.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CMemoryStream.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A library of two symbols, written by the library itself: the fixture the
// readers are tested with.
std::string TwoSymbolLibrary()
{
    CCellLib library;
    auto door = std::make_unique<CCellCompoEx>();
    door->Number = 7;
    door->About = "片開き";
    door->SetSecondNumber(1);
    auto leaf = std::make_unique<CCellPrim>();
    leaf->SetType(CCellPrim::kArc);
    leaf->SetRop(R2_XORPEN); // never stored: records read back copy
    door->AddChild(std::move(leaf));
    auto frame = std::make_unique<CCellPoly>();
    frame->Points.Add(CVector2F(-0.5, -0.5));
    frame->Points.Add(CVector2F(0.5, 0.5));
    door->AddChild(std::move(frame));
    library.Add(std::move(door));

    auto sink = std::make_unique<CCellCompoEx>();
    sink->Number = 12;
    // The space matters: the reader stops at it, so ExpectTwoSymbols looks for the first word
    // alone.
    sink->About = "流し台 左";
    sink->AddChild(std::make_unique<CCellPrim>());
    library.Add(std::move(sink));

    CMemoryStream stream;
    CArchive archive(stream, CArchive::store);
    library.Serialize(archive);
    // The bytes are taken while the archive still exists, so all that Serialize writes must have
    // reached the stream by now.
    return stream.Bytes();
}

std::unique_ptr<CCellLib> Read(const std::string& bytes)
{
    auto library = std::make_unique<CCellLib>();
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load);
    library->Serialize(archive);
    return library;
}

// Puts '\r' only before a '\n' that lacks one, because the library's own output mixes both line
// ends: "a\nb\r\n" becomes "a\r\nb\r\n", with no doubled '\r'.
std::string WithCrLf(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// A failed ASSERT leaves only this helper, not the calling test. The size checks come first so
// that the indexed reads below them stay in range.
void ExpectTwoSymbols(const CCellLib& library)
{
    ASSERT_EQ(library.GetSize(), 2);
    const CCellCompoEx* door = library.GetAt(0);
    EXPECT_EQ(door->Number, 7);
    EXPECT_EQ(door->About, "片開き");
    EXPECT_EQ(door->GetSecondNumber(), 1);
    ASSERT_EQ(door->GetChildCount(), 2);
    auto* leaf = dynamic_cast<CCellPrim*>(door->GetChild(0));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GetType(), CCellPrim::kArc);
    EXPECT_EQ(leaf->GetRop(), R2_COPYPEN);
    auto* frame = dynamic_cast<CCellPoly*>(door->GetChild(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Points.GetSize(), 2);
    // Reading must also link the child back to the entry that holds it.
    EXPECT_EQ(frame->GetOwner(), door);

    const CCellCompoEx* sink = library.GetAt(1);
    EXPECT_EQ(sink->Number, 12);
    EXPECT_EQ(sink->About, "流し台"); // only the first word is kept
    EXPECT_EQ(sink->GetChildCount(), 1);
}

} // namespace

TEST(CCellLib, WritesTheHeaderEntriesAndClosingLine)
{
    const std::string text = TwoSymbolLibrary();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("CellLib\na_CellLib\nCellCompoEx\r\n", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("\na_CellLib_end\n")) << text;
}

TEST(CCellLib, ReadsItsOwnFileWithEitherLineEnd)
{
    ExpectTwoSymbols(*Read(TwoSymbolLibrary()));
    ExpectTwoSymbols(*Read(WithCrLf(TwoSymbolLibrary())));
}

TEST(CCellLib, KeepsTheEntriesOfAFileWithoutItsClosingLine)
{
    std::string text = TwoSymbolLibrary();
    text.erase(text.rfind("a_CellLib_end"));
    ExpectTwoSymbols(*Read(text));

    // A file cut inside the second entry keeps the first whole.
    std::string cut = TwoSymbolLibrary();
    // The entry's first line takes 13 characters, so 17 characters of its body remain after the
    // cut.
    cut.erase(cut.rfind("CellCompoEx\r\n") + 30);
    auto library = Read(cut);
    // Whether the damaged second entry is kept is left open; only the first is fixed.
    ASSERT_GE(library->GetSize(), 1);
    EXPECT_EQ(library->GetAt(0)->Number, 7);
    EXPECT_EQ(library->GetAt(0)->GetChildCount(), 2);
}

TEST(CCellLib, StopsAtTheClosingLineAndSkipsOtherLines)
{
    EXPECT_EQ(Read("CellLib\na_CellLib\na_CellLib_end\n")->GetSize(), 0);
    EXPECT_EQ(Read("")->GetSize(), 0);

    std::string text = TwoSymbolLibrary();
    // Comments and blank lines between the entries are ignored.
    const size_t second = text.rfind("CellCompoEx\r\n");
    // "CellCompo" is a mere prefix of the entry keyword and must not start an entry. The position
    // was found before the extra entry is appended below, since that one would then be the last
    // match.
    text.insert(second, "\n; a comment\nCellCompo\r\n\n");
    // An entry after the closing line is never read.
    text += "CellCompoEx\r\n\tNumber\t99\t0\r\n";
    ExpectTwoSymbols(*Read(text));
}

TEST(CCellLib, LoadsAFileAndLeavesTheLibraryEmptyWithoutOne)
{
    TempDir dir;
    CCellLib missing;
    EXPECT_FALSE(missing.LoadFile(dir.file(CCellLib::kFileName).string()));
    EXPECT_FALSE(missing.LoadFile(dir.path().string()));
    EXPECT_EQ(missing.GetSize(), 0);

    {
        // Binary mode keeps the CR LF pairs as they are, and the block closes the file so its
        // content is on disk before LoadFile opens it.
        std::ofstream out(dir.file(CCellLib::kFileName), std::ios::binary);
        out << WithCrLf(TwoSymbolLibrary());
    }
    CCellLib library;
    EXPECT_TRUE(library.LoadFile(dir.file(CCellLib::kFileName).string()));
    ExpectTwoSymbols(library);
}

TEST(CCellLib, BytesThatAreNotTextFailLoudlyKeepingTheEntriesBefore)
{
    std::string text = TwoSymbolLibrary();
    text.insert(text.rfind("CellCompoEx\r\n"), "\xFF\xFF\n");
    // Read is not used here: its library would be lost with the exception, and the entries loaded
    // before the throw are what is checked.
    CCellLib library;
    CMemoryStream stream(text);
    CArchive archive(stream, CArchive::load);
    EXPECT_THROW(library.Serialize(archive), CArchiveException);
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library.GetAt(0)->Number, 7);
}

TEST(CCellLib, NormalisesEntriesAndAddsNewOnes)
{
    auto library = Read(TwoSymbolLibrary());
    library->GetAt(0)->SetSize({200, 100}, 0);
    EXPECT_EQ(library->NormalizeEntries(), 1);
    EXPECT_EQ(library->GetAt(0)->GetSize(), CVector2F(1.0, 1.0));
    // The returned 1 is not the index of the new entry, which is 2.
    EXPECT_EQ(library->AddNewEntry(), 1);
    ASSERT_EQ(library->GetSize(), 3);
    EXPECT_EQ(library->GetAt(2)->About, "新規");
    EXPECT_EQ(library->GetAt(2)->GetChildCount(), 0);
}

TEST(CCellLib, KeywordReadersTakeSettingsUpToTheEndLine)
{
    CCellLib library;
    std::istringstream poly("brush solid 255, 128.4 0.6\n"
                            "STYLE DASH\n"
                            "WIDTH 0.2\n"
                            "ATTACH DYNA_XA STRONG 1 OPPOSE\n"
                            "MAX 500 400 // limits\n"
                            "MIN 10 20\n"
                            "BEGINVERTEX\n"
                            "VERTEX -0.5 -0.5\n"
                            "junk\n"
                            "VERTEX 0.5,0.25\n"
                            "ENDVERTEX\n"
                            "WIDTH 3\n"
                            "END\n"
                            "STYLE DOT\n");
    std::unique_ptr<CCellPoly> cell;
    EXPECT_EQ(library.ReadPolyCell(poly, cell), 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Brush.lbStyle, BS_SOLID);
    // COLORREF holds red in the low byte: 255 gives FF, 128.4 rounds to 80 hex and 0.6 rounds up
    // to 01. The pen takes the same colour.
    EXPECT_EQ(cell->Brush.lbColor, 0x0180FFu);
    EXPECT_EQ(cell->Pen.lopnColor, 0x0180FFu);
    // The DOT style stands after END and must stay unread.
    EXPECT_EQ(cell->Pen.lopnStyle, PS_DASH);
    // The later WIDTH replaces the earlier 0.2, which shows that settings are still taken after
    // ENDVERTEX.
    EXPECT_EQ(cell->Pen.lopnWidth.x, 3);
    EXPECT_EQ(cell->GetSizeMax(), CVector2F(500.0, 400.0));
    EXPECT_EQ(cell->GetSizeMin(), CVector2F(10.0, 20.0));
    ASSERT_EQ(cell->Points.GetSize(), 2);
    EXPECT_EQ(*cell->Points.GetAt(1), CVector2F(0.5, 0.25));

    // There is no END line here: running out of input also completes a cell.
    std::istringstream line("BRUSH HOLLOW 1 2 3\nWIDTH 0\n");
    std::unique_ptr<CCellPrim> prim;
    EXPECT_EQ(library.ReadArcCell(line, prim), 1);
    ASSERT_NE(prim, nullptr);
    EXPECT_EQ(prim->GetType(), CCellPrim::kArc);
    EXPECT_EQ(prim->Brush.lbStyle, BS_HOLLOW);
    EXPECT_EQ(prim->Pen.lopnWidth.x, 1); // at least one pixel

    std::istringstream broken("STYLE DOT\n");
    broken.setstate(std::ios::badbit);
    // The pointer still holds the arc from above, so the next check proves that a failed read
    // clears it.
    EXPECT_EQ(library.ReadLineCell(broken, prim), 0);
    EXPECT_EQ(prim, nullptr);
}
