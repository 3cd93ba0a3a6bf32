#pragma once

#include <array>
#include <string>

class CRegistryProfile;
class CBitmapData;
class CChimneyData;
class CColorData;
class CDBSData;
class CDispData;
class CGuideData;
class CRFixtureData;
class CRenderData;
class CRoofData;
class CSettingInts;
class CSettingNamedInts;
class CVector2F;

// The registry sections of the settings holder's setting records: each reader
// applies the section's defaults and range rules, each writer the section's
// order and formats.
namespace SettingRecordSections {

void ReadChimney(const CRegistryProfile& profile, CChimneyData& chimney);
void WriteChimney(const CRegistryProfile& profile, const CChimneyData& chimney);

void ReadRoofFixture(const CRegistryProfile& profile, CRFixtureData& fixture);
void WriteRoofFixture(const CRegistryProfile& profile, const CRFixtureData& fixture);

void ReadRender(const CRegistryProfile& profile, CRenderData& render);
void WriteRender(const CRegistryProfile& profile, const CRenderData& render);

// "HeimenPlan" grid to snap options. The grid mode is set to 1 and the site
// to 100 m by 100 m whatever is stored.
struct PlanRecords {
    CDBSData& grid;
    CDBSData& snap;
    CVector2F& site;
    CColorData& colors;
    CDispData& display;
    CGuideData& guides;
};
void ReadPlan(const CRegistryProfile& profile, const PlanRecords& plan);
void WritePlan(const CRegistryProfile& profile, const CDBSData& grid, const CDBSData& snap,
               const CVector2F& site, const CColorData& colors, const CDispData& display,
               const CGuideData& guides);

// "HeimenPlan" image and drawing output; the drawing output path defaults to
// the user data folder's "Data" folder.
void ReadImageOutput(const CRegistryProfile& profile, CBitmapData& output, const std::string& workPath);
void WriteImageOutput(const CRegistryProfile& profile, const CBitmapData& output);

void ReadRoofs(const CRegistryProfile& profile, std::array<CRoofData, 4>& roofs);
void WriteRoofs(const CRegistryProfile& profile, const std::array<CRoofData, 4>& roofs);

// Fixture, fitting and material catalogues.
void ReadCatalogues(const CRegistryProfile& profile, std::array<CSettingInts, 3>& panels);
void WriteCatalogues(const CRegistryProfile& profile, const std::array<CSettingInts, 3>& panels);

// "AutoRec" and "BkFile".
void ReadBackup(const CRegistryProfile& profile, CSettingNamedInts& backup);
void WriteAutoRec(const CRegistryProfile& profile, const CSettingNamedInts& backup);
void WriteBackupFile(const CRegistryProfile& profile, const CSettingNamedInts& backup);

} // namespace SettingRecordSections
