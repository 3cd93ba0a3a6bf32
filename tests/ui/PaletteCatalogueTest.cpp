/*
 * Checks the palette's lookup tables directly, without a view or drawing: part codes must map to
 * their mirrored counterparts, and the pictures, room names and sizes that the pages refer to must
 * be found.
 */
#include "PaletteCatalogue.h"
#include "CBitmapResources.h"
#include "CommandIds.h"

#include <gtest/gtest.h>

TEST(PaletteCatalogue, FindPairedCodeGivesTheMirroredCounterpart)
{
    struct Case {
        std::uint32_t code;
        std::uint32_t paired;
    };
    // The first two pairs are checked in both directions, the other pairs one way only. A code
    // with no counterpart, such as 0x9706 or 0x12345, must come back unchanged.
    const Case cases[] = {{0x9500, 0x9502},
                          {0x9502, 0x9500},
                          {0xA021, 0xA025},
                          {0xA025, 0xA021},
                          {0x9739, 0x9738},
                          {0x930E, 0x920E},
                          {0xA341, 0xA360},
                          {0x9619, 0x9640},
                          {0xA024, 0xA026},
                          {0x9706, 0x9706},
                          {0x9C51, 0x9C51},
                          {0x12345, 0x12345},
                          // Room values of the bay-window group are no part codes.
                          {12, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(FindPairedCode(c.code), c.paired) << std::hex << c.code;
}

TEST(PaletteCatalogue, EveryGroupAndEntryHasAPictureAndRoomsHaveValidValues)
{
    for (int page = 0; page < PaletteCatalogue::kPageCount; ++page) {
        for (const PaletteGroup& group : PaletteCatalogue::Page(page).groups) {
            if (!group.present)
                continue;
            // A present group holds ten slots even if some are empty; those are skipped by their
            // own flag.
            EXPECT_EQ(group.entries.size(), 10u);
            EXPECT_FALSE(CBitmapResources::Load(group.normalBitmap).isNull()) << group.normalBitmap;
            EXPECT_FALSE(CBitmapResources::Load(group.pressedBitmap).isNull()) << group.pressedBitmap;
            for (const PaletteEntry& entry : group.entries) {
                if (!entry.present)
                    continue;
                // A failed load gives a null image of size 0 x 0, so the size check also catches a
                // missing picture.
                const QImage picture = CBitmapResources::Load(entry.bitmap);
                EXPECT_EQ(picture.size(), QSize(64, 64)) << entry.text;
                // Either the command or the page marks a room entry, whose two values must then
                // find a name and a size.
                if (entry.command == CommandId::Room || page == kRoomsPage) {
                    EXPECT_NE(PaletteCatalogue::RoomName(entry.first), nullptr) << entry.text;
                    EXPECT_NE(PaletteCatalogue::Size(entry.second), nullptr) << entry.text;
                }
            }
        }
    }
    // An unknown id must give a null image, or the checks above could not reveal a missing
    // picture.
    EXPECT_TRUE(CBitmapResources::Load(99999).isNull());
}
