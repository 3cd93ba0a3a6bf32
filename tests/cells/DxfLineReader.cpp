/*
 * Writes the entities to a temporary DXF file and has a Python script with ezdxf print every LINE
 * of the model space as a layer and four coordinates, which are parsed from the pipe into DxfLine
 * values. The word "done" at the end of the output shows that the script ran through; without it
 * the expectation fails and prints the whole output.
 */
#include "DxfLineReader.h"

#include "CDxfSource.h"
#include "CDxfWriter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

class EntitySource : public CDxfSource {
public:
    explicit EntitySource(const std::function<void(CDxfWriter&)>& entities) : m_entities(entities) {}
    CPoint GetPlanExtent() const override { return {10000, 8000}; }
    void WriteEntities(CDxfWriter& writer) const override { m_entities(writer); }

private:
    const std::function<void(CDxfWriter&)>& m_entities;
};

std::string runCommand(const std::string& command)
{
    std::string output;
    // pclose runs on every return once popen has succeeded. Its exit status is dropped, so success
    // has to be seen in the output.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return output;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);
    return output;
}

} // namespace

std::vector<DxfLine> WriteAndReadDxfLines(const std::function<void(CDxfWriter&)>& entities)
{
    TempDir dir;
    const std::string path = dir.file("cells.dxf").string();
    CDxfWriter writer;
    EXPECT_TRUE(writer.Open(path));
    EXPECT_TRUE(writer.Write(EntitySource(entities)));
    EXPECT_TRUE(writer.Close());

    const std::string script = "import ezdxf,sys\n"
                               "doc=ezdxf.readfile(sys.argv[1])\n"
                               "for e in doc.modelspace().query('LINE'):\n"
                               "  s,t=e.dxf.start,e.dxf.end\n"
                               "  print(e.dxf.layer,s.x,s.y,t.x,t.y)\n"
                               "print('done')\n";
    // Error text is sent into the same pipe so that a failure message can show it. The script
    // stands in double quotes for the shell, so it may hold only single quotes itself.
    const std::string output = runCommand("/usr/bin/python3 -c \"" + script + "\" '" + path + "' 2>&1");
    std::vector<DxfLine> lines;
    std::istringstream in(output);
    std::string layer;
    bool finished = false;
    while (in >> layer) {
        if (layer == "done") {
            finished = true;
            break;
        }
        DxfLine line{layer, 0, 0, 0, 0};
        in >> line.x1 >> line.y1 >> line.x2 >> line.y2;
        lines.push_back(line);
    }
    EXPECT_TRUE(finished) << output;
    return lines;
}
