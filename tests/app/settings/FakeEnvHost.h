/*
 * Stands in for the application in the settings tests, keeping what the setters receive in public
 * fields that a test can compare afterwards. Answers flow the other way: a test fills
 * DriverDevMode and ChooserAnswers before loading, and the overrides hand them out. The registry
 * profile works on the store held in the same object, so two settings holders built on one host
 * share their registry values.
 */
#pragma once

#include "CHatchPattern.h"
#include "CRegistryProfile.h"
#include "CRegistryStore.h"
#include "IEnvHost.h"
#include "StairPolyDefaults.h"
#include "TempDir.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An application for the settings holder: its own registry file, user data
// folder and program folder under a temporary folder, and a record of what
// loading handed over.
class FakeEnvHost : public IEnvHost {
public:
    // Relies on the declaration order of the members: folder() needs m_temp, and m_profile is
    // given the address of m_store, so the temporary folder and the store have to be declared
    // first.
    FakeEnvHost()
        : m_store(m_temp.file("registry.txt")), m_profile("Venmaro", "Kalvento3", &m_store),
          m_workPath(folder("user")), m_programFolder(folder("program"))
    {
    }

    const CRegistryProfile& GetProfile() const override { return m_profile; }
    CRegistryStore* GetRegistryStore() const override { return &m_store; }
    std::string GetWorkPath() const override { return m_workPath; }
    std::string GetProgramFolder() const override { return m_programFolder; }

    void SetScreenColor(COLORREF colour) override { ScreenColor = colour; }
    void SetWallThicknessDefaults(int right, int left) override
    {
        WallThicknessRight = right;
        WallThicknessLeft = left;
    }
    void SetShapeWidthDefaults(int right, int left) override
    {
        ShapeWidthRight = right;
        ShapeWidthLeft = left;
    }
    void SetStairDefaults(const StairPolyDefaults& stair) override { Stair = stair; }
    void SetFlooringPattern(const CHatchPattern& pattern) override
    {
        Flooring = pattern;
        // Tells a repeated hand-over of the same pattern from a single one, which Flooring alone
        // cannot show.
        ++FlooringCopies;
    }
    void SetViewOption(int option) override { ViewOption = option; }
    int GetViewOption() const override { return ViewOption; }

    std::vector<uint8_t>& PrinterDevNames() override { return DevNames; }
    std::vector<uint8_t>& PrinterDevMode() override { return DevMode; }
    std::optional<std::vector<uint8_t>> OpenPrinterDevMode(const std::string& device) override
    {
        // Recorded before the answer is given, so a printer that fails to open is listed too.
        OpenedPrinters.push_back(device);
        return DriverDevMode;
    }

    bool ChooseLibraryFolder(std::string& folder) override
    {
        // The argument comes in as the start folder and may be overwritten below, so it is saved
        // first.
        ChooserStartFolders.push_back(folder);
        // With no answer queued the call acts as Cancel.
        if (ChooserAnswers.empty())
            return false;
        std::optional<std::string> answer = ChooserAnswers.front();
        ChooserAnswers.pop_front();
        // A queued nothing is used up and leaves the caller's folder untouched: {nullopt, "/x"}
        // cancels the first call and picks "/x" in the second.
        if (!answer)
            return false;
        folder = *answer;
        return true;
    }

    // The program folder holds what the test puts there.
    void SetProgramFolder(const std::filesystem::path& folder) { m_programFolder = folder.string() + "/"; }
    const std::filesystem::path& Root() const { return m_temp.path(); }
    CRegistryStore& Store() { return m_store; }

    COLORREF ScreenColor = 0;
    int WallThicknessRight = 0;
    int WallThicknessLeft = 0;
    int ShapeWidthRight = 0;
    int ShapeWidthLeft = 0;
    StairPolyDefaults Stair;
    CHatchPattern Flooring;
    int FlooringCopies = 0;
    int ViewOption = 0;
    std::vector<uint8_t> DevNames;
    std::vector<uint8_t> DevMode;
    // What the printer driver gives; nothing: the printer cannot be opened.
    std::optional<std::vector<uint8_t>> DriverDevMode;
    std::deque<std::string> OpenedPrinters;
    // Answers of the folder chooser, in order: a folder (OK) or nothing (Cancel).
    std::deque<std::optional<std::string>> ChooserAnswers;
    std::deque<std::string> ChooserStartFolders;

private:
    // The trailing "/" lets callers append a name directly, as in GetWorkPath() + "datalib".
    std::string folder(const std::string& name) const
    {
        std::filesystem::create_directories(m_temp.file(name));
        return m_temp.file(name).string() + "/";
    }

    TempDir m_temp;
    // Mutable because GetRegistryStore() is const but returns a pointer through which the store
    // can be changed.
    mutable CRegistryStore m_store;
    CRegistryProfile m_profile;
    std::string m_workPath;
    std::string m_programFolder;
};
