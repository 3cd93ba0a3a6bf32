/*
 * Checks the text form of a Field3F by dumping fields, loading the text into others and dumping
 * again. DumpOf and LoadText pass the text through a temporary DumpFile, and many tests alter a
 * good dump by text replacement before loading it. An element's identifier goes with its slot in
 * its array, so free slots are written as empty records. Loading also sets the global
 * ShapeTolerance values and may report through CMessageService, which is why the fixture resets
 * both around each test.
 */
#include "Body3F.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "Edge3F.h"
#include "Face3F.h"
#include "Field3F.h"
#include "ShapeTolerance.h"
#include "Spot3F.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// A read-write file in a temporary folder.
class DumpFile {
public:
    // m_dir is declared before m_file, so the folder exists when the file is opened and is removed
    // only after the destructor has closed it.
    DumpFile() : m_file(std::fopen(m_dir.file("field.txt").c_str(), "w+")) {}
    ~DumpFile() { std::fclose(m_file); }
    // A copy would close the same FILE a second time.
    DumpFile(const DumpFile&) = delete;
    DumpFile& operator=(const DumpFile&) = delete;

    std::FILE* get() const { return m_file; }
    std::string Text() const
    {
        // C requires a flush or a repositioning between writing and reading the same stream. The
        // final rewind leaves the position at the start, not at the end.
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            text.append(buffer, n);
        std::rewind(m_file);
        return text;
    }
    void Write(const std::string& text)
    {
        std::fputs(text.c_str(), m_file);
        std::fflush(m_file);
        // Back to the start, so that a following Load reads the text just written.
        std::rewind(m_file);
    }

private:
    TempDir m_dir;
    std::FILE* m_file;
};

std::string DumpOf(const Field3F& field)
{
    DumpFile file;
    field.Dump(file.get());
    return file.Text();
}

bool LoadText(Field3F& field, const std::string& text)
{
    DumpFile file;
    file.Write(text);
    return field.Load(file.get());
}

// A triangular prism: 5 faces, 9 edges and 6 spots. ASSERT needs a function returning void, and
// its failure leaves only this helper, not the calling test.
void MakePrism(Body3F* body, double x)
{
    std::vector<Face3F*> faces;
    std::vector<Edge3F*> edges;
    ASSERT_TRUE(body->CreateOpper({{x, 0.0}, {x + 100.0, 0.0}, {x + 100.0, 100.0}}, 50.0, faces, edges));
}

// The tolerances stand inside the array sections with six decimals. The tests below cut and
// replace parts of this text by exact match, so tabs and digits matter.
const char* const kEmptyField = "FIELD\n"
                                "\tINST:\t$0\n"
                                "\tFACEARRAY\n"
                                "\t\tFNZERO:\t0.100000\n"
                                "\tFACEARRAY_END\n"
                                "\tEDGEARRAY\n"
                                "\t\tENZERO:\t0.010000\n"
                                "\tEDGEARRAY_END\n"
                                "\tSPOTARRAY\n"
                                "\tSPOTARRAY_END\n"
                                "\tBODYARRAY\n"
                                "\t\tBNZERO:\t1.000000\n"
                                "\tBODYARRAY_END\n"
                                "ENDFIELD\n";

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShapeTolerance::Reset();
        CMessageService::Install(&m_messages);
    }
    void TearDown() override
    {
        // Uninstalled here because m_messages is destroyed with the fixture, right after TearDown.
        CMessageService::Install(nullptr);
        ShapeTolerance::Reset();
    }

    CHeadlessMessages m_messages;
};
} // namespace

TEST_F(DumpTest, EmptyFieldWritesTheFourteenFixedLines)
{
    Field3F field;
    EXPECT_EQ(DumpOf(field), kEmptyField);
}

TEST_F(DumpTest, DumpAppendsWhereverTheFileStands)
{
    Field3F field;
    DumpFile file;
    file.Write("# kept\n");
    // Write has left the position at 0, where plain writing would overwrite the kept line; Dump
    // must go to the end by itself.
    field.Dump(file.get());
    EXPECT_EQ(file.Text(), std::string("# kept\n") + kEmptyField);
}

