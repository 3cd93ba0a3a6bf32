/*
 * Writes small DXF drawings into a temporary directory and compares the resulting bytes or lines
 * with what is expected. FakeSource supplies the extent and a callback that draws the entities;
 * writeFile takes it through Open, Write and Close, and the line helpers cut out the part a test
 * looks at. A DXF file is a run of line pairs, a group code and then its value, so the expected
 * lists alternate between the two. Further tests cover files that cannot be written and have the
 * ezdxf library load a finished drawing.
 */
#include "CDxfWriter.h"
#include "CDxfSource.h"
#include "Cp932.h"
#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

namespace {

class FakeSource : public CDxfSource {
public:
    explicit FakeSource(std::function<void(CDxfWriter&)> entities = {}, CPoint extent = {10000, 8000})
        : m_entities(std::move(entities)), m_extent(extent)
    {
    }
    CPoint GetPlanExtent() const override { return m_extent; }
    void WriteEntities(CDxfWriter& writer) const override
    {
        // Calling an empty std::function throws, and the default source has none, which gives a
        // drawing with an empty entity section.
        if (m_entities)
            m_entities(writer);
    }

private:
    std::function<void(CDxfWriter&)> m_entities;
    CPoint m_extent;
};

std::string readBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF as written, which the line checks depend on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's lines, split at CR LF.
std::vector<std::string> lines(const std::string& bytes)
{
    std::vector<std::string> result;
    size_t start = 0;
    // Text after the last CR LF is dropped, so a file ending in CR LF yields no extra empty line.
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(bytes.substr(start, end - start));
    return result;
}

std::string writeFile(const TempDir& dir, const FakeSource& source)
{
    CDxfWriter writer;
    auto path = dir.file("plan.dxf");
    EXPECT_TRUE(writer.Open(path.string()));
    EXPECT_TRUE(writer.Write(source));
    // Close comes before reading, so that nothing is still held back in the writer.
    EXPECT_TRUE(writer.Close());
    return readBytes(path);
}

// The entity section's lines, without its opening and closing groups.
std::vector<std::string> entityLines(const std::function<void(CDxfWriter&)>& entities)
{
    TempDir dir;
    std::vector<std::string> all = lines(writeFile(dir, FakeSource(entities)));
    // The section name is the last line before the entities, so they start one line after it.
    auto begin = std::find(all.begin(), all.end(), "ENTITIES");
    auto end = all.end() - 4; // "  0", "ENDSEC", "  0", "EOF"
    return {begin + 1, end};
}

// The value lines after each "$NAME" line, up to the next variable.
std::vector<std::string> variable(const std::vector<std::string>& file, const std::string& name)
{
    // The name has to be present in the file, because the search result is stepped past without a
    // test.
    auto at = std::find(file.begin(), file.end(), name);
    std::vector<std::string> values;
    // Group code 9 starts the next header variable and 0 ends the section, so either one closes
    // the list of values.
    for (auto it = at + 1; it != file.end() && *it != "  9" && *it != "  0"; ++it)
        values.push_back(*it);
    return values;
}

} // namespace

