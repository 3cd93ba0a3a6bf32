#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CSceneItem;

// The parts of one library in the order of its index file, with a map from
// index number to part. When two lines carry the same index the map holds the
// later one; both stay in the table.
class CLibItemTable {
public:
    CLibItemTable();
    ~CLibItemTable();
    CLibItemTable(const CLibItemTable&) = delete;
    CLibItemTable& operator=(const CLibItemTable&) = delete;

    void Add(std::unique_ptr<CSceneItem> item);
    const CSceneItem* Find(std::int32_t index) const;
    const std::vector<std::unique_ptr<CSceneItem>>& Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }

private:
    std::vector<std::unique_ptr<CSceneItem>> m_items;
    std::unordered_map<std::int32_t, const CSceneItem*> m_byIndex;
};
