#pragma once

#include "CLibNamedItem.h"

#include <cstdint>
#include <string>

// The values of one line of the parts index.
struct SceneItemFields {
    std::int32_t index = 0;
    std::string fileName;      // kept exactly as written, blanks included
    std::string cataloguePath; // folder names and the display name, separated by "\"
    std::int32_t partType = 0;
    std::int32_t placementFlag = 0;
    double width = 0.0; // mm
    double depth = 0.0;
    double height = 0.0;
    std::int32_t symbolNumber = 0; // entry of the cell library drawn when there is no DXF symbol
};

// One part of the parts library: a door, a window or a fixture with its
// default sizes. Parts never change after loading.
class CSceneItem : public CLibNamedItem {
public:
    CSceneItem(const CLibrary* owner, const SceneItemFields& fields);

    double GetDefaultPlacementHeight() const override;
    std::string GetDisplayName() const override;
    std::string GetSrdPath() const override;

    const std::string& GetFileName() const { return GetName(); }
    const std::string& GetCataloguePath() const { return GetPath(); }
    double GetWidth() const { return m_width; }
    double GetDepth() const { return m_depth; }
    double GetHeight() const { return m_height; }
    std::int32_t GetPartType() const { return m_partType; }
    std::int32_t GetPlacementFlag() const { return m_placementFlag; }
    std::int32_t GetSymbolNumber() const { return m_symbolNumber; }

private:
    double m_width;
    double m_depth;
    double m_height;
    std::int32_t m_partType;
    std::int32_t m_placementFlag;
    std::int32_t m_symbolNumber;
};
