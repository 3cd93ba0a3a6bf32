/*
 * Turns the LINE, ARC, CIRCLE and POLYLINE entities of a part's DXF file into cells grouped by
 * layer. FindFile sets the path, size and key that Load compares with the last read; on a
 * difference Load clears the groups and runs ReadFile, whose ReadEntities passes one shared line
 * cursor to a reader for the entity type. Chain lines and polyline vertices both gather in
 * m_pending, which must be emptied before the other kind begins. The Add methods scale points into
 * cells, and lines, polygons and circles can widen the extent, kept in drawing units, from which
 * CopyTo takes the aspect ratio.
 */
#include "CDxfSymbolReader.h"

#include "AtomicFile.h"
#include "CSceneItem.h"
#include "DxfLineCursor.h"
#include "FileSizeLimits.h"
#include "LibraryTextFields.h"
#include "PathFunctions.h"
#include "TextCase.h"
#include "WindowsPath.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

constexpr COLORREF kDarkFill = 0x0A0A0A;
constexpr COLORREF kWhite = 0xFFFFFF;
const char* const kFirstLayers[] = {"1", "4", "7", "8"};

// A layer whose name does not read as a number counts as 0, which belongs to none of the special
// layer sets below.
int LayerNumber(std::string_view layer)
{
    return LibraryTextFields::ReadInt(layer).value_or(0);
}

// Lines on these layers join into chains; their closed shapes are filled.
bool IsChainLayer(std::string_view layer)
{
    int n = LayerNumber(layer);
    return n == 1 || n == 4 || n == 7 || n == 8;
}

bool IsDarkLayer(std::string_view layer)
{
    int n = LayerNumber(layer);
    return n == 7 || n == 8;
}

// These layers keep their aspect ratio, and their single lines do not widen the extent.
bool IsAspectLayer(std::string_view layer)
{
    int n = LayerNumber(layer);
    return n == 4 || n == 5 || n == 6 || n == 8;
}

double Number(std::string_view value)
{
    return LibraryTextFields::ReadDouble(value).value_or(0.0);
}

// Part sizes become divisors in Scaled, so zero, negative, infinite and NaN values are refused.
bool IsPositiveSize(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// Reads group code and value pairs and hands each to `handle`, up to the group
// code 0, whose value line (the next entity's name) is left unread. Returns 0
// there, and -1 at the end of the text.
template <typename Handler> int ReadPairs(DxfLineCursor& cursor, Handler&& handle)
{
    for (;;) {
        auto codeLine = cursor.Next();
        if (!codeLine)
            return -1;
        // A code line that is not a number becomes -1, a code no handler uses, so its value line
        // is still consumed and the pairs stay in step.
        int code = DxfLineCursor::GroupCode(*codeLine).value_or(-1);
        if (code == 0)
            return 0;
        auto value = cursor.Next();
        if (!value)
            return -1;
        handle(code, *value);
    }
}

// Vertices that are not points of the outline: spline frame and control
// points, and polyface records that are not mesh vertices.
bool IsSkippedVertex(int flags)
{
    // With 0x80 set, 0x40 decides: 128 is skipped, while 192 (128 + 64) is kept.
    return flags == 2 || flags == 16 || ((flags & 0x80) && !(flags & 0x40));
}

struct Box {
    CVector2F minimum;
    CVector2F maximum;
};

Box BoxOf(const std::vector<CVector2F>& points)
{
    Box box{points.front(), points.front()};
    for (const CVector2F& p : points) {
        box.minimum = {std::min(box.minimum.x, p.x), std::min(box.minimum.y, p.y)};
        box.maximum = {std::max(box.maximum.x, p.x), std::max(box.maximum.y, p.y)};
    }
    return box;
}

} // namespace

CDxfSymbolReader::CDxfSymbolReader() = default;
CDxfSymbolReader::~CDxfSymbolReader() = default;

