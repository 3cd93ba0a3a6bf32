#pragma once

#include <string>

class CHatchPattern;
class CRegistryProfile;
class CRegistryStore;
class CRoomData;
class CRoomDataList;

// The registry form of the room types: one section per type under
// "RoomData", the per-name "Material" sections and the earlier edition's key.
namespace RoomTypeSections {

// "RoomData\<name>".
std::string SectionOf(const std::string& typeName);

// Start-up reading: every value with the type's present value as default; the
// shown name defaults to the name just read.
void ReadAtStartup(const CRegistryProfile& profile, const std::string& section,
                   const CHatchPattern& flooringDefaults, CRoomData& type);
// The room dialog's recall: most values fall back to 0 or empty; the finish
// values are not read.
void ReadForRecall(const CRegistryProfile& profile, const std::string& section,
                   const CHatchPattern& flooringDefaults, CRoomData& type);
void Write(const CRegistryProfile& profile, const std::string& section, const CRoomData& type);

// The finish values of a standard room name kept by the earlier edition;
// false when the name has no material key.
bool ReadMaterialSection(const CRegistryProfile& profile, CRoomData& type);

// Appends the earlier edition's room types from
// HKEY_CURRENT_USER\Software\Venmaro\KalventoTK\RoomInfo; false when that
// key cannot be opened.
bool MigrateEarlierEdition(CRegistryStore* store, CRoomDataList& list);

} // namespace RoomTypeSections
