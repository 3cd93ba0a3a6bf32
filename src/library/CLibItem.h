#pragma once

#include <cstdint>
#include <string>

class CLibrary;
class CSceneItem;

// The base of every object of the parts library: the library it belongs to
// (not owned) and its index number.
class CLibItem {
public:
    CLibItem() = default;
    CLibItem(const CLibItem&) = delete;
    CLibItem& operator=(const CLibItem&) = delete;
    virtual ~CLibItem() = default;

    // Placement height in millimetres of a part placed with its defaults.
    virtual double GetDefaultPlacementHeight() const { return 0.0; }
    // The part of that index held by this object; nullptr when none.
    virtual const CSceneItem* GetItem(std::int32_t index) const;
    virtual void SetOwner(const CLibrary* owner) { m_owner = owner; }

    const CLibrary* GetOwner() const { return m_owner; }
    std::int32_t GetIndex() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }

private:
    const CLibrary* m_owner = nullptr;
    std::int32_t m_index = 0;
};
