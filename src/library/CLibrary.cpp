/*
 * Loads a library's parts from its index file: Open keeps the folder as the library's name and
 * passes the path of scene.idx to ReadIndex, which splits the text into lines and hands each to
 * AddIndexLine. A line that parses becomes a CSceneItem owned by m_table, where GetItem looks it
 * up by index.
 */
#include "CLibrary.h"

#include "AtomicFile.h"
#include "CSceneItem.h"
#include "Cp932.h"
#include "FileSizeLimits.h"
#include "LibraryTextFields.h"
#include "WindowsPath.h"

#include <optional>

namespace {

using namespace LibraryTextFields;

// The nine fields of an index line, or nothing when the line is not one.
std::optional<SceneItemFields> ParseIndexLine(std::string_view line)
{
    // The fields in order: index in hexadecimal, file name, catalogue path, part type, placement
    // flag, width, depth, height and symbol number.
    auto fields = SplitAtCommas(line, 8);
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    for (std::string_view field : f) {
        if (!HasNonBlank(field))
            return std::nullopt;
    }
    auto index = ReadHex(f[0]);
    auto partType = ReadInt(f[3]);
    auto placementFlag = ReadInt(f[4]);
    auto width = ReadDouble(f[5]);
    auto depth = ReadDouble(f[6]);
    auto height = ReadDouble(f[7]);
    auto symbol = ReadInt(f[8]);
    // One unreadable number rejects the whole line, so no default stands in for a missing size.
    if (!index || !partType || !placementFlag || !width || !depth || !height || !symbol)
        return std::nullopt;
    try {
        SceneItemFields item;
        item.index = static_cast<std::int32_t>(*index);
        item.fileName = Cp932::ToUtf8(f[1]);
        item.cataloguePath = Cp932::ToUtf8(TrimBlanks(f[2]));
        item.partType = *partType;
        item.placementFlag = *placementFlag;
        item.width = *width;
        item.depth = *depth;
        item.height = *height;
        item.symbolNumber = *symbol;
        return item;
    } catch (const CTextConversionError&) {
        return std::nullopt; // bytes that are no Shift-JIS text: not a part line
    }
}

} // namespace

bool CLibrary::Open(const std::string& folder)
{
    SetName(folder);
    return ReadIndex(folder + "\\scene\\scene.idx");
}

bool CLibrary::ReadIndex(const std::string& indexPath)
{
    std::optional<std::string> text =
        AtomicFile::Read(WindowsPath::Resolve(indexPath), kMaxLibraryListFileBytes);
    // An unreadable file gives false; a readable one gives true even when no line in it is a part.
    if (!text)
        return false;
    for (std::string_view line : SplitLines(*text))
        AddIndexLine(line);
    return true;
}

void CLibrary::AddIndexLine(std::string_view cp932Line)
{
    if (auto fields = ParseIndexLine(cp932Line))
        m_table.Add(std::make_unique<CSceneItem>(this, *fields));
}

const CSceneItem* CLibrary::GetItem(std::int32_t index) const
{
    return m_table.Find(index);
}
