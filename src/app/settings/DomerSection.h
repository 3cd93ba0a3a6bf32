#pragma once

class CDomerEnv;
class CRegistryProfile;

// The dormer defaults in the registry section "DomerInfo".
namespace DomerSection {

// Missing lengths take the dormer defaults; a missing or zero material code
// keeps the record's current code.
void Read(const CRegistryProfile& profile, CDomerEnv& domer);
void Write(const CRegistryProfile& profile, const CDomerEnv& domer);

} // namespace DomerSection