// Builds the DXF path by swapping the extension of the part's symbol path. The early returns for a
// null item or for an empty or unsplittable path leave the previous path and cells in place, so
// callers must go by the returned value.
int CDxfSymbolReader::FindFile(const CSceneItem* item)
{
    if (!item)
        return 0;
    m_partSize = {item->GetWidth(), item->GetDepth()};
    std::string srdPath = item->GetSrdPath();
    if (srdPath.empty())
        return 0;
    std::string drive, dir, name;
    if (!SplitPath(srdPath, &drive, &dir, &name, nullptr))
        return 0;
    std::string dxfPath;
    MakePath(dxfPath, drive, dir, name, "DXF");
    if (!IsPositiveSize(m_partSize.x) || !IsPositiveSize(m_partSize.y) || !FileExists(dxfPath)) {
        m_loadedKey = -1;
        m_filePath.clear();
        return 0;
    }
    // The key is only a symbol number, so without this reset another file with the same number
    // would pass for the loaded one.
    if (!TextCase::EqualsIgnoringCase(m_filePath, dxfPath)) {
        m_filePath.clear();
        m_loadedKey = -1;
    }
    m_filePath = dxfPath;
    m_requestedKey = item->GetSymbolNumber();
    return 1;
}

void CDxfSymbolReader::Load(int fillMode)
{
    m_fillMode = fillMode;
    // The cells are scaled to the part size, so another size must read the file again.
    bool sameSize = m_loadedSize.x == m_partSize.x && m_loadedSize.y == m_partSize.y;
    if (m_loadedKey != -1 && m_loadedKey == m_requestedKey && sameSize)
        return;
    // Recorded before reading, so a file that cannot be read leaves an empty symbol and is not
    // tried again while path, key and size stay the same.
    m_loadedKey = m_requestedKey;
    m_loadedSize = m_partSize;
    m_extentSize = {1.0, 1.0};
    // The extent starts as the single point (0.5, 0.5) and only grows, so that point is always
    // inside it.
    m_extentMin = {0.5, 0.5};
    m_extentMax = {0.5, 0.5};
    m_groups.clear();
    if (m_filePath.empty())
        return;
    m_divisor = m_partSize;
    ReadFile();
}

void CDxfSymbolReader::ReadFile()
{
    std::filesystem::path file = WindowsPath::Resolve(m_filePath);
    std::optional<std::string> text = AtomicFile::Read(file, kMaxDxfSymbolFileBytes);
    if (!text)
        return;
    ++m_readCount;
    DxfLineCursor cursor(*text);
    if (cursor.SkipPast("ENTITIES"))
        ReadEntities(cursor);
}

// lastCode keeps the latest number seen, and an entity name is recognised only when that is 0. The
// entity readers stop just after a code 0 and return it, so the next line read here is again a
// name; -1 means the text ended.
void CDxfSymbolReader::ReadEntities(DxfLineCursor& cursor)
{
    m_pending.clear();
    int lastCode = -1;
    while (auto line = cursor.Next()) {
        if (auto code = DxfLineCursor::GroupCode(*line))
            lastCode = *code;
        if (lastCode != 0)
            continue;
        if (*line == "LINE") {
            lastCode = ReadLine(cursor);
        } else if (*line == "ARC" || *line == "CIRCLE" || *line == "POLYLINE") {
            // A pending line chain must be written out first, or the vertices of a polyline would
            // be appended to it. LINE does not flush here because JoinChain decides whether the
            // chain goes on.
            FlushPending();
            lastCode = *line == "POLYLINE" ? ReadPolyline(cursor) : ReadArc(cursor, *line == "CIRCLE");
        }
        if (lastCode == -1)
            break;
    }
    FlushPending();
}

int CDxfSymbolReader::ReadLine(DxfLineCursor& cursor)
{
    std::string layer;
    CVector2F a, b;
    int result = ReadPairs(cursor, [&](int code, std::string_view value) {
        switch (code) {
        case 8:
            layer = value;
            // Remembered beyond this entity: a polyline that names no layer takes the last one set
            // here or by an earlier polyline.
            m_currentLayer = layer;
            break;
        case 10:
            a.x = Number(value);
            break;
        case 20:
            a.y = Number(value);
            break;
        case 11:
            b.x = Number(value);
            break;
        case 21:
            b.y = Number(value);
            break;
        }
    });
    if (result == 0) {
        if (IsChainLayer(layer))
            JoinChain(a, b, layer);
        else
            AddLineCell(a, b, layer);
    }
    return result;
}

