#include "CRoomDataList.h"

#include "AtomicFile.h"
#include "CRoomData.h"
#include "Cp932.h"
#include "FileSizeLimits.h"
#include "LineFieldScanner.h"

#include <filesystem>
#include <sstream>

namespace {

constexpr const char* kDefaultTypeName = "洋室";
constexpr const char* kDataStartMarker = "---- ROOM DATA ----";
constexpr const char* kVersionKey = "Version";

// A line as the file's text mode gives it: without the carriage return before
// its line feed.
bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// A version line must read as a word and a number greater than the list's.
bool acceptVersionLine(CRoomDataList& list, const std::string& line)
{
    LineFieldScanner scanner(line);
    std::string word;
    int32_t version = 0;
    if (!scanner.Word(word) || !scanner.Decimal(version) || version <= list.Version)
        return false;
    list.Version = version;
    return true;
}

// A line the file holds in CP932; one that is not valid CP932 matches nothing
// and gives a type with the defaults, as any other unreadable line does.
std::string lineText(const std::string& bytes)
{
    try {
        return Cp932::ToUtf8(bytes);
    } catch (const CTextConversionError&) {
        return {};
    }
}

} // namespace

CRoomDataList::CRoomDataList() = default;
CRoomDataList::~CRoomDataList() = default;

CRoomData* CRoomDataList::Add(std::unique_ptr<CRoomData> type)
{
    m_types.push_back(std::move(type));
    return m_types.back().get();
}

CRoomData* CRoomDataList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_types[static_cast<size_t>(index)].get();
}

CRoomData* CRoomDataList::FindByName(const std::string& name) const
{
    for (const auto& type : m_types) {
        if (type->Name == name)
            return type.get();
    }
    return nullptr;
}

CRoomData* CRoomDataList::GetDefault()
{
    if (!m_default)
        m_default = FindByName(kDefaultTypeName);
    return m_default;
}

bool ReadRoomTypeFile(CRoomDataList& list, const std::string& path)
{
    const std::optional<std::string> bytes = AtomicFile::Read(path, kMaxLibraryListFileBytes);
    if (!bytes)
        return false;
    std::istringstream in(*bytes);
    std::string line;
    bool inData = false;
    while (!inData && readLine(in, line)) {
        if (line.find(kVersionKey) != std::string::npos && !acceptVersionLine(list, line))
            return false;
        inData = line.find(kDataStartMarker) != std::string::npos;
    }
    while (readLine(in, line)) {
        auto type = std::make_unique<CRoomData>();
        type->ParseLine(lineText(line));
        list.Add(std::move(type));
    }
    return true;
}
