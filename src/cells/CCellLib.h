#pragma once

#include "CCellCompoExArray.h"

#include <iosfwd>
#include <memory>
#include <string>

class CArchive;
class CCellPoly;
class CCellPrim;

// The cell library: the plan symbols that fittings and fixtures without a DXF
// symbol draw, read once at start-up from "celldata.cdt" in the program
// folder and kept until the program ends. Entries are found by index.
class CCellLib : public CCellCompoExArray {
public:
    static constexpr const char* kFileName = "celldata.cdt";
    static constexpr const char* kHeaderLine = "CellLib";
    static constexpr const char* kOpeningLine = "a_CellLib";
    static constexpr const char* kClosingLine = "a_CellLib_end";

    CCellLib() = default;
    ~CCellLib() override = default;

    // Reading appends every "CellCompoEx" record up to the closing line or the
    // end of the file and skips every other line. Writing stores the whole
    // library. Bytes that are not CP932 raise CArchiveException.
    virtual void Serialize(CArchive& archive);
    // Reads a library file into this library; false, leaving the library as
    // it is, when the file cannot be opened. A damaged file raises
    // CArchiveException after the entries before the damage have been kept.
    bool LoadFile(const std::string& path);

    // Readers of the keyword form of single cells: each makes a new cell into
    // `out` and reads its keyword lines up to an "END" line or the end of the
    // text. They return 1, or 0 with `out` null when reading the text fails.
    virtual int ReadVertices(std::istream& text, CCellPoly& cell);
    virtual int ReadPolyCell(std::istream& text, std::unique_ptr<CCellPoly>& out);
    virtual int ReadLineCell(std::istream& text, std::unique_ptr<CCellPrim>& out);
    virtual int ReadEllipseCell(std::istream& text, std::unique_ptr<CCellPrim>& out);
    virtual int ReadArcCell(std::istream& text, std::unique_ptr<CCellPrim>& out);
    // Resizes every entry, children included, to the unit size. Returns 1.
    virtual int NormalizeEntries();
    // Appends an empty symbol described as "新規". Returns 1.
    virtual int AddNewEntry();

private:
    void readEntries(CArchive& archive);
    void writeEntries(CArchive& archive);
    int readPrimCell(std::istream& text, std::unique_ptr<CCellPrim>& out, int type);
};
