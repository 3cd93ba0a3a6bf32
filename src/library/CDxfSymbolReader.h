#pragma once

#include "CDxfSymbolGroup.h"
#include "CVector2F.h"
#include "Colorref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSceneItem;
class DxfLineCursor;

// Reads the plan symbol of a part from the DXF file beside its other files
// (lines, arcs, circles and polylines of the ENTITIES section), grouped by
// layer and scaled to the part's width and depth. Layer numbers carry meaning:
// lines on 1, 4, 7 and 8 join into chains whose closed loops become filled
// polygons (dark on 7 and 8, white otherwise); layers 4, 5, 6 and 8 keep their
// aspect ratio. Call FindFile, and when it answers 1, Load and CopyTo.
class CDxfSymbolReader {
public:
    CDxfSymbolReader();
    ~CDxfSymbolReader();
    CDxfSymbolReader(const CDxfSymbolReader&) = delete;
    CDxfSymbolReader& operator=(const CDxfSymbolReader&) = delete;

    // 1 when the part has a DXF symbol file, else 0 (the caller then draws from
    // the cell library). A part without a positive width and depth has none:
    // its symbol could not be scaled to it.
    int FindFile(const CSceneItem* item);
    // Reads the file found; keeps the cells when the same part's file is loaded already.
    void Load(int fillMode);
    // Appends copies of the layer groups: layers 1, 4, 7 and 8 first, then the others.
    void CopyTo(std::vector<CDxfSymbolGroup>& target);

    // Pen colour of every cell read; set before Load.
    void SetColour(COLORREF colour) { m_colour = colour; }
    // Values the fitting and fixture elements keep with the reader; it does not use them.
    void SetSymbolKind(int kind) { m_symbolKind = kind; }
    void SetElementFlag(int flag) { m_elementFlag = flag; }
    int GetSymbolKind() const { return m_symbolKind; }
    int GetElementFlag() const { return m_elementFlag; }

    bool HasCells() const { return !m_groups.empty(); }
    const std::string& GetFilePath() const { return m_filePath; }
    const std::vector<CDxfSymbolGroup>& GetGroups() const { return m_groups; }
    CVector2F GetExtentMinimum() const { return m_extentMin; }
    CVector2F GetExtentMaximum() const { return m_extentMax; }
    // How often a file was actually read, for callers that cache.
    int GetReadCount() const { return m_readCount; }

private:
    struct ArcEntity {
        std::string layer;
        CVector2F centre;
        double radius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
    };

    void ReadFile();
    void ReadEntities(DxfLineCursor& cursor);
    int ReadLine(DxfLineCursor& cursor);
    int ReadArc(DxfLineCursor& cursor, bool fullCircle);
    int ReadPolyline(DxfLineCursor& cursor);
    int ReadVertices(DxfLineCursor& cursor, bool& endedByOtherEntity);

    void JoinChain(const CVector2F& a, const CVector2F& b, const std::string& layer);
    void FlushPending();
    void AddVertex(const CVector2F& vertex, const std::string& layer);
    void FinishPolyline(const std::string& layer);
    void AddLineCell(const CVector2F& a, const CVector2F& b, const std::string& layer);
    void AddPolygonCell(const std::vector<CVector2F>& points, const std::string& layer, bool filled,
                        bool closed);
    void AddArcCell(const ArcEntity& arc);
    void AddCircleCell(const ArcEntity& circle);

    CDxfSymbolGroup& GroupOf(const std::string& layer);
    void WidenExtent(const std::vector<CVector2F>& points);
    CVector2F Scaled(const CVector2F& point) const;
    COLORREF ClosedShapePen() const;

    std::vector<CDxfSymbolGroup> m_groups; // in the order the layers first appear
    std::vector<CVector2F> m_pending;
    std::string m_pendingLayer; // layer of the pending chain
    std::string m_filePath;
    CVector2F m_extentSize{1.0, 1.0};
    CVector2F m_extentMin{0.5, 0.5};
    CVector2F m_extentMax{0.5, 0.5};
    CVector2F m_divisor{0.0, 0.0};
    int m_fillMode = 1;
    int m_loadedKey = -1;
    int m_requestedKey = -1;
    CVector2F m_partSize{0.0, 0.0};
    CVector2F m_loadedSize{0.0, 0.0};
    COLORREF m_colour = 0;
    int m_symbolKind = 0;
    int m_elementFlag = 0;
    std::string m_currentLayer;
    int m_readCount = 0;
};
