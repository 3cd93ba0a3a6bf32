#pragma once

#include "CBitmapData.h"
#include "CChimneyData.h"
#include "CColorData.h"
#include "CDBSData.h"
#include "CDispData.h"
#include "CDomerEnv.h"
#include "CFontData.h"
#include "CGuideData.h"
#include "CHatchPattern.h"
#include "CRFixtureData.h"
#include "CRecentItems.h"
#include "CRenderData.h"
#include "CRoofData.h"
#include "CRoomDataList.h"
#include "CSettingInts.h"
#include "CSettingNamedInts.h"
#include "CStoryData.h"
#include "CToolBarPosArray.h"
#include "CVector2F.h"
#include "IPlanDefaults.h"
#include "LineDefaults.h"
#include "StairPolyDefaults.h"

#include <array>
#include <filesystem>
#include <string>

class CRegistryProfile;
class IEnvHost;
struct ImageSettings;

// The settings holder: every drawing default, folder and option the tools,
// dialogs, model and exporters read, loaded from and saved to the
// application's registry profile. The application keeps two: the current
// values and the registered defaults. A new drawing takes its defaults from
// the current holder.
class CEnvData : public IPlanDefaults {
public:
    // Takes the user data folder from the application.
    explicit CEnvData(const IEnvHost& app);
    CEnvData(const CEnvData&) = delete;
    CEnvData& operator=(const CEnvData&) = delete;
    ~CEnvData() override;

    // Reads every group; false only when no room types could be loaded.
    virtual bool Load(IEnvHost& app);
    // Writes every group back; registry write failures are ignored.
    virtual bool Save(IEnvHost& app);
    // Writes the application's printer into "Printer"; nothing unless it has
    // both its device names and its device mode.
    void SavePrinter(IEnvHost& app) const;

    // Recall and register operations of the dialogs' default buttons: they
    // read and write the registry without touching the holder, except the
    // text font, which is read into and written from the holder.
    bool LoadDrawTextInfo(IEnvHost& app);
    bool SaveDrawTextInfo(IEnvHost& app);
    bool ReadMaisokuDefaults(IEnvHost& app, int& color, int& black, int& thickLeft, int& thickRight,
                             int& bothSides);
    bool WriteMaisokuDefaults(IEnvHost& app, int color, int black, int thickLeft, int thickRight,
                              int bothSides);
    bool ReadHouseFixDefaults(IEnvHost& app, int& fitColor, int& fixColor, int& fitDraw, int& fixDraw);
    bool WriteHouseFixDefaults(IEnvHost& app, int fitColor, int fixColor, int fitDraw, int fixDraw);
    bool WriteImgSetDefaults(IEnvHost& app, int antialias, int dpi, int pixels, const std::string& extension,
                             const std::string& folder, int drawRect);
    bool WriteImgOptionDefaults(IEnvHost& app, int monoColor, int gridMode, int compassMark, int jpegQuality);
    // The ten image values as loading reads them, for the image page's recall.
    bool ReadImgSetDefaults(IEnvHost& app, ImageSettings& settings);
    // The holder's own flooring takes the pattern's settings, becomes the
    // application's default flooring and goes to the registry at once.
    void ApplyFlooring(IEnvHost& app, const CHatchPattern& pattern);
    bool ReadAllWallThickDefaults(IEnvHost& app, int& select, int& thickRight, int& thickLeft);
    bool WriteAllWallThickDefaults(IEnvHost& app, int select, int thickRight, int thickLeft);

    // The room types: from the shipped start-up data, the registered types or
    // the earlier edition's.
    bool LoadRoomStartupData(IEnvHost& app);
    bool LoadRegisteredRooms(IEnvHost& app);
    void SaveRoomData(IEnvHost& app);
    // The room dialogs' register and recall; false without a room type.
    bool WriteRoomDefaults(IEnvHost& app, const CRoomData* type);
    bool ReadRoomDefaults(IEnvHost& app, CRoomData* type);
    bool MigrateRoomInfo(IEnvHost& app);
    bool ReadMaterialSection(IEnvHost& app, CRoomData& type);
    // The shipped room start-up data in the program folder.
    static std::string RoomStartupDataPath(const IEnvHost& app);

    // The parts library folders.
    bool LoadLibraryFolders(IEnvHost& app);
    static bool IsLibraryFolder(const std::string& folder);
    static bool HasLibrarySubfolder(const std::string& folder);
    bool FindLibraryFolder(IEnvHost& app);
    bool FindExtLibraryFolder(IEnvHost& app);
    void SaveLibraryFolders(IEnvHost& app) const;

    // The user's initial-settings file: the stored file's name (the default
    // name when none is stored) in the work folder's "INITIAL_FILE" folder.
    static std::string InitialFilePathIn(std::string_view workPath, const std::string& storedPath);
    // Writes the built-in initial-settings text; false when the file cannot be created.
    static bool WriteDefaultInitialFile(const std::filesystem::path& path);

    // One automatic-layout row; the table is shared by every holder.
    struct AutoLayoutRow {
        const char* room;
        const char* place;
        int enable;
        int itemId;
    };
    static std::array<AutoLayoutRow, 35>& AutoLayoutTable();

    // --- the defaults of a new drawing ---
    const CChimneyData& GetChimneyDefaults() const override { return Chimney; }
    const CRFixtureData& GetRoofFixtureDefaults() const override { return RoofFixture; }
    const CRenderData& GetRenderDefaults() const override { return Render; }
    const CDBSData& GetGridDefaults() const override { return Grid; }
    const CDBSData& GetSnapDefaults() const override { return Snap; }
    const CDispData& GetDisplayDefaults() const override { return Display; }
    CVector2F GetSiteSizeDefault() const override { return SiteSize; }
    const CColorData& GetColorDefaults() const override { return Colors; }
    const CGuideData& GetGuideDefaults() const override { return Guides; }
    const CBitmapData& GetImageOutputDefaults() const override { return ImageOutput; }
    const CDomerEnv& GetDomerDefaults() const override { return Domer; }
    double GetNorthAngleDefault() const override { return CompassAngle; }

