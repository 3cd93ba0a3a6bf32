#pragma once

#include <memory>
#include <string>
#include <vector>

class CRoomData;

// The room types of the settings holder. The list owns its entries; they are
// appended and changed in place, never removed, so pointers to them stay valid
// as long as the list.
class CRoomDataList {
public:
    // The version of the room start-up data a new list holds.
    static constexpr int kInitialVersion = 300;

    CRoomDataList();
    ~CRoomDataList();
    CRoomDataList(const CRoomDataList&) = delete;
    CRoomDataList& operator=(const CRoomDataList&) = delete;

    // Appends the type and returns it.
    CRoomData* Add(std::unique_ptr<CRoomData> type);
    int GetCount() const { return static_cast<int>(m_types.size()); }
    CRoomData* GetAt(int index) const;

    // The first type of exactly that name, or null.
    CRoomData* FindByName(const std::string& name) const;
    // The current type: the one last chosen (SetDefault), else "洋室"; null
    // while neither exists.
    CRoomData* GetDefault();
    // Makes a type of this list the current one; null goes back to "洋室".
    void SetDefault(CRoomData* type) { m_default = type; }

    int Version = kInitialVersion;

private:
    std::vector<std::unique_ptr<CRoomData>> m_types;
    CRoomData* m_default = nullptr; // one of m_types
};

// Reads the room start-up data file into the list: the header lines up to
// "---- ROOM DATA ----", of which a "Version" line must name a version newer
// than the list's, then one type per line. False when the file cannot be
// opened or its version line is unusable or not newer; the types read are kept.
bool ReadRoomTypeFile(CRoomDataList& list, const std::string& path);
