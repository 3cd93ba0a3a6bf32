/*
 * Stores and loads a list of cell entries as tagged text records, and builds single cells from
 * their keyword form. Loading looks for entry tags line by line and lets each new entry read its
 * own record; storing frames the entries with header, opening and closing lines. The keyword
 * readers each put a CCellKeywordReader on the caller's stream, which moves on past the lines they
 * read.
 */
#include "CCellLib.h"

#include "AtomicFile.h"
#include "CArchive.h"
#include "CCellKeywordReader.h"
#include "CCellPoly.h"
#include "CCellPrim.h"
#include "CMemoryStream.h"
#include "CellRecordText.h"
#include "FileSizeLimits.h"

#include <istream>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kEntryTag = "CellCompoEx";

} // namespace

void CCellLib::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeEntries(archive);
    else
        readEntries(archive);
}

void CCellLib::readEntries(CArchive& archive)
{
    std::string line;
    // The header names the file's kind; the library reads on whatever it says.
    CellRecordText::ReadLine(archive, line);
    while (CellRecordText::ReadLine(archive, line)) {
        if (line == kClosingLine)
            break;
        if (line != kEntryTag)
            continue;
        auto entry = std::make_unique<CCellCompoEx>();
        entry->Serialize(archive);
        // Added only once it is fully read, so a record that throws is left out while earlier
        // entries stay.
        Add(std::move(entry));
    }
}

void CCellLib::writeEntries(CArchive& archive)
{
    CellRecordText::Write(archive, std::string(kHeaderLine) + "\n" + kOpeningLine + "\n");
    // The entry tag is not written here, so each entry's Serialize must put it out for readEntries
    // to find the record.
    for (const auto& entry : *this)
        if (entry)
            entry->Serialize(archive);
    CellRecordText::Write(archive, std::string(kClosingLine) + "\n");
}

bool CCellLib::LoadFile(const std::string& path)
{
    // In one piece: the records are read a byte at a time, which costs a
    // library call per byte from a file.
    std::optional<std::string> bytes = AtomicFile::Read(path, kMaxCellLibraryFileBytes);
    if (!bytes)
        return false;
    // Declared before the archive that reads from it, so it is destroyed after the archive.
    CMemoryStream stream(std::move(*bytes));
    CArchive archive(stream, CArchive::load, path);
    Serialize(archive);
    // True also for a file without a single entry, as unknown lines are skipped.
    return true;
}

// Points read before a failure stay in the cell, unlike in ReadPolyCell, which drops its new cell.
int CCellLib::ReadVertices(std::istream& text, CCellPoly& cell)
{
    return CCellKeywordReader(text).ReadVertices(cell.Points) ? 1 : 0;
}

int CCellLib::ReadPolyCell(std::istream& text, std::unique_ptr<CCellPoly>& out)
{
    out = std::make_unique<CCellPoly>();
    CCellKeywordReader reader(text);
    if (!reader.ReadCell(*out, &out->Points)) {
        out.reset();
        return 0;
    }
    return 1;
}

int CCellLib::readPrimCell(std::istream& text, std::unique_ptr<CCellPrim>& out, int type)
{
    out = std::make_unique<CCellPrim>();
    out->SetType(type);
    CCellKeywordReader reader(text);
    if (!reader.ReadCell(*out, nullptr)) {
        out.reset();
        return 0;
    }
    return 1;
}

int CCellLib::ReadLineCell(std::istream& text, std::unique_ptr<CCellPrim>& out)
{
    return readPrimCell(text, out, CCellPrim::kLine);
}

int CCellLib::ReadEllipseCell(std::istream& text, std::unique_ptr<CCellPrim>& out)
{
    return readPrimCell(text, out, CCellPrim::kEllipse);
}

int CCellLib::ReadArcCell(std::istream& text, std::unique_ptr<CCellPrim>& out)
{
    return readPrimCell(text, out, CCellPrim::kArc);
}

int CCellLib::NormalizeEntries()
{
    for (const auto& entry : *this)
        if (entry)
            entry->SetSize({1.0, 1.0}, 1);
    return 1;
}

int CCellLib::AddNewEntry()
{
    auto entry = std::make_unique<CCellCompoEx>();
    // Set before the move, after which `entry` is null.
    entry->About = "新規";
    Add(std::move(entry));
    return 1;
}
