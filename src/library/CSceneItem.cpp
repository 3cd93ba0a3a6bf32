#include "CSceneItem.h"

#include "CLibrary.h"

CSceneItem::CSceneItem(const CLibrary* owner, const SceneItemFields& fields)
    : m_width(fields.width), m_depth(fields.depth), m_height(fields.height), m_partType(fields.partType),
      m_placementFlag(fields.placementFlag), m_symbolNumber(fields.symbolNumber)
{
    SetOwner(owner);
    SetIndex(fields.index);
    SetName(fields.fileName);
    SetPath(fields.cataloguePath);
}

double CSceneItem::GetDefaultPlacementHeight() const
{
    switch (m_partType) {
    case 1:
        return -1.0;
    case 2:
    case 4:
        return m_placementFlag == 1 ? m_height : 0.0;
    case 3:
    case 5:
        return 750.0;
    case 6:
        return 1000.0;
    case 7:
        return 1200.0;
    case 8:
        return 1800.0;
    case 9:
        return 2400.0;
    case 10:
        return 2200.0;
    case 11:
        return 2000.0;
    case 12:
        return 1750.0;
    case 13:
        return 2150.0;
    default:
        return 0.0;
    }
}

std::string CSceneItem::GetDisplayName() const
{
    // The catalogue path is UTF-8 here, where a 0x5C byte is always a backslash:
    // the second byte of a CP932 character such as "ソ" became another sequence
    // when the index was read, so it cannot be taken for a separator.
    const std::string& path = GetCataloguePath();
    size_t separator = path.rfind('\\');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string CSceneItem::GetSrdPath() const
{
    const CLibrary* owner = GetOwner();
    std::string folder = owner ? owner->GetFolder() : std::string();
    return folder + "\\scene\\" + GetFileName() + ".srd";
}