int CDxfSymbolReader::ReadArc(DxfLineCursor& cursor, bool fullCircle)
{
    ArcEntity arc;
    int result = ReadPairs(cursor, [&](int code, std::string_view value) {
        switch (code) {
        case 8:
            arc.layer = value;
            break;
        case 10:
            arc.centre.x = Number(value);
            break;
        case 20:
            arc.centre.y = Number(value);
            break;
        case 40:
            arc.radius = Number(value);
            break;
        case 50:
            arc.startAngle = Number(value);
            break;
        case 51:
            arc.endAngle = Number(value);
            break;
        }
    });
    if (result == 0) {
        if (fullCircle)
            AddCircleCell(arc);
        else
            AddArcCell(arc);
    }
    return result;
}

// Each round reads pairs up to the next code 0 and then looks at the entity name: first the
// header's pairs, and after the vertices those of SEQEND. ReadVertices has finished the outline by
// then, so the FinishPolyline call below usually finds nothing pending.
int CDxfSymbolReader::ReadPolyline(DxfLineCursor& cursor)
{
    for (;;) {
        int result = ReadPairs(cursor, [&](int code, std::string_view value) {
            if (code == 8)
                m_currentLayer = value;
        });
        if (result != 0)
            return result;
        auto name = cursor.Next();
        if (!name)
            return -1;
        if (*name == "VERTEX") {
            bool endedByOtherEntity = false;
            result = ReadVertices(cursor, endedByOtherEntity);
            if (result != 0 || endedByOtherEntity)
                return result;
            continue; // the pairs of the closing SEQEND
        }
        FinishPolyline(m_currentLayer);
        cursor.StepBack(); // the next entity, for the entity loop
        return 0;
    }
}

// Called with the cursor just after the first VERTEX name. SEQEND is consumed; any other name is
// put back and reported through endedByOtherEntity, so that ReadPolyline returns at once and the
// entity loop reads that name.
int CDxfSymbolReader::ReadVertices(DxfLineCursor& cursor, bool& endedByOtherEntity)
{
    std::string layer = m_currentLayer;
    CVector2F position; // a vertex without a position takes the previous one's
    int flags = 0;
    for (;;) {
        int result = ReadPairs(cursor, [&](int code, std::string_view value) {
            switch (code) {
            case 8:
                layer = value;
                m_currentLayer = layer;
                break;
            case 10:
                position.x = Number(value);
                break;
            case 20:
                position.y = Number(value);
                break;
            case 70:
                flags = LibraryTextFields::ReadInt(value).value_or(0);
                break;
            }
        });
        if (result != 0)
            return result;
        if (!IsSkippedVertex(flags))
            AddVertex(position, layer);
        flags = 0;
        auto name = cursor.Next();
        if (!name)
            return -1;
        if (*name == "VERTEX")
            continue;
        FinishPolyline(layer);
        if (*name != "SEQEND") {
            cursor.StepBack();
            endedByOtherEntity = true;
        }
        return 0;
    }
}

// m_pending holds two points per line. The lines (0,0)-(4,0), (4,0)-(4,3) and (4,3)-(0,0) leave
// six points; the last end equals the first point, so the corners are elements 0, 1, 3 and 5:
// (0,0), (4,0), (4,3), (0,0).
void CDxfSymbolReader::JoinChain(const CVector2F& a, const CVector2F& b, const std::string& layer)
{
    // A line joins the chain only where the last one ended, on the same layer.
    if (!m_pending.empty() && (a != m_pending.back() || layer != m_pendingLayer))
        FlushPending();
    m_pendingLayer = layer;
    m_pending.push_back(a);
    m_pending.push_back(b);
    if (b != m_pending.front())
        return;
    // Closed: the first point and the end of every line.
    std::vector<CVector2F> corners{m_pending.front()};
    for (size_t i = 1; i < m_pending.size(); i += 2)
        corners.push_back(m_pending[i]);
    m_pending.clear();
    AddPolygonCell(corners, layer, m_fillMode == 1, m_fillMode == 1);
}