    // --- owned records ---
    CDBSData Grid;
    CDBSData Snap;
    CDispData Display;
    CVector2F SiteSize;
    CColorData Colors;
    CGuideData Guides;
    CBitmapData ImageOutput;
    CRenderData Render;
    CChimneyData Chimney;
    CRFixtureData RoofFixture;
    CDomerEnv Domer;
    CSettingNamedInts Backup;
    // Fixture, fitting and material catalogue panels.
    std::array<CSettingInts, 3> CataloguePanels;
    // Floors 1 to 4.
    std::array<CStoryData, 4> StoryDefaults;
    std::array<CRoofData, 4> Roofs;
    CHatchPattern Flooring;
    CRoomDataList RoomTypes;
    CRecentItems RecentItems;
    CToolBarPosArray ToolBarPositions;
    CFontData TextFont;

    // --- environment record ---
    std::string Library2dPath;
    std::string PlotFolder;

    // Selection pairing flags, in member order: room and wall, room and
    // fixture, room and fitting, room and post, wall and fitting, wall and post.
    std::array<int, 6> SelectionPairing{1, 1, 1, 1, 1, 1};
    // Main window: left, top, right, bottom, maximised.
    std::array<int, 5> MainWindow{0, 0, 0, 0, 0};

    std::string LibraryFolder;
    std::string ExtLibraryFolder;
    int MonochromeMode = 0;
    int FoundationHeight = 0;
    int FoundationMaterialOgl = 0;
    int FoundationMaterialRen = 0;
    double GableLength = 0.0;
    int TextStoryDisplay = 0;
    int TextPlanDisplay = 0;
    LineDefaults LineInfo;
    LineDefaults PolyInfo;
    DimensionDefaults MeasureInfo;
    // Kept for the record layout; no settings group reads or writes them.
    CVector2F SpareSize1{300.0, 100.0};
    CVector2F SpareSize2{200.0, 200.0};
    int WallWidthRight = 100;
    int WallWidthLeft = 100;
    int CatalogueCheck = 0;
    int SaveBmpWidth = 0;
    int SaveBmpHeight = 0;
    int SaveBmpCount = 0;
    int DrawWidthRight = 50;
    int DrawWidthLeft = 50;
    StairPolyDefaults Stair;
    int TextVertical = 0;
    double CompassAngle = 0.0; // the north angle of new drawings, radians

    int WallColor = 0;
    int WallBlack = 0;
    int WallThickLeft = 50;
    int WallThickRight = 50;
    int WallThickBothSides = 0;

    std::array<std::string, 12> StoredTexts;
    std::string StoredTextFaceName;
    int StoredTextColor = 0;
    int StoredTextFrame = 0;
    int StoredFrameColor = 0;

    int HouseFitColor = 0;
    int HouseFixColor = 0;
    int HouseFitDraw = 0;
    int HouseFixDraw = 0;

    int ImageAntialias = 0;
    int ImageDpi = 0;
    int ImagePixels = 0;
    std::string ImageExtension;
    std::string ImageFolder;
    int ImageMonoColor = 0;
    int ImageGridMode = 0;
    int ImageCompassMark = 0;
    int ImageDrawRect = 0;
    int ImageJpegQuality = 0;

    int AllWallThickSelect = 0;
    int AllWallThickRight = 0;
    int AllWallThickLeft = 0;

    // The current initial-settings file and its apply flags R1-R11, W1-W3,
    // F1-F4, D1-D5.
    std::string InitialFilePath;
    std::array<int, 23> InitialApplyFlags{};

    // The printer as loaded; the application keeps the blocks in use.
    std::array<uint8_t, 156> PrinterDevMode{};
    std::string PrinterDriver;
    std::string PrinterDevice;
    std::string PrinterPort;

    int CompassColor1 = 0;
    int CompassColor2 = 0xFFFFFF;
    int CompassType = 0;

private:
    void loadPlan(IEnvHost& app);
    void savePlan(IEnvHost& app) const;
    void loadFlooring(IEnvHost& app);
    void loadHeimenPlanOutput(IEnvHost& app);
    void saveHeimenPlanOutput(IEnvHost& app) const;
    void loadIrimoya(IEnvHost& app);
    void loadAutoLayout(IEnvHost& app);
    void saveAutoLayout(IEnvHost& app) const;
    void loadEnvironment(IEnvHost& app);
    void loadPosition(IEnvHost& app);
    void savePosition(IEnvHost& app) const;
    void loadStoryInfo(IEnvHost& app);
    void saveStoryInfo(IEnvHost& app) const;
    void loadLineInfo(IEnvHost& app);
    void saveLineInfo(IEnvHost& app) const;
    void loadPolyInfo(IEnvHost& app);
    void savePolyInfo(IEnvHost& app) const;
    void loadMeasureInfo(IEnvHost& app);
    void saveMeasureInfo(IEnvHost& app) const;
    void loadStairPoly(IEnvHost& app);
    void saveStairPoly(IEnvHost& app) const;
    void loadStoredTexts(IEnvHost& app);
    void saveStoredTexts(IEnvHost& app) const;
    void loadImageSettings(IEnvHost& app);
    void loadInitialSettings(IEnvHost& app);
    void saveInitialSettings(IEnvHost& app) const;
    void saveSelectData(IEnvHost& app) const;
    void loadPrinter(IEnvHost& app);

    std::string m_workPath;
};
