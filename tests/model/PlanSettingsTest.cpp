/*
 * Checks how a plan gets its settings, libraries, house and history, both as a new drawing through
 * CopySettingsFrom and as an opened one through LoadRecord followed by the connecting calls. The
 * fixtures supply recognisable values and objects, so a test can tell a copied record from a
 * default and compare library pointers by identity. Two further tests cover neighbouring rules:
 * the order in which registered objects hear of closing, and the ownership of a story's shape
 * field.
 */
#include "CCellLib.h"
#include "CHouse.h"
#include "CHouseEditor.h"
#include "CLibrarySet.h"
#include "CPlan.h"
#include "CPlanLibrary.h"
#include "CStoryEx.h"
#include "CZumenData.h"
#include "ElementTestSupport.h"
#include "Field3F.h"
#include "IPlanDefaults.h"
#include "IPlanObject.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Settings whose every record differs from the plan's own defaults.
class TestPlanDefaults : public IPlanDefaults {
public:
    // One or two fields per record are enough to show that the whole record came from here. A
    // value that happened to equal the plan's own default would prove nothing, so keep them
    // distinct when adding more.
    TestPlanDefaults()
    {
        chimney.Width = 640.0;
        chimney.Rotate = 1.0; // the plan writes its north angle here instead
        roofFixture.FootWidth = 120.0;
        render.ViewAngle = 33.0;
        grid.Step = CVector2F(910.0, 910.0);
        snap.Step = CVector2F(455.0, 455.0);
        display.DisplayCompass = 0;
        colors.BackColor = 0x00F0F0F0;
        guides.Color[2] = 0x000000FF;
        imageOutput.Width = 1024;
        domer.Width = 900.0;
        domer.SetCode2(1, 77);
    }
    const CChimneyData& GetChimneyDefaults() const override { return chimney; }
    const CRFixtureData& GetRoofFixtureDefaults() const override { return roofFixture; }
    const CRenderData& GetRenderDefaults() const override { return render; }
    const CDBSData& GetGridDefaults() const override { return grid; }
    const CDBSData& GetSnapDefaults() const override { return snap; }
    const CDispData& GetDisplayDefaults() const override { return display; }
    CVector2F GetSiteSizeDefault() const override { return CVector2F(18200.0, 13650.0); }
    const CColorData& GetColorDefaults() const override { return colors; }
    const CGuideData& GetGuideDefaults() const override { return guides; }
    const CBitmapData& GetImageOutputDefaults() const override { return imageOutput; }
    const CDomerEnv& GetDomerDefaults() const override { return domer; }
    double GetNorthAngleDefault() const override { return northAngle; }

    // The records are public so that a test can alter one before handing the object to
    // CopySettingsFrom, as the north angle test does.
    CChimneyData chimney;
    CRFixtureData roofFixture;
    CRenderData render;
    CDBSData grid;
    CDBSData snap;
    CDispData display;
    CColorData colors;
    CGuideData guides;
    CBitmapData imageOutput;
    CDomerEnv domer;
    double northAngle = 0.75;
};

// Services that hand out an application library set and cell library.
class LibraryServices : public TestModelServices {
public:
    // Returns the address of a member, which the tests compare with the pointer held by the plan;
    // the services object therefore has to outlive the plan.
    const CLibrarySet* GetLibrarySet() const override { return &librarySet; }
    const CCellLib* GetCellLib() const override { return &cellLib; }
    CLibrarySet librarySet;
    CCellLib cellLib;
};

// Writes its name to a shared log when told of closing. Given a plan, it also registers itself
// again from inside that call, which tests changing the list while it is being worked through.
class ClosingObject : public IPlanObject {
public:
    ClosingObject(std::vector<std::string>& log, std::string name, CPlan* reRegisterIn = nullptr)
        : log(log), name(std::move(name)), plan(reRegisterIn)
    {
    }
    void OnPlanClosing() override
    {
        log.push_back(name);
        if (plan)
            plan->RegisterObject(this);
    }
    std::vector<std::string>& log;
    std::string name;
    CPlan* plan;
};

} // namespace