void CDxfSymbolReader::FlushPending()
{
    // The lines stay on their own layer, whatever entity comes next.
    for (size_t i = 0; i + 1 < m_pending.size(); i += 2)
        AddLineCell(m_pending[i], m_pending[i + 1], m_pendingLayer);
    m_pending.clear();
}

// Unlike a chain, m_pending holds one point per vertex here. Returning to the first vertex emits
// the polygon at once and empties the list, so FinishPolyline has nothing left to do unless more
// vertices follow.
void CDxfSymbolReader::AddVertex(const CVector2F& vertex, const std::string& layer)
{
    m_pendingLayer = layer;
    m_pending.push_back(vertex);
    if (m_pending.size() > 1 && vertex == m_pending.front()) {
        std::vector<CVector2F> points = std::move(m_pending);
        m_pending.clear();
        AddPolygonCell(points, layer, m_fillMode == 1, true);
    }
}

void CDxfSymbolReader::FinishPolyline(const std::string& layer)
{
    if (m_pending.empty())
        return;
    std::vector<CVector2F> points = std::move(m_pending);
    m_pending.clear();
    AddPolygonCell(points, layer, false, true);
    // An open outline is never filled, so its brush stays white on every layer.
    GroupOf(layer).cells.back().brushColour = kWhite;
}

void CDxfSymbolReader::AddLineCell(const CVector2F& a, const CVector2F& b, const std::string& layer)
{
    Box box = BoxOf({a, b});
    // On the aspect layers a single line leaves the extent alone, but a closed chain still widens
    // it through AddPolygonCell.
    if (!IsAspectLayer(layer))
        WidenExtent({a, b});
    CDxfSymbolCell cell;
    cell.kind = DxfSymbolCellKind::Line;
    cell.points = {Scaled(a), Scaled(b)};
    cell.size = Scaled(box.maximum - box.minimum);
    // For a line from (0,0) to (600,300) in a 600 by 300 part, size is (1,1) and origin, the
    // middle, is (0.5,0.5).
    cell.origin = Scaled((box.maximum + box.minimum) / 2.0);
    cell.penColour = m_colour;
    GroupOf(layer).cells.push_back(std::move(cell));
}

void CDxfSymbolReader::AddPolygonCell(const std::vector<CVector2F>& points, const std::string& layer,
                                      bool filled, bool closed)
{
    WidenExtent(points);
    // Size and origin keep their defaults, (1,1) and (0,0), since the scaled points carry the
    // whole position.
    CDxfSymbolCell cell;
    cell.kind = DxfSymbolCellKind::Polygon;
    for (const CVector2F& p : points)
        cell.points.push_back(Scaled(p));
    cell.penColour = ClosedShapePen();
    cell.brushColour = IsDarkLayer(layer) ? kDarkFill : kWhite;
    cell.filled = filled;
    cell.closed = closed;
    GroupOf(layer).cells.push_back(std::move(cell));
}

void CDxfSymbolReader::AddArcCell(const ArcEntity& arc)
{
    // Must be tested before GroupOf, which creates the missing group. Only an arc that opens its
    // layer gives the group a pen and brush; one arriving after other cells does not.
    bool newGroup = std::none_of(m_groups.begin(), m_groups.end(),
                                 [&](const CDxfSymbolGroup& g) { return g.layer == arc.layer; });
    CDxfSymbolGroup& group = GroupOf(arc.layer);
    if (newGroup) {
        group.hasOwnPenAndBrush = true;
        group.penColour = m_colour;
        group.brushColour = IsDarkLayer(arc.layer) ? kDarkFill : kWhite;
    }
    // An arc does not widen the extent, whatever its layer.
    CDxfSymbolCell cell;
    cell.kind = DxfSymbolCellKind::Arc;
    cell.size = Scaled({2.0 * arc.radius, 2.0 * arc.radius});
    cell.origin = Scaled(arc.centre);
    cell.startAngle = arc.startAngle;
    cell.endAngle = arc.endAngle;
    cell.filled = IsChainLayer(arc.layer) && m_fillMode == 1;
    cell.penColour = m_colour;
    cell.brushColour = kWhite;
    group.cells.push_back(std::move(cell));
}

