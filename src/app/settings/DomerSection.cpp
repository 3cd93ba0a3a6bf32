/*
 * Reads and writes the dormer values of one registry section, with tables that give each length
 * and code the same entry name in both directions. Lengths go through pointers to members of
 * CDomerEnv, material codes through its getters and setters. Read uses the codes already in the
 * record as defaults, so they have to be set before the call.
 */
#include "DomerSection.h"

#include "CDomerEnv.h"
#include "CRegistryProfile.h"
#include "RegistryReal.h"

#include <string_view>

namespace {

constexpr std::string_view kSection = "DomerInfo";

struct LengthEntry {
    std::string_view entry;
    double CDomerEnv::*field;
    std::string_view defaultText;
};

// In the order the section is read and written.
constexpr LengthEntry kLengths[] = {
    {"DomerHeight", &CDomerEnv::Height, "1500.0"},
    {"DomerWidth", &CDomerEnv::Width, "900.0"},
    {"DomerLowerHeight", &CDomerEnv::LowerHeight, "700.0"},
    {"DomerRadius", &CDomerEnv::Radius, "0.0"},
    {"DomerEave", &CDomerEnv::Eave, "200.0"},
    {"DomerRThick", &CDomerEnv::RoofThick, "200.0"},
};

struct CodeEntry {
    std::string_view entry;
    bool roof; // the roof ("Yane") pair, else the wall ("Kabe") pair
    int index;
};

// The index is the one handed to the code accessors: 0 for the OGL entries, 1 for the WLI entries.
constexpr CodeEntry kCodes[] = {
    {"DomerKabeOGL", false, 0},
    {"DomerYaneOGL", true, 0},
    {"DomerKabeWLI", false, 1},
    {"DomerYaneWLI", true, 1},
};

int codeOf(const CDomerEnv& domer, const CodeEntry& code)
{
    return code.roof ? domer.GetCode2(code.index) : domer.GetCode(code.index);
}

} // namespace

namespace DomerSection {

void Read(const CRegistryProfile& profile, CDomerEnv& domer)
{
    for (const LengthEntry& length : kLengths)
        domer.*length.field = RegistryReal::ReadNumber(profile, kSection, length.entry, length.defaultText);
    domer.Type = profile.GetProfileInt(kSection, "DomerType", 0);
    for (const CodeEntry& code : kCodes) {
        // A missing entry yields the current code, which is then set again unchanged; a stored 0
        // is skipped, so a record holding 5 keeps 5.
        const int stored = profile.GetProfileInt(kSection, code.entry, codeOf(domer, code));
        if (stored == 0)
            continue;
        if (code.roof)
            domer.SetCode2(code.index, stored);
        else
            domer.SetCode(code.index, stored);
    }
}

void Write(const CRegistryProfile& profile, const CDomerEnv& domer)
{
    for (const LengthEntry& length : kLengths)
        RegistryReal::Write(profile, kSection, length.entry, domer.*length.field);
    profile.WriteProfileInt(kSection, "DomerType", domer.Type);
    // A code of 0 is written as it is and leaves the record's code alone at the next Read.
    for (const CodeEntry& code : kCodes)
        profile.WriteProfileInt(kSection, code.entry, codeOf(domer, code));
}

} // namespace DomerSection
