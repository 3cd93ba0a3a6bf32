/*
 * Builds a DXF file as pairs of lines, a group code and its value, and sends every piece through
 * writeBytes to a replacement file. Open comes first, then Write, which puts out header, tables
 * and entities in that order, then Close, which commits. While the entities section is open, the
 * source calls back into the public entity methods. A failed append sets m_writeFailed, which
 * stays set until the next Open, so the single writing steps need no check of their own.
 */
#include "CDxfWriter.h"

#include "AtomicFile.h"
#include "CDxfSource.h"
#include "Cp932Text.h"
#include "DxfColour.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Line type names; the layer table counts from the first slot, entities from the second.
constexpr std::array<const char*, 9> DxfLineTypeNames{
    "CONTINUOUS", "CONTINUOUS",     "HIDDEN",         "DOT", "DASHDOT", "DIVIDE",
    "DIMENSION",  "ACAD_ISO14W100", "ACAD_ISO06W100",
};

struct DxfLayer {
    long number;
    COLORREF colour;
    // Indexes DxfLineTypeNames directly, without the shift by one that EntityLineTypeName applies.
    int lineType;
};

constexpr std::array<DxfLayer, 5> DxfLayerTable{
    DxfLayer{1, 0x000000, 0}, DxfLayer{2, 0x000000, 0}, DxfLayer{3, 0x000000, 0},
    DxfLayer{4, 0x000000, 0}, DxfLayer{5, 0xFFFFFF, 0},
};

// Lengths are kept as text and reach the file exactly as spelled here. Positive elements are
// dashes, negative ones gaps, and the total is the sum of their sizes: HIDDEN has 8.4 + 4.2 =
// 12.6. Changing an element means changing the total too.
struct DxfLineType {
    const char* name;
    const char* description;
    const char* totalLength;
    std::vector<const char*> elements;
};

// The middle dots are half-width katakana middle dots (one CP932 byte each).
const std::array<DxfLineType, 7> kLineTypes{
    DxfLineType{"CONTINUOUS", "Solid line", "0.0", {}},
    DxfLineType{"HIDDEN", "------------------------", "12.6", {"8.4", "-4.2"}},
    DxfLineType{"DOT", "････････････････････････", "8.0", {"6.0", "-2.0"}},
    DxfLineType{"DASHDOT", "--･--･--･--･--･--･--･--", "50.5", {"30.0", "-9.0", "2.5", "-9.0"}},
    DxfLineType{"DIVIDE", "--･･--･･--･･--･･--･･--", "58.0", {"30.0", "-9.0", "2.5", "-5.0", "2.5", "-9.0"}},
    DxfLineType{"ACAD_ISO06W100",
                "____ ... ____ ... ____",
                "37.5",
                {"24.0", "-3.0", "0.5", "-3.0", "0.5", "-3.0", "0.5", "-3.0"}},
    DxfLineType{"ACAD_ISO14W100",
                "__ . . . __ . . . __ . . . ",
                "25.5",
                {"12.0", "-3.0", "0.5", "-3.0", "0.5", "-3.0", "0.5", "-3.0"}},
};

// A header group: a number printed by its group code's kind, or a text.
struct HeaderGroup {
    int code;
    double number = 0.0;
    // Null marks a number. Any other pointer, even to an empty text, is written as text and
    // `number` is ignored.
    const char* text = nullptr;
};

// One header variable: its name goes out under group 9, followed by its groups in the order given.
struct HeaderVariable {
    const char* name;
    std::vector<HeaderGroup> groups;
};

HeaderVariable integer(const char* name, int value)
{
    return {name, {{70, static_cast<double>(value)}}};
}
HeaderVariable real(const char* name, double value)
{
    return {name, {{40, value}}};
}
HeaderVariable angle(const char* name, double value)
{
    return {name, {{50, value}}};
}
HeaderVariable text(const char* name, int code, const char* value)
{
    return {name, {{code, 0.0, value}}};
}
HeaderVariable point(const char* name, double x, double y)
{
    return {name, {{10, x}, {20, y}}};
}
HeaderVariable point3(const char* name, double x, double y, double z)
{
    return {name, {{10, x}, {20, y}, {30, z}}};
}

