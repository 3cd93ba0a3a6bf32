/*
 * Gives the cell tests two kinds of round trip. Entities go through CDxfWriter into a temporary
 * file, which a Python script using ezdxf turns into plain text lines that are parsed back into
 * DxfEntity values. Records go through CArchive to and from a memory stream. The DXF trip needs
 * Python 3 with ezdxf installed; its failures are reported as gtest expectations, so the caller
 * still gets a vector, possibly an empty one.
 */
#include "CellTestSupport.h"

#include "CArchive.h"
#include "CDxfSource.h"
#include "CDxfWriter.h"
#include "CMemoryStream.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

class FunctionSource : public CDxfSource {
public:
    explicit FunctionSource(const std::function<void(CDxfWriter&)>& entities) : m_entities(entities) {}
    CPoint GetPlanExtent() const override { return {10000, 10000}; }
    void WriteEntities(CDxfWriter& writer) const override { m_entities(writer); }

private:
    // A reference and not a copy, so the source must not outlive the function. It is used as a
    // temporary inside one Write call.
    const std::function<void(CDxfWriter&)>& m_entities;
};

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both kinds are written as type, four numbers and layer, so one parser reads them. TEXT fills the
// end point with 0 0, and its text comes last because it may hold blanks.
constexpr const char* kReadEntitiesScript = R"(import ezdxf, sys
doc = ezdxf.readfile(sys.argv[1], encoding='cp932')
out = open(sys.argv[2], 'w', encoding='utf-8')
for e in doc.modelspace():
    if e.dxftype() == 'LINE':
        out.write('LINE %r %r %r %r %s\n' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y, e.dxf.layer))
    elif e.dxftype() == 'TEXT':
        out.write('TEXT %r %r 0 0 %s %s\n' % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.layer, e.dxf.text))
)";

} // namespace

CViewTransform PixelView(double top)
{
    CViewTransform view;
    view.ColourSwitch = 0;
    view.Scale = 1.0;
    view.Origin = {0.0, top};
    return view;
}

std::vector<DxfEntity> WriteAndReadDxf(const std::function<void(CDxfWriter&)>& entities)
{
    TempDir dir;
    CDxfWriter writer;
    EXPECT_TRUE(writer.Open(dir.file("cells.dxf").string()));
    EXPECT_TRUE(writer.Write(FunctionSource(entities)));
    EXPECT_TRUE(writer.Close());
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before Python starts.
    std::ofstream(dir.file("read.py")) << kReadEntitiesScript;
    std::string command = "/usr/bin/python3 " + dir.file("read.py").string() + " " +
                          dir.file("cells.dxf").string() + " " + dir.file("entities.txt").string() + " 2>" +
                          dir.file("stderr.txt").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << readBytes(dir.file("stderr.txt"));

    std::vector<DxfEntity> result;
    std::istringstream lines(readBytes(dir.file("entities.txt")));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        DxfEntity entity;
        fields >> entity.type >> entity.x1 >> entity.y1 >> entity.x2 >> entity.y2 >> entity.layer;
        // The rest of the line is the text: "TEXT 10.0 20.0 0 0 A two words" gives "two words". A
        // LINE has nothing left and keeps an empty text.
        std::getline(fields >> std::ws, entity.text);
        result.push_back(entity);
    }
    return result;
}

std::string StoreRecord(const std::function<void(CArchive&)>& store)
{
    CMemoryStream stream;
    {
        CArchive archive(stream, CArchive::store);
        store(archive);
        archive.Flush();
    }
    return stream.Bytes();
}

void LoadRecord(const std::string& bytes, const std::function<void(CArchive&)>& load)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::load, "cells.cdt");
    load(archive);
}