TEST_F(DumpTest, AFreeFaceSlotRoundTrips)
{
    Field3F field;
    auto first = std::make_unique<Face3F>(&field);
    auto second = std::make_unique<Face3F>(&field);
    second->SetUser(7);
    // Frees slot 0 while the second face keeps slot 1 and its identifier 0x2001. The dump
    // therefore needs an empty FACE3F record first, or the second face would move to slot 0 on
    // loading.
    first.reset();
    std::string text = DumpOf(field);
    EXPECT_NE(text.find("\tFACEARRAY\n\t\tFNZERO:\t0.100000\n\t\tFACE3F\n\t\tENDFACE3F\n\t\tFACE3F\n"
                        "\t\t\tINST:\t$2001\n\t\t\tUSER:\t$7\n\t\t\tEDGE:\t$0\n\t\tENDFACE3F\n"),
              std::string::npos)
        << text;

    Field3F loaded;
    ASSERT_TRUE(LoadText(loaded, text)) << loaded.GetLoadError();
    ASSERT_EQ(loaded.GetFaceArray().size(), 2u);
    EXPECT_EQ(loaded.GetFaceArray()[0], nullptr);
    ASSERT_NE(loaded.GetFace(0x2001), nullptr);
    EXPECT_EQ(loaded.GetFace(0x2001)->GetUser(), 7);
    EXPECT_EQ(DumpOf(loaded), text);
}

TEST_F(DumpTest, BodiesRoundTripWithTheirIdentifiers)
{
    Field3F field;
    MakePrism(field.CreateBody(), 0.0);
    MakePrism(field.CreateBody(), 500.0);
    // Deletes the body 0x1000 by way of one of its faces. Its slot is written as an empty BODY3F
    // record, whereas a live body is written as BODY.
    field.DeleteBodyOfFace(field.GetBody(0x1000)->GetFaceList().front().get());
    field.SetId(0x12);
    std::string text = DumpOf(field);
    EXPECT_NE(text.find("\t\tBODY3F\n\t\tENDBODY3F\n\t\tBODY\n\t\t\tINST:\t$1001\n"), std::string::npos);

    Field3F loaded;
    ASSERT_TRUE(LoadText(loaded, text)) << loaded.GetLoadError();
    EXPECT_EQ(loaded.GetId(), 0x12);
    EXPECT_EQ(loaded.GetBody(0x1000), nullptr);
    Body3F* body = loaded.GetBody(0x1001);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetFaceList().size(), 5u);
    EXPECT_EQ(body->GetEdgeList().size(), 9u);
    EXPECT_EQ(body->GetSpotList().size(), 6u);
    EXPECT_TRUE(body->CheckConsistency());
    EXPECT_EQ(DumpOf(loaded), text);
    // The loaded body still works: a new edge takes the first free identifier.
    Edge3F* made = nullptr;
    Spot3F* spot = nullptr;
    // The identifiers of the deleted prism's edges are free again, also in the loaded field, so
    // the new edge gets 0x4000 and not one after the last edge in use.
    body->InsertSpot(body->GetEdgeList().front().get(), CVector3F(550, 0, 0), made, spot);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetId(), 0x4000);
}

TEST_F(DumpTest, ReadingRulesOfTheLoader)
{
    std::string text = kEmptyField;
    // Comments anywhere, lower-case keys ignored, tolerances read.
    text.replace(text.find("\t\tFNZERO:\t0.100000\n"), 19, "# note\n\t\tfnzero:\t5.0\n\t\tFNZERO:\t0.25\n");
    text.replace(text.find("\t\tBNZERO:\t1.000000\n"), 19, "\t\tBNZERO:\t2.5\n\n   \n");
    Field3F field;
    ASSERT_TRUE(LoadText(field, text)) << field.GetLoadError();
    EXPECT_DOUBLE_EQ(ShapeTolerance::FNZERO, 0.25);
    EXPECT_DOUBLE_EQ(ShapeTolerance::BNZERO, 2.5);
    EXPECT_TRUE(m_messages.Boxes().empty());

    Field3F truncated;
    // The first 60 characters end with FACEARRAY_END, just before its newline, so the input stops
    // between two sections.
    EXPECT_FALSE(LoadText(truncated, std::string(kEmptyField).substr(0, 60)));
}

TEST_F(DumpTest, AMissingFaceInABodyListIsLeftOut)
{
    Field3F field;
    auto face = std::make_unique<Face3F>(&field);
    std::string text = DumpOf(field);
    // Only face 0x2000 exists in the dump. The body's list also names 0x2005, which is dropped
    // without a message, while an edge naming a missing spot makes the whole load fail in the next
    // test.
    text.replace(text.find("\t\tBNZERO:\t1.000000\n"), 19,
                 "\t\tBNZERO:\t1.000000\n\t\tBODY\n\t\t\tINST:\t$1000\n\t\t\tFACELIST\n\t\t\t\t$2000\n"
                 "\t\t\t\t$2005\n\t\t\tFACELIST_END\n\t\tENDBODY\n");
    Field3F loaded;
    ASSERT_TRUE(LoadText(loaded, text)) << loaded.GetLoadError();
    ASSERT_NE(loaded.GetBody(0x1000), nullptr);
    ASSERT_EQ(loaded.GetBody(0x1000)->GetFaceList().size(), 1u);
    EXPECT_EQ(loaded.GetBody(0x1000)->GetFaceList().front()->GetId(), 0x2000);
    EXPECT_TRUE(m_messages.Boxes().empty());
}

