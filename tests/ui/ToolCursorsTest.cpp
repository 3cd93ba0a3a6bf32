/*
 * Checks that the listed cursor ids give distinct bitmaps with the hot spot inside, and that other
 * ids fall back to the arrow.
 */
#include "ToolCursors.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

TEST(ToolCursors, EveryToolCursorIdHasADrawingOfItsOwn)
{
    const std::vector<int> ids = {261, 262, 265, 502, 1920, 1921, 1922, 1923, 1924};
    std::vector<QImage> drawings;
    for (int id : ids) {
        ASSERT_TRUE(ToolCursors::IsKnown(id)) << id;
        const QCursor cursor = ToolCursors::ForId(id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
        const QImage image = cursor.pixmap().toImage();
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_TRUE(image.rect().contains(cursor.hotSpot())) << id;
        // Comparing with the earlier drawings covers each pair once, 36 for the nine ids.
        for (const QImage& other : drawings)
            EXPECT_NE(image, other) << id;
        drawings.push_back(image);
    }
}

TEST(ToolCursors, UnknownIdsGiveTheArrow)
{
    // 260 and 1925 lie just outside the lowest and highest ids listed above.
    for (int id : {0, 260, 1925, -1}) {
        EXPECT_FALSE(ToolCursors::IsKnown(id));
        EXPECT_EQ(ToolCursors::ForId(id).shape(), Qt::ArrowCursor) << id;
    }
}
