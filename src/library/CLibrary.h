#pragma once

#include "CLibItemTable.h"
#include "CLibNamedItem.h"

#include <string>

// One library folder of the parts library with the parts of its index file
// "scene\scene.idx". The folder path is kept as configured and is the name.
class CLibrary : public CLibNamedItem {
public:
    // Stores the folder and reads its index; false when the index cannot be read.
    bool Open(const std::string& folder);
    // Appends the valid lines of an index file (Shift-JIS text); false only
    // when the file cannot be read.
    bool ReadIndex(const std::string& indexPath);

    const CSceneItem* GetItem(std::int32_t index) const override;

    const std::string& GetFolder() const { return GetName(); }
    const CLibItemTable& GetTable() const { return m_table; }

private:
    void AddIndexLine(std::string_view cp932Line);

    CLibItemTable m_table;
};