TEST(PlanSettings, NewDrawingTakesTheSettingsRecordsAndBuildsItsContents)
{
    // Nothing hands the services to the plan explicitly, yet the plan ends up pointing into them.
    // Declared first, they are destroyed last.
    LibraryServices services;
    TestPlanDefaults settings;
    CPlan plan;
    // Taken before the settings are copied, to show afterwards that this record was left alone.
    const std::string zumenBefore = StoreRecord(plan.GetZumenData());
    plan.CopySettingsFrom(settings);

    EXPECT_EQ(plan.m_ChimneyData.Width, 640.0);
    EXPECT_EQ(plan.m_RFixtureData.FootWidth, 120.0);
    EXPECT_EQ(plan.m_RenderData.ViewAngle, 33.0);
    EXPECT_EQ(plan.m_GridData.Step, CVector2F(910.0, 910.0));
    EXPECT_EQ(plan.m_SnapData.Step, CVector2F(455.0, 455.0));
    EXPECT_EQ(plan.m_DispData.DisplayCompass, 0);
    EXPECT_EQ(plan.m_SiteSize, CVector2F(18200.0, 13650.0));
    EXPECT_EQ(plan.m_ColorData.BackColor, 0x00F0F0F0u);
    EXPECT_EQ(plan.m_GuideData.Color[2], 0x000000FF);
    EXPECT_EQ(plan.m_BitmapData.Width, 1024);
    EXPECT_EQ(plan.m_DomerEnv.Width, 900.0);
    EXPECT_EQ(plan.m_DomerEnv.GetCode2(1), 77);
    EXPECT_EQ(plan.m_GeoData.NorthAngle, 0.75);
    // The property record keeps its own defaults.
    EXPECT_EQ(StoreRecord(plan.GetZumenData()), zumenBefore);

    // These compare addresses: the plan has to refer to the very objects of the services, and the
    // house and history have to refer to this plan's own parts.
    EXPECT_EQ(plan.GetPlanLibrary().GetSource(), &services.librarySet);
    EXPECT_EQ(plan.GetCellLib(), &services.cellLib);
    EXPECT_EQ(plan.GetHouse().GetPlan(), static_cast<IHousePlan*>(&plan));
    EXPECT_EQ(plan.GetHistory().GetHouse(), &plan.GetHouse());
    // The options holder is made from the records just copied.
    ASSERT_NE(plan.GetHouse().FindSketch(), nullptr);
    // A new drawing already contains story number 1, without a separate call to add it.
    EXPECT_NE(plan.GetHouse().GetStoryList()->FindByNumber(1), nullptr);
    // Saving writes the north angle, not the settings' chimney rotation.
    CPlan loaded;
    // The settings hold a chimney rotation of 1.0 and a north angle of 0.75, so reading back 0.75
    // shows which of the two was stored.
    LoadRecord(loaded, StoreRecord(plan));
    EXPECT_EQ(loaded.m_GeoData.NorthAngle, 0.75);
}

TEST(PlanSettings, NorthAngleIsKeptWithinOneTurn)
{
    TestModelServices services;
    struct Case {
        // An angle below zero gains a full turn, so -0.5 becomes about 5.783; one beyond a full
        // turn loses it, so 2π + 0.25 becomes 0.25. Not-a-number falls back to 0.
        double settings;
        double expected;
    } cases[] = {
        {-0.5, 2.0 * std::numbers::pi - 0.5},
        {2.0 * std::numbers::pi + 0.25, 0.25},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        TestPlanDefaults settings;
        settings.northAngle = c.settings;
        CPlan plan;
        plan.CopySettingsFrom(settings);
        // Adding or removing 2π rounds in floating point, hence a tolerance instead of an exact
        // comparison.
        EXPECT_NEAR(plan.m_GeoData.NorthAngle, c.expected, 1e-12);
    }
}

TEST(PlanSettings, OpenedDrawingConnectsLibrariesAndHistory)
{
    LibraryServices services;
    TestPlanDefaults settings;
    CPlan source;
    source.CopySettingsFrom(settings);
    const std::string bytes = StoreRecord(source);

    CPlan opened;
    LoadRecord(opened, bytes);
    // Loading alone leaves the library without a source; the calls below make the connections that
    // CopySettingsFrom makes for a new drawing.
    EXPECT_EQ(opened.GetPlanLibrary().GetSource(), nullptr);
    opened.ConnectLibraries();
    opened.RefreshAppSetting();
    opened.AttachHouse();
    EXPECT_EQ(opened.GetPlanLibrary().GetSource(), &services.librarySet);
    EXPECT_EQ(opened.GetCellLib(), &services.cellLib);
    EXPECT_EQ(opened.GetHistory().GetHouse(), &opened.GetHouse());
    EXPECT_EQ(opened.GetHouse().GetPlan(), static_cast<IHousePlan*>(&opened));
    // Connecting must not alter stored data: the opened plan still writes the same bytes it was
    // read from.
    EXPECT_EQ(StoreRecord(opened), bytes);
}

TEST(PlanSettings, ClosingTellsRegisteredObjectsOnceInOrder)
{
    CPlan plan;
    std::vector<std::string> log;
    // Only the second object gets the plan, so only it registers again while being told.
    ClosingObject first(log, "first"), second(log, "second", &plan);
    plan.RegisterObject(&first);
    plan.RegisterObject(&second);
    plan.ForEachOwnedObject();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The list was emptied before the calls: only the object that registered
    // again during its call hears the next close.
    log.clear();
    plan.ForEachOwnedObject();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST(StoryData, EveryStoryHasItsOwnEmptyShapeField)
{
    CStoryData story;
    ASSERT_NE(story.GetShapeField(), nullptr);
    EXPECT_TRUE(story.GetShapeField()->GetBodyArray().empty());
    story.SetName("1F");
    CStoryData copy(story);
    ASSERT_NE(copy.GetShapeField(), nullptr);
    EXPECT_NE(copy.GetShapeField(), story.GetShapeField());
    // Copy construction makes a separate field for the copy, and assignment keeps the field the
    // target already had. A pointer to a story's field therefore stays valid when another story is
    // assigned to it.
    Field3F* before = copy.GetShapeField();
    copy = story;
    EXPECT_EQ(copy.GetShapeField(), before);

    // Elements find the field of their story.
    TestElement element(kTypeWall);
    element.SetStory(&story);
    EXPECT_EQ(element.GetStoryField(), story.GetShapeField());
}
