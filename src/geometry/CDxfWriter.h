#pragma once

#include "CPoint.h"
#include "CVector2F.h"
#include "Colorref.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CDxfSource;
namespace AtomicFile {
class Replacement;
}

// Writes a plan as a DXF text file of the AC1003 generation: a fixed header
// with the drawing size, fixed line types, layers 1 to 5 and text styles, and
// the LINE and TEXT entities that the display cells write through it. Lines
// end in CR LF and texts are CP932.
class CDxfWriter {
public:
    CDxfWriter();
    ~CDxfWriter();
    CDxfWriter(const CDxfWriter&) = delete;
    CDxfWriter& operator=(const CDxfWriter&) = delete;

    // Starts the file, which replaces any old one only when Close succeeds;
    // false when it cannot be made (no file is open then, and writing does nothing).
    bool Open(const std::string& path);
    // Puts the file in place; false when anything written to it failed, so the
    // export does not report a file that is incomplete (the old one stays).
    bool Close();
    // The whole file: header, tables, the source's entities, end of file.
    // False without an open file or after a write error.
    bool Write(const CDxfSource& source);

    // One LINE entity, or nothing for a line shorter than the file can show
    // or with a coordinate that is not a finite number.
    int WriteLine(const CVector2F& first, const CVector2F& second, long layer, COLORREF colour, int lineType);
    // A LINE entity between each two consecutive points; no closing line.
    int WritePolyline(std::span<const CPoint> points, long layer, COLORREF colour, int lineType);
    // One TEXT entity 360 units high, its line breaks written as blanks;
    // nothing for an empty text or a position that is not finite.
    int WriteText(const std::string& text, const CVector2F& position, long layer, COLORREF colour,
                  int lineType);
    // A piece of the file as it stands (UTF-8, written in CP932).
    void WriteString(std::string_view text);

    bool IsOpen() const { return m_file != nullptr; }
    bool HasWriteError() const { return m_writeFailed; }
    const std::string& GetFileName() const { return m_fileName; }

    // The name of an entity line type index (0 CONTINUOUS ... 7 ACAD_ISO06W100).
    static std::string_view EntityLineTypeName(int lineType);

private:
    void writeBytes(std::string_view bytes);
    void writeLine(std::string_view utf8);
    void writeGroup(int code, std::string_view value);
    void writeRealGroup(int code, double value);
    void writeIntegerGroup(int code, int value);

    void writeHeader(const CDxfSource& source);
    void writeLineTypeTable();
    void writeLayerTable();
    void writeStyleTable();
    void writeViewTable();
    void writeEntityAttributes(long layer, COLORREF colour, int lineType);
    void writePoint(int index, const CVector2F& point);

    std::unique_ptr<AtomicFile::Replacement> m_file;
    std::string m_fileName;
    bool m_writeFailed = false;
};
