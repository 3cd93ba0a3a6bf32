#pragma once

#include <functional>
#include <string>
#include <vector>

class CDxfWriter;

// A LINE entity as an outside DXF reader sees it.
struct DxfLine {
    std::string layer;
    double x1, y1, x2, y2;
};

// Writes a DXF file whose entities the function writes, and reads its LINE
// entities back with ezdxf.
std::vector<DxfLine> WriteAndReadDxfLines(const std::function<void(CDxfWriter&)>& entities);