// Only the extents, limits and view depend on the plan; the other values are fixed. A plan of 8000
// by 6000 gets its view centre at 4000, 3000 and a view height of 6000.
std::vector<HeaderVariable> headerVariables(double width, double height)
{
    return {
        point("$INSBASE", 0, 0),
        point("$EXTMIN", 0, 0),
        point("$EXTMAX", width, height),
        point("$LIMMIN", 0, 0),
        point("$LIMMAX", width, height),
        point("$VIEWCTR", width / 2, height / 2),
        real("$VIEWSIZE", height),
        point3("$PEXTMIN", 0, 0, 0),
        point3("$PEXTMAX", width, height, 0),
        integer("$SNAPMODE", 0),
        point("$SNAPUNIT", 1, 1),
        point("$SNAPBASE", 0, 0),
        angle("$SNAPANG", 0),
        integer("$SNAPISOPAIR", 0),
        integer("$SNAPSTYLE", 0),
        integer("$GRIDMODE", 0),
        point("$GRIDUNIT", 0, 0),
        integer("$ORTHOMODE", 0),
        integer("$REGENMODE", 1),
        integer("$FILLMODE", 1),
        integer("$QTEXTMODE", 0),
        integer("$DRAGMODE", 2),
        real("$LTSCALE", 0.25),
        integer("$OSMODE", 0),
        integer("$ATTMODE", 1),
        real("$TEXTSIZE", 0.2),
        real("$TRACEWID", 0.05),
        text("$TEXTSTYLE", 7, "STANDARD"),
        text("$CLAYER", 8, "0"),
        text("$CELTYPE", 6, "BYLAYER"),
        {"$CECOLOR", {{62, 256}}},
        real("$DIMSCALE", 1),
        real("$DIMASZ", 1),
        real("$DIMEXO", 0),
        real("$DIMDLI", 0.5),
        real("$DIMRND", 0),
        real("$DIMDLE", 0),
        real("$DIMEXE", 0),
        real("$DIMTP", 0),
        real("$DIMTM", 0),
        real("$DIMTXT", 0.18),
        real("$DIMCEN", 0),
        real("$DIMTSZ", 0),
        integer("$DIMTOL", 0),
        integer("$DIMLIM", 0),
        integer("$DIMTIH", 1),
        integer("$DIMTOH", 1),
        integer("$DIMSE1", 0),
        integer("$DIMSE2", 0),
        integer("$DIMTAD", 0),
        integer("$DIMZIN", 0),
        text("$DIMBLK", 1, ""),
        integer("$DIMASO", 0),
        integer("$DIMSHO", 0),
        text("$DIMPOST", 1, ""),
        text("$DIMAPOST", 1, ""),
        integer("$DIMALT", 0),
        integer("$DIMALTD", 0),
        real("$DIMALTF", 25.4),
        real("$DIMLFAC", 1),
        integer("$DIMTOFL", 0),
        real("$DIMTVP", 0),
        integer("$DIMTIX", 0),
        integer("$DIMSOXD", 0),
        integer("$DIMSAH", 0),
        text("$DIMBLKL", 1, ""),
        text("$DIMBLKR", 1, ""),
        integer("$LUNITS", 2),
        integer("$LUPREC", 2),
        integer("$AXISMODE", 0),
        point("$AXISUNIT", 1, 1),
        real("$SKETCHINC", 0),
        real("$FILLETRAD", 0),
        integer("$AUNITS", 1),
        integer("$AUPREC", 2),
        text("$MENU", 1, "ACAD"),
        real("$ELEVATION", 0),
        real("$THICKNESS", 0),
        point3("$VIEWDIR", 0, 0, 1),
        integer("$LIMCHECK", 1),
        integer("$BLIPMODE", 1),
        real("$CHAMFERA", 0),
        real("$CHAMFERB", 0),
        integer("$FASTZOOM", 1),
        integer("$SKPOLY", 0),
        real("$TDCREATE", 0),
        real("$TDUPDATE", 0),
        real("$TDINDWG", 0),
        real("$TDUSRTIMER", 0),
        integer("$USRTIMER", 1),
        angle("$ANGBASE", 0),
        integer("$ANGDIR", 0),
        integer("$PDMODE", 0),
        real("$PDSIZE", 0),
        real("$PLINEWID", 0),
        integer("$COORDS", 2),
        integer("$USERI1", 0),
        integer("$USERI2", 0),
        integer("$USERI3", 0),
        integer("$USERI4", 0),
        integer("$USERI5", 0),
        real("$USERR1", 0),
        real("$USERR2", 0),
        real("$USERR3", 0),
        real("$USERR4", 0),
        real("$USERR5", 0),
    };
}