TEST(CDxfWriter, WritesTheHeaderWithTheDrawingSize)
{
    TempDir dir;
    std::string bytes = writeFile(dir, FakeSource());
    EXPECT_EQ(bytes.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1003\r\n", 0), 0u);
    EXPECT_TRUE(bytes.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    // Equal counts mean that no line ends in a bare LF or CR.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));

    std::vector<std::string> file = lines(bytes);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(variable(file, "$EXTMAX"), (Lines{" 10", "10000.000000", " 20", "8000.000000"}));
    // The view is centred on the plan, 10000 / 2 and 8000 / 2, and its size below is the full
    // height of 8000.
    EXPECT_EQ(variable(file, "$VIEWCTR"), (Lines{" 10", "5000.000000", " 20", "4000.000000"}));
    EXPECT_EQ(variable(file, "$VIEWSIZE"), (Lines{" 40", "8000.000000"}));
    EXPECT_EQ(variable(file, "$PEXTMAX"),
              (Lines{" 10", "10000.000000", " 20", "8000.000000", " 30", "0.000000"}));
    EXPECT_EQ(variable(file, "$CECOLOR"), (Lines{" 62", "   256"}));
    // An empty value still takes up a line of its own; without it the pairs of code and value
    // would shift.
    EXPECT_EQ(variable(file, "$DIMBLK"), (Lines{"  1", ""}));
    EXPECT_EQ(variable(file, "$LTSCALE"), (Lines{" 40", "0.250000"}));
    EXPECT_EQ(variable(file, "$USERR5"), (Lines{" 40", "0.000000"}));
}

TEST(CDxfWriter, WritesTheFixedTables)
{
    TempDir dir;
    std::string bytes = writeFile(dir, FakeSource());
    // The comparison is byte for byte, including padding: the layer table writes 5 and 64 without
    // leading blanks, while the line type table below pads whole numbers to six columns. Layer 5
    // has colour 7, the other four have 0.
    std::string expectedLayers = "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n5\r\n";
    for (int layer = 1; layer <= 5; ++layer)
        expectedLayers += "  0\r\nLAYER\r\n  2\r\n" + std::to_string(layer) + "\r\n 70\r\n64\r\n 62\r\n" +
                          (layer == 5 ? "7" : "0") + "\r\n  6\r\nCONTINUOUS\r\n";
    expectedLayers += "  0\r\nENDTAB\r\n";
    EXPECT_NE(bytes.find(expectedLayers), std::string::npos);

    EXPECT_NE(
        bytes.find("  0\r\nTABLE\r\n  2\r\nLTYPE\r\n 70\r\n     5\r\n  0\r\nLTYPE\r\n  2\r\nCONTINUOUS\r\n"
                   " 70\r\n    64\r\n  3\r\nSolid line\r\n 72\r\n    65\r\n 73\r\n     0\r\n 40\r\n0.0\r\n"),
        std::string::npos);
    // Half-width middle dots are single CP932 bytes.
    EXPECT_NE(bytes.find("  3\r\n" + std::string(24, '\xA5') + "\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  3\r\n__ . . . __ . . . __ . . . \r\n"), std::string::npos);
    EXPECT_NE(
        bytes.find(
            "  2\r\nKANJI\r\n 70\r\n    64\r\n 40\r\n0.0\r\n 41\r\n1.0\r\n 50\r\n0.0\r\n 71\r\n     0\r\n"
            " 42\r\n0.2\r\n  3\r\nTXT\r\n  4\r\nBIGFONT\r\n"),
        std::string::npos);
    // The view table is written even though it has no entries, with a count of 0.
    EXPECT_NE(bytes.find("  0\r\nTABLE\r\n  2\r\nVIEW\r\n 70\r\n     0\r\n  0\r\nENDTAB\r\n"),
              std::string::npos);
}

TEST(CDxfWriter, WritesLinesThatTheFileCanShow)
{
    using Lines = std::vector<std::string>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Two of the five lines survive. A NaN compares false with every number, so a test for a
    // length below 0.1 would not drop it by itself.
    Lines written = entityLines([nan, infinity](CDxfWriter& w) {
        w.WriteLine({0.0, 0.0}, {1000.5, 2.25}, 2, RGB(255, 0, 0), 2);
        w.WriteLine({0.0, 0.0}, {0.05, 0.0}, 1, 0, 0);         // within 0.1 mm
        w.WriteLine({nan, 1.0}, {nan, 1.0}, 1, 0, 0);          // prints the same
        w.WriteLine({0.0, 0.0}, {infinity, 1.0}, 1, 0, 0);     // no place in a file
        // At six decimals both x values print as 5.000000, but y runs from 5 to 500, so the line
        // is kept. The unknown type 99 falls back to CONTINUOUS.
        w.WriteLine({5.0, 5.0}, {5.0000001, 500.0}, 1, 0, 99); // unknown line type
    });
    // Colours become DXF colour numbers: red turns into 1 and a colour of 0 into 7. Line type 2 is
    // written as DOT.
    EXPECT_EQ(written,
              (Lines{"  0", "LINE",     "  8", "2",        " 62", "1",           "  6", "DOT",
                     " 10", "0.000000", " 20", "0.000000", " 11", "1000.500000", " 21", "2.250000",
                     "  0", "LINE",     "  8", "1",        " 62", "7",           "  6", "CONTINUOUS",
                     " 10", "5.000000", " 20", "5.000000", " 11", "5.000000",    " 21", "500.000000"}));
}

TEST(CDxfWriter, PolylinesWriteOneLineBetweenEachTwoPoints)
{
    auto countLines = [](std::vector<CPoint> points) {
        std::vector<std::string> written =
            entityLines([&points](CDxfWriter& w) { w.WritePolyline(points, 1, 0, 0); });
        return std::count(written.begin(), written.end(), "LINE");
    };
    EXPECT_EQ(countLines({{0, 0}}), 0);
    // Four points give three lines, as the polyline is not closed back to its first point.
    EXPECT_EQ(countLines({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 3);
}

TEST(CDxfWriter, WritesTextsOnOneLineInCp932)
{
    using Lines = std::vector<std::string>;
    Lines written = entityLines([](CDxfWriter& w) {
        // Empty text writes no entity at all, whereas text made up of nothing but line breaks,
        // further down, writes one with an empty value.
        w.WriteText("", {0.0, 0.0}, 1, 0, 0);
        w.WriteText("和室\r\n6畳\r\n", {10.0, 20.0}, 1, 0, 0);
        w.WriteText("\r\n\n", {1.0, 2.0}, 1, RGB(0, 0, 255), 0);
    });
    // CR and LF each turn into a blank, hence the two blanks inside, and the breaks at the end
    // disappear.
    std::string room = Cp932::FromUtf8("和室  6畳");
    EXPECT_EQ(written,
              (Lines{"  0", "TEXT",      " 40", "360.000000", " 41", "1.000000", "  1", room,
                     "  7", "STANDARD",  "  8", "1",          " 62", "7",        "  6", "CONTINUOUS",
                     " 10", "10.000000", " 20", "20.000000",  "  0", "TEXT",     " 40", "360.000000",
                     " 41", "1.000000",  "  1", "",           "  7", "STANDARD", "  8", "1",
                     " 62", "5",         "  6", "CONTINUOUS", " 10", "1.000000", " 20", "2.000000"}));
}

TEST(CDxfWriter, CutsLongTextsAt255BytesBetweenCharacters)
{
    // The single-byte "a" puts the limit exactly on a character boundary: 1 + 127 × 2 = 255. The
    // whole text would be 1 + 200 × 2 = 401 bytes.
    std::string text = "a";
    for (int i = 0; i < 200; ++i)
        text += "畳";
    std::vector<std::string> written =
        entityLines([&text](CDxfWriter& w) { w.WriteText(text, {}, 1, 0, 0); });
    // The value follows "  0", TEXT, " 40", the height, " 41", the factor and "  1", which makes
    // it item 7.
    std::string value = written.at(7);
    EXPECT_EQ(value.size(), 255u);
    EXPECT_EQ(value, Cp932::FromUtf8(text).substr(0, 255));
}

TEST(CDxfWriter, ReportsAFileThatCannotBeOpened)
{
    TempDir dir;
    CDxfWriter writer;
    // The parent directory does not exist, and Open must neither create it nor leave a file
    // behind.
    auto path = dir.path() / "missing" / "plan.dxf";
    EXPECT_FALSE(writer.Open(path.string()));
    EXPECT_FALSE(writer.IsOpen());
    // After a failed Open the other calls report failure too, so a caller that checks just the
    // last result still learns of it.
    EXPECT_FALSE(writer.Write(FakeSource()));
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A full disk fails the file and leaves nothing of it; a device is never
// written over at all.
TEST(CDxfWriter, ReportsAWriteError)
{
    TempDir dir;
    const auto path = dir.path() / "plan.dxf";
    {
        // The header alone is longer than 64 bytes, so the limit is certain to be hit. It covers
        // just this block.
        FileSizeLimit full(64);
        CDxfWriter writer;
        ASSERT_TRUE(writer.Open(path.string()));
        // The result is left unchecked because buffered output may not fail until it is flushed;
        // Close is the call that has to report the error.
        writer.Write(FakeSource());
        EXPECT_FALSE(writer.Close());
    }
    // The whole directory is examined, so a leftover under some other name would be noticed as
    // well.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    CDxfWriter device;
    EXPECT_FALSE(device.Open("/dev/full"));
    // The path must still be a device, not a regular file put in its place.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(CDxfWriter, OutsideReaderLoadsTheFileWithoutAuditErrors)
{
    TempDir dir;
    // Six lines are expected: two single ones, three from the four-point polyline and one more
    // with type 5. The text has a line break that must read back as a blank.
    writeFile(dir, FakeSource([](CDxfWriter& w) {
                  w.WriteLine({0.0, 0.0}, {3640.0, 0.0}, 1, 0, 0);
                  w.WriteLine({3640.0, 0.0}, {3640.0, 2730.0}, 2, RGB(255, 0, 0), 3);
                  const CPoint box[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
                  w.WritePolyline(box, 5, RGB(0, 128, 255), 1);
                  w.WriteLine({0.0, 0.0}, {10.0, 10.0}, 3, 0, 5);
                  w.WriteText("洋室 ８帖\nＬＤＫ", {100.0, 200.0}, 1, 0, 0);
              }));
    auto report = dir.file("report.txt");
    // The script reports in three lines: the counts of audit errors, lines and texts, then the
    // first text, then the sorted layer names.
    std::string script =
        "import ezdxf, sys\n"
        "doc = ezdxf.readfile(sys.argv[1], encoding='cp932')\n"
        "auditor = doc.audit()\n"
        "msp = doc.modelspace()\n"
        "texts = [e.dxf.text for e in msp if e.dxftype() == 'TEXT']\n"
        "out = open(sys.argv[2], 'w', encoding='utf-8')\n"
        "out.write('%d %d %d\\n' % (len(auditor.errors), len(msp.query('LINE')), len(texts)))\n"
        "out.write(texts[0] + '\\n')\n"
        "out.write(' '.join(sorted(layer.dxf.name for layer in doc.layers)) + '\\n')\n";
    auto scriptPath = dir.file("check.py");
    std::ofstream(scriptPath) << script;
    std::string command = "/usr/bin/python3 " + scriptPath.string() + " " + dir.file("plan.dxf").string() +
                          " " + report.string() + " 2>" + dir.file("stderr.txt").string();
    // Needs python3 at that path with ezdxf installed. A script that stops with an error gives a
    // non-zero status, and its error output becomes the failure message.
    ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(dir.file("stderr.txt"));
    std::istringstream result(readBytes(report));
    std::string counts, text, layers;
    std::getline(result, counts);
    std::getline(result, text);
    std::getline(result, layers);
    EXPECT_EQ(counts, "0 6 1");
    EXPECT_EQ(text, "洋室 ８帖 ＬＤＫ");
    // The search allows for other layer names before and after the five, such as layers the
    // library adds itself.
    EXPECT_NE(layers.find("1 2 3 4 5"), std::string::npos) << layers;
}