void CDxfSymbolReader::AddCircleCell(const ArcEntity& circle)
{
    CVector2F reach{circle.radius, circle.radius};
    if (LayerNumber(circle.layer) != 5)
        WidenExtent({circle.centre - reach, circle.centre + reach});
    CDxfSymbolCell cell;
    cell.kind = DxfSymbolCellKind::Arc;
    cell.size = Scaled(reach * 2.0);
    cell.origin = Scaled(circle.centre);
    cell.startAngle = 0.0;
    cell.endAngle = 360.0;
    cell.filled = cell.closed = IsChainLayer(circle.layer) && m_fillMode == 1;
    cell.penColour = m_colour;
    cell.brushColour = IsDarkLayer(circle.layer) ? kDarkFill : kWhite;
    GroupOf(circle.layer).cells.push_back(std::move(cell));
}

// Changes only the copies, so the groups can be copied again for another target. An extent of 400
// by 200 gives an aspect of 2, and a group on layer 4 then gets the size (1,2).
void CDxfSymbolReader::CopyTo(std::vector<CDxfSymbolGroup>& target)
{
    m_extentSize = m_extentMax - m_extentMin;
    // Without a height (only entities that do not widen the extent) the aspect
    // ratio is undefined: such layers are then kept square.
    double aspect = m_extentSize.y > 0.0 ? m_extentSize.x / m_extentSize.y : 1.0;
    auto copy = [&](const CDxfSymbolGroup& group) {
        CDxfSymbolGroup clone = group;
        if (IsAspectLayer(group.layer)) {
            clone.size = {1.0, aspect};
            clone.transformMode = 1;
        }
        target.push_back(std::move(clone));
    };
    auto isFirstLayer = [](const std::string& layer) {
        return std::find(std::begin(kFirstLayers), std::end(kFirstLayers), layer) != std::end(kFirstLayers);
    };
    for (const char* layer : kFirstLayers) {
        for (const CDxfSymbolGroup& group : m_groups) {
            if (group.layer == layer)
                copy(group);
        }
    }
    for (const CDxfSymbolGroup& group : m_groups) {
        if (!isFirstLayer(group.layer))
            copy(group);
    }
}

// Creates the group on first use. The reference is valid only until another layer's group is
// added, since m_groups may then move its elements.
CDxfSymbolGroup& CDxfSymbolReader::GroupOf(const std::string& layer)
{
    auto found = std::find_if(m_groups.begin(), m_groups.end(),
                              [&](const CDxfSymbolGroup& group) { return group.layer == layer; });
    if (found != m_groups.end())
        return *found;
    m_groups.push_back(CDxfSymbolGroup{layer, {}});
    return m_groups.back();
}

void CDxfSymbolReader::WidenExtent(const std::vector<CVector2F>& points)
{
    Box box = BoxOf(points);
    m_extentMin = {std::min(m_extentMin.x, box.minimum.x), std::min(m_extentMin.y, box.minimum.y)};
    m_extentMax = {std::max(m_extentMax.x, box.maximum.x), std::max(m_extentMax.y, box.maximum.y)};
}

CVector2F CDxfSymbolReader::Scaled(const CVector2F& point) const
{
    return {point.x / m_divisor.x, point.y / m_divisor.y};
}

// Replaces a pure black pen by 0x0A0A0A for polygons; line, arc and circle cells keep m_colour
// unchanged.
COLORREF CDxfSymbolReader::ClosedShapePen() const
{
    return m_colour == 0 ? kDarkFill : m_colour;
}
