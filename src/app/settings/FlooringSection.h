#pragma once

#include <string_view>

class CHatchPattern;
class CRegistryProfile;

// One reader and one writer serve every flooring pattern kept in the registry:
// the holder's own ("HatchingData") and each room type's (in its section).
namespace FlooringSection {

// Reads the pattern; a missing value keeps the value of defaults (the holder's
// own pattern). The pattern's lines must then be generated again.
void Read(const CRegistryProfile& profile, std::string_view section, const CHatchPattern& defaults,
          CHatchPattern& pattern);
void Write(const CRegistryProfile& profile, std::string_view section, const CHatchPattern& pattern);

} // namespace FlooringSection