// "%f": six decimals, whatever the process locale says about decimal points.
std::string fixedSix(double value)
{
    // Large enough for any finite double: up to 309 digits before the point, a sign, the point and
    // six decimals.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

// printf's "%*d": right-aligned in the width.
std::string rightAligned(long value, size_t width)
{
    // Group code 8 in width 3 becomes "  8". A number wider than the field is returned whole, not
    // cut.
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Readers take no "nan" or "inf" for a coordinate.
bool isFinite(const CVector2F& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The integer codes that occur in the header table. A header variable with another integer code
// must be added here, or it is printed with six decimals.
bool isIntegerGroup(int code)
{
    return code == 62 || code == 70;
}

// The CP932 text of a TEXT entity: at most 255 bytes, no line breaks, which would
// split the group's value over lines and break the code and value pairs.
std::string entityText(const std::string& utf8)
{
    std::string text = Cp932::CutBytes(Cp932::FromUtf8Replacing(utf8), 255);
    // Trailing breaks are dropped, inner ones become one blank per byte: "A\r\nB" gives "A", two
    // blanks and "B". Going byte by byte works in CP932, because the second byte of a double-byte
    // character is never as low as CR or LF.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

// Both are defined here because the header only declares AtomicFile::Replacement, and unique_ptr
// needs the complete type to delete it.
CDxfWriter::CDxfWriter() = default;
CDxfWriter::~CDxfWriter() = default;

bool CDxfWriter::Open(const std::string& path)
{
    // A file still open from an earlier call is dropped without Commit. The new path is kept even
    // when opening fails, so GetFileName then names the file that could not be made.
    m_file.reset();
    m_fileName = path;
    m_writeFailed = false;
    m_file = std::make_unique<AtomicFile::Replacement>(path);
    if (!m_file->ok())
        m_file.reset();
    return m_file != nullptr;
}

bool CDxfWriter::Close()
{
    if (!m_file)
        return false;
    // Taking the file out of the member leaves the writer closed whatever the outcome. After a
    // write error Commit is not even tried, and the replacement ends with this local.
    const std::unique_ptr<AtomicFile::Replacement> file = std::move(m_file);
    return !m_writeFailed && file->Commit();
}

bool CDxfWriter::Write(const CDxfSource& source)
{
    if (!m_file)
        return false;
    writeLine("  0");
    writeLine("SECTION");
    writeLine("  2");
    writeLine("HEADER");
    writeHeader(source);
    writeLine("  0");
    writeLine("ENDSEC");

    writeLine("  0");
    writeLine("SECTION");
    writeLine("  2");
    writeLine("TABLES");
    writeLineTypeTable();
    writeLayerTable();
    writeStyleTable();
    writeViewTable();
    writeLine("  0");
    writeLine("ENDSEC");

    writeLine("  0");
    writeLine("SECTION");
    writeLine("  2");
    writeLine("ENTITIES");
    // Entities belong between this section's head and its ENDSEC, so the source is called here and
    // nowhere else.
    source.WriteEntities(*this);
    writeLine("  0");
    writeLine("ENDSEC");

    writeLine("  0");
    writeLine("EOF");
    // The finished text is still only in the replacement file; Close puts it in place.
    return !m_writeFailed;
}

int CDxfWriter::WriteLine(const CVector2F& first, const CVector2F& second, long layer, COLORREF colour,
                          int lineType)
{
    if (first == second || !isFinite(first) || !isFinite(second))
        return 0;
    // Compares the points as they will be printed: x values 1.0000001 and 1.0000002 both read
    // "1.000000", so a line between them would have no length in the file. The result is 0 for a
    // skipped line as well as a written one.
    if (fixedSix(first.x) == fixedSix(second.x) && fixedSix(first.y) == fixedSix(second.y))
        return 0;
    writeLine("  0");
    writeLine("LINE");
    writeEntityAttributes(layer, colour, lineType);
    writePoint(0, first);
    writePoint(1, second);
    return 0;
}

int CDxfWriter::WritePolyline(std::span<const CPoint> points, long layer, COLORREF colour, int lineType)
{
    // Starting at 1 means that no points or a single one write nothing; four points give up to
    // three lines, since WriteLine drops the ones without length.
    for (size_t i = 1; i < points.size(); ++i)
        WriteLine(CVector2F(points[i - 1].x, points[i - 1].y), CVector2F(points[i].x, points[i].y), layer,
                  colour, lineType);
    return 0;
}

int CDxfWriter::WriteText(const std::string& text, const CVector2F& position, long layer, COLORREF colour,
                          int lineType)
{
    if (text.empty() || !isFinite(position))
        return 0;
    writeLine("  0");
    writeLine("TEXT");
    writeRealGroup(40, 360.0);
    writeRealGroup(41, 1.0);
    writeLine("  1");
    // entityText already returns CP932 bytes. Sending them through writeLine would convert them a
    // second time, so bytes and line end are written separately.
    writeBytes(entityText(text));
    writeBytes("\r\n");
    // Must name a style that writeStyleTable defines.
    writeGroup(7, "STANDARD");
    writeEntityAttributes(layer, colour, lineType);
    writePoint(0, position);
    return 0;
}

// Adds no line end, so the caller has to keep the code and value lines paired.
void CDxfWriter::WriteString(std::string_view text)
{
    writeBytes(Cp932::FromUtf8Replacing(text));
}

std::string_view CDxfWriter::EntityLineTypeName(int lineType)
{
    // DIMENSION has no entry in the line type table; an entity naming it would
    // refer to a line type the file does not define.
    constexpr int kDimension = 5;
    // Index 0 gives slot 1, CONTINUOUS; 1 gives HIDDEN; 7 gives the last slot, ACAD_ISO06W100.
    // Negative indexes and those from 8 up fall back to CONTINUOUS, as does 5.
    if (lineType < 0 || lineType + 1 >= static_cast<int>(DxfLineTypeNames.size()) || lineType == kDimension)
        return DxfLineTypeNames[1];
    return DxfLineTypeNames[static_cast<size_t>(lineType) + 1];
}

void CDxfWriter::writeBytes(std::string_view bytes)
{
    // Without an open file the bytes are dropped and no error is recorded; Write and Close report
    // that case themselves.
    if (!m_file || bytes.empty())
        return;
    if (!m_file->Append(bytes))
        m_writeFailed = true;
}

void CDxfWriter::writeLine(std::string_view utf8)
{
    WriteString(utf8);
    writeBytes("\r\n");
}

// Each call writes exactly two lines. A value with a line break in it would shift all the pairs
// after it.
void CDxfWriter::writeGroup(int code, std::string_view value)
{
    writeLine(rightAligned(code, 3));
    writeLine(value);
}

void CDxfWriter::writeRealGroup(int code, double value)
{
    writeGroup(code, fixedSix(value));
}

void CDxfWriter::writeIntegerGroup(int code, int value)
{
    writeGroup(code, rightAligned(value, 6));
}

void CDxfWriter::writeHeader(const CDxfSource& source)
{
    // The version goes first, ahead of the table's variables. The extent is asked for once and
    // serves all the size variables.
    CPoint extent = source.GetPlanExtent();
    writeGroup(9, "$ACADVER");
    writeGroup(1, "AC1003");
    for (const HeaderVariable& variable : headerVariables(extent.x, extent.y)) {
        writeGroup(9, variable.name);
        for (const HeaderGroup& group : variable.groups) {
            if (group.text)
                writeGroup(group.code, group.text);
            else if (isIntegerGroup(group.code))
                writeIntegerGroup(group.code, static_cast<int>(group.number));
            else
                writeRealGroup(group.code, group.number);
        }
    }
}

void CDxfWriter::writeLineTypeTable()
{
    writeGroup(0, "TABLE");
    writeGroup(2, "LTYPE");
    // The count says 5 while seven entries follow, as readers of these files expect.
    writeIntegerGroup(70, 5);
    for (const DxfLineType& type : kLineTypes) {
        writeGroup(0, "LTYPE");
        writeGroup(2, type.name);
        writeIntegerGroup(70, 64);
        writeGroup(3, type.description);
        writeIntegerGroup(72, 65);
        // Has to equal the number of group 49 entries that follow, so both come from the same
        // vector. CONTINUOUS writes 0 and no element.
        writeIntegerGroup(73, static_cast<int>(type.elements.size()));
        writeGroup(40, type.totalLength);
        for (const char* element : type.elements)
            writeGroup(49, element);
    }
    writeGroup(0, "ENDTAB");
}

void CDxfWriter::writeLayerTable()
{
    writeGroup(0, "TABLE");
    writeGroup(2, "LAYER");
    // Taken from the table, so that adding a layer keeps the count right.
    writeGroup(70, std::to_string(DxfLayerTable.size()));
    for (const DxfLayer& layer : DxfLayerTable) {
        writeGroup(0, "LAYER");
        writeGroup(2, std::to_string(layer.number));
        writeGroup(70, "64");
        writeGroup(62, std::to_string(RgbToAci(layer.colour)));
        writeGroup(6, DxfLineTypeNames[static_cast<size_t>(layer.lineType)]);
    }
    writeGroup(0, "ENDTAB");
}

void CDxfWriter::writeStyleTable()
{
    writeGroup(0, "TABLE");
    writeGroup(2, "STYLE");
    writeIntegerGroup(70, 2);
    // The loop value is the group 4 text and also picks the name: the empty one goes with
    // STANDARD, BIGFONT with KANJI. The count of 2 above must follow any change to this list.
    for (const char* bigFont : {"", "BIGFONT"}) {
        writeGroup(0, "STYLE");
        writeGroup(2, bigFont[0] == '\0' ? "STANDARD" : "KANJI");
        writeIntegerGroup(70, 64);
        writeGroup(40, "0.0");
        writeGroup(41, "1.0");
        writeGroup(50, "0.0");
        writeIntegerGroup(71, 0);
        writeGroup(42, "0.2");
        writeGroup(3, "TXT");
        writeGroup(4, bigFont);
    }
    writeGroup(0, "ENDTAB");
}

void CDxfWriter::writeViewTable()
{
    writeGroup(0, "TABLE");
    writeGroup(2, "VIEW");
    writeIntegerGroup(70, 0);
    writeGroup(0, "ENDTAB");
}

void CDxfWriter::writeEntityAttributes(long layer, COLORREF colour, int lineType)
{
    int index = RgbToAci(colour);
    writeGroup(8, std::to_string(layer));
    // Colour number 0 means "by block" in DXF, which says nothing for an entity outside a block; 7
    // is the plain foreground colour.
    writeGroup(62, std::to_string(index == 0 ? 7 : index));
    writeGroup(6, EntityLineTypeName(lineType));
}

void CDxfWriter::writePoint(int index, const CVector2F& point)
{
    // Index 0 writes groups 10 and 20, the first point of an entity; index 1 writes 11 and 21, the
    // end of a line.
    writeGroup(10 + index, fixedSix(point.x));
    writeGroup(20 + index, fixedSix(point.y));
}
