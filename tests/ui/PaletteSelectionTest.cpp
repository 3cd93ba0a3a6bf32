/*
 * Checks the free palette query functions, which answer through whichever IPaletteSelection is
 * installed. The fixture joins a fake view and owner to a real palette bar and installs a
 * selection over them; a test then turns pages, clicks buttons and reads the answers. The
 * installation is global state, so the fixture takes it back when it ends.
 */
#include "PaletteSelection.h"
#include "CBitmapButtonEx.h"
#include "CPaletteBarPanel.h"
#include "CPaletteBarSelection.h"
#include "FakePaletteOwner.h"

#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class PaletteSelectionTest : public testing::Test {
protected:
    PaletteSelectionTest() : bar(owner), selection(bar, owner)
    {
        owner.bar = &bar;
        owner.view = &view;
        bar.InitButtons();
        IPaletteSelection::Install(&selection);
    }
    // Runs before the members are destroyed, so the installed pointer does not outlive the
    // selection.
    ~PaletteSelectionTest() override { IPaletteSelection::Install(nullptr); }

    void page(int index) { bar.Panel().tabs->setCurrentIndex(index); }
    void part(int button) { bar.Panel().partButtons[button]->click(); }

    FakePaletteView view;
    FakePaletteOwner owner;
    CPartsPaletteBar bar;
    CPaletteBarSelection selection;
};

} // namespace

TEST_F(PaletteSelectionTest, NothingPressedOrNothingInstalledGivesZero)
{
    int category = -1;
    EXPECT_EQ(GetPaletteSelectedPart(nullptr, &category, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(category, -1);
    EXPECT_EQ(GetPaletteSelectedFitting(nullptr), 0);

    // A fitting is pressed first, so the zeros below come from the missing selection and not from
    // an empty palette.
    page(1);
    part(0);
    IPaletteSelection::Install(nullptr);
    std::uint32_t second = 7;
    EXPECT_EQ(GetPaletteSelectedFitting(&second), 0);
    EXPECT_EQ(second, 7u);
    EXPECT_EQ(GetPalettePartFlag(), 0);
}

TEST_F(PaletteSelectionTest, PressedRoomGivesItsSizeOnTheActiveViewsGrid)
{
    part(3); // 洋室 6 mats
    // Set after the press: the size is worked out when asked, here 4 by 3 cells of 1000.
    view.grid = CVector2F(1000.0, 1000.0);
    int category = -1;
    int button = -1;
    std::string name;
    double width = 0;
    double depth = 0;
    EXPECT_EQ(GetPaletteSelectedPart(nullptr, &category, &button, &name, &width, &depth), 1);
    EXPECT_EQ(category, 0);
    EXPECT_EQ(button, 3);
    EXPECT_EQ(name, "洋室");
    EXPECT_NEAR(width, 4000.0, 1e-9);
    EXPECT_NEAR(depth, 3000.0, 1e-9);
    EXPECT_EQ(GetPaletteSelectedFitting(nullptr), 0);
}

TEST_F(PaletteSelectionTest, PressedFittingGivesCodesAndHandedFlag)
{
    page(1);
    part(0); // 開き戸
    std::uint32_t second = 0;
    EXPECT_EQ(GetPaletteSelectedFitting(&second), 0x9500);
    EXPECT_EQ(second, 0x9502u);
    EXPECT_EQ(GetPalettePartFlag(), 0x40000000);
    EXPECT_EQ(GetPaletteSelectedFixture(&second), 0);
    EXPECT_EQ(GetPaletteSelectedPart(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}
