#pragma once

#include "CDrawContext.h"
#include "CViewTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CArchive;
class CDxfWriter;

// Tests start and end with the drawing state of an application at rest.
class CellTest : public testing::Test {
protected:
    void SetUp() override { CDrawContext::Current() = CDrawContext{}; }
    void TearDown() override { CDrawContext::Current() = CDrawContext{}; }
};

// A colour view at one pixel per millimetre whose device point of the world
// point (x, y) is (x, top - y).
CViewTransform PixelView(double top = 0.0);

// A LINE or TEXT entity as ezdxf reads it back from the file.
struct DxfEntity {
    std::string type;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string layer;
    std::string text;
};
// Writes a DXF file whose entities the function writes, and reads its
// entities back with ezdxf.
std::vector<DxfEntity> WriteAndReadDxf(const std::function<void(CDxfWriter&)>& entities);

// The text of a record as a cell writes it, CP932 bytes.
std::string StoreRecord(const std::function<void(CArchive&)>& store);
// Reads records from the bytes through the function.
void LoadRecord(const std::string& bytes, const std::function<void(CArchive&)>& load);
