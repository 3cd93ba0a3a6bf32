/*
 * Keeps the size file of a library in step with its parts. Load reads the file through
 * ParseSizeLine, adds and drops records to match the library, and rewrites the file through
 * FormatRecord. Lines that do not parse, such as the "#" header lines, are skipped on reading, and
 * the rewrite holds just the fixed header and the records.
 */
#include "CUserSizeList.h"

#include "AtomicFile.h"
#include "CLibrary.h"
#include "CSceneItem.h"
#include "Cp932.h"
#include "FileSizeLimits.h"
#include "LibraryTextFields.h"
#include "WindowsPath.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace LibraryTextFields;

const char kHeader[] = "#\r\n#ユーザ変更サイズ情報ファイル\r\n"
                       "#＜ﾗｲﾌﾞﾗﾘｲﾝﾃﾞｯｸｽ＞ ＜幅＞ ＜奥行き＞ ＜高さ＞ ＜配置高さ＞\r\n#\r\n";

std::optional<CUserSizeRecord> ParseSizeLine(std::string_view line)
{
    // Four cuts give the five fields. "0x00012,800,40,2000,0" becomes index 18 with its three
    // sizes and placement height 0.
    auto fields = SplitAtCommas(line, 4);
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    auto index = ReadHex(f[0]);
    auto width = ReadDouble(f[1]);
    auto depth = ReadDouble(f[2]);
    auto height = ReadDouble(f[3]);
    auto placement = ReadDouble(f[4]);
    if (!index || !width || !depth || !height || !placement)
        return std::nullopt;
    return CUserSizeRecord{static_cast<std::int32_t>(*index), *width, *depth, *height, *placement};
}

CUserSizeRecord RecordOf(const CSceneItem& item)
{
    return {item.GetIndex(), item.GetWidth(), item.GetDepth(), item.GetHeight(),
            item.GetDefaultPlacementHeight()};
}

std::string FormatRecord(const CUserSizeRecord& record)
{
    // Sizes of any magnitude are written whole: a cut line would merge two records.
    auto format = [&record](char* buffer, size_t size) {
        // The index gets at least five hex digits, 0x9500 becoming "0x09500", and sizes are
        // rounded to whole numbers, so 909.6 is stored as 910.
        return std::snprintf(buffer, size, "0x%.5x,%.f,%.f,%.f,%.f\r\n", static_cast<unsigned>(record.index),
                             record.width, record.depth, record.height, record.placementHeight);
    };
    // The first call only measures. The extra byte holds the terminator that snprintf writes, and
    // the resize drops it again.
    std::string line(static_cast<size_t>(format(nullptr, 0)) + 1, '\0');
    line.resize(static_cast<size_t>(format(line.data(), line.size())));
    return line;
}

} // namespace

std::unique_ptr<CUserSizeList> CUserSizeList::Load(const std::string& path, const CLibrary& library,
                                                   bool indexRead)
{
    auto list = std::make_unique<CUserSizeList>();
    list->m_path = path;
    bool fileRead = list->Read(path);
    if (!indexRead || library.GetTable().IsEmpty())
        return list;
    if (!fileRead)
        list->FillFromLibrary(library);
    // Also needed after a successful read, since a readable but empty file leaves every part
    // without a record.
    list->SyncWithLibrary(library);
    list->Write(path);
    return list;
}

bool CUserSizeList::Read(const std::string& path)
{
    std::optional<std::string> text = AtomicFile::Read(WindowsPath::Resolve(path), kMaxLibraryListFileBytes);
    if (!text)
        return false;
    for (std::string_view line : SplitLines(*text)) {
        auto record = ParseSizeLine(line);
        // The first line of an index wins.
        if (record && !Find(record->index))
            m_records.push_back(*record);
    }
    return true;
}

bool CUserSizeList::Write(const std::string& path) const
{
    // The header literal is UTF-8 but the file is CP932. The records are plain ASCII and need no
    // conversion.
    std::string text = Cp932::FromUtf8(kHeader);
    for (const CUserSizeRecord& record : m_records)
        text += FormatRecord(record);
    return AtomicFile::Write(WindowsPath::Resolve(path), text);
}

void CUserSizeList::FillFromLibrary(const CLibrary& library)
{
    for (const auto& item : library.GetTable().Items())
        m_records.push_back(RecordOf(*item));
}

void CUserSizeList::SyncWithLibrary(const CLibrary& library)
{
    for (const auto& item : library.GetTable().Items()) {
        if (!Find(item->GetIndex()))
            m_records.push_back(RecordOf(*item));
    }
    // Erasing keeps the order of the remaining records, so the user's lines stay in sequence with
    // new parts behind them.
    std::erase_if(m_records,
                  [&library](const CUserSizeRecord& record) { return !library.GetItem(record.index); });
}

const CUserSizeRecord* CUserSizeList::Find(std::int32_t index) const
{
    // The result points into m_records, so adding or erasing records can invalidate it.
    auto found = std::find_if(m_records.begin(), m_records.end(),
                              [index](const CUserSizeRecord& record) { return record.index == index; });
    return found == m_records.end() ? nullptr : &*found;
}