TEST_F(DumpTest, DamagedDumpsAreRejectedAndChangeNothing)
{
    Field3F source;
    MakePrism(source.CreateBody(), 0.0);
    const std::string good = DumpOf(source);
    // Changes the first match only. A pattern that no longer occurs in the dump fails the test, so
    // that no case passes with undamaged text.
    auto damaged = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case breaks one rule: identifiers within their kind's range and matching their slot,
    // references to existing elements of the right kind, no element in two bodies, and a closing
    // line. The pattern for the spot's edge includes POS because faces have an EDGE line too; the
    // last case cuts the 9 characters of ENDFIELD and its newline.
    std::vector<Case> cases = {
        {"body below its range", damaged("\t\t\tINST:\t$1000\n", "\t\t\tINST:\t$5\n")},
        {"body far past its range", damaged("\t\t\tINST:\t$1000\n", "\t\t\tINST:\t$7fffffff\n")},
        {"face below its range", damaged("\t\t\tINST:\t$2000\n", "\t\t\tINST:\t$1ff\n")},
        {"edge in the wrong slot", damaged("\t\t\tINST:\t$4000\n", "\t\t\tINST:\t$4005\n")},
        {"reference to a missing spot", damaged("\t\t\tHEADSPOT:\t$8000\n", "\t\t\tHEADSPOT:\t$8063\n")},
        {"reference of the wrong kind", damaged("\t\t\tLEFTFACE:\t$2001\n", "\t\t\tLEFTFACE:\t$4001\n")},
        {"spot edge to nothing", damaged("\t\t\tEDGE:\t$4000\n\t\t\tPOS", "\t\t\tEDGE:\t$4fff\n\t\t\tPOS")},
        {"element of two bodies",
         damaged("\tBODYARRAY_END\n", "\t\tBODY\n\t\t\tINST:\t$1001\n\t\t\tSPOTLIST\n\t\t\t\t$8000\n"
                                      "\t\t\tSPOTLIST_END\n\t\tENDBODY\n\tBODYARRAY_END\n")},
        {"no end", good.substr(0, good.size() - 9)},
    };
    for (const Case& c : cases) {
        Field3F field;
        // The field already holds a face, so the counts below show that a rejected load neither
        // removes it nor leaves loaded elements behind.
        auto kept = std::make_unique<Face3F>(&field);
        EXPECT_FALSE(LoadText(field, c.text)) << c.name;
        EXPECT_FALSE(field.GetLoadError().empty()) << c.name;
        EXPECT_EQ(field.GetFaceArray().size(), 1u) << c.name;
        EXPECT_TRUE(field.GetEdgeArray().empty()) << c.name;
        EXPECT_TRUE(field.GetSpotArray().empty()) << c.name;
        EXPECT_TRUE(field.GetBodyArray().empty()) << c.name;
    }
}

TEST_F(DumpTest, AnUnreadableIdentifierShowsTheLoadError)
{
    Field3F field;
    auto edge = std::make_unique<Edge3F>(&field);
    std::string text = DumpOf(field);
    // The edge record loses its identifier, and the body's edge list gets $zz, which is not a
    // hexadecimal number.
    text.replace(text.find("\t\t\tINST:\t$4000\n"), 15, "\t\t\tINST:\n");
    text.replace(
        text.find("\tBODYARRAY_END\n"), 15,
        "\t\tBODY\n\t\t\tINST:\t$1000\n\t\t\tEDGELIST\n\t\t\t\t$zz\n\t\t\tEDGELIST_END\n\t\tENDBODY\n"
        "\tBODYARRAY_END\n");
    Field3F loaded;
    EXPECT_FALSE(LoadText(loaded, text));
    // Two boxes in file order: reading goes on past the bad edge far enough to report the bad list
    // as well.
    ASSERT_EQ(m_messages.Boxes().size(), 2u);
    EXPECT_EQ(m_messages.Boxes()[0].text, "ロードエラー\nEdge3F");
    EXPECT_EQ(m_messages.Boxes()[1].text, "IDリスト異常");
    EXPECT_TRUE(loaded.GetEdgeArray().empty());
}

TEST_F(DumpTest, MoreRecordsThanIdentifiersAreRefused)
{
    std::string records;
    // The <= makes one record more than the capacity. The records are empty, so free slots count
    // towards the limit too.
    for (int i = 0; i <= Field3F::kFaceCapacity; ++i)
        records += "\t\tFACE3F\n\t\tENDFACE3F\n";
    std::string text = kEmptyField;
    text.insert(text.find("\tFACEARRAY_END\n"), records);
    Field3F field;
    EXPECT_FALSE(LoadText(field, text));
    EXPECT_EQ(field.GetLoadError(), "too many Face3F records");
    EXPECT_TRUE(field.GetFaceArray().empty());
}
