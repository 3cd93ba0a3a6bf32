/*
 * Stores three model records with StoreRecord, reads the bytes into a fresh object with LoadRecord
 * and stores that object again; nothing may be left unread and both byte strings must match. Each
 * test also pins one behaviour outside the record: what a camera copy keeps, when a bound gets a
 * shape, and how a rectangle turns into an outline.
 */
#include "CBound.h"
#include "CCamera.h"
#include "CCellCompo.h"
#include "COleItemData.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

TEST(Camera, RecordsRoundTripInOrderAndCopiesHaveNone)
{
    CCamera camera;
    for (double base : {1.0, 10.0, 100.0})
        camera.AddCameraRecord({base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6});
    const std::string bytes = StoreRecord(camera);
    EXPECT_EQ(static_cast<int>(bytes.size()), camera.GetArchiveSize());
    CCamera loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    ASSERT_EQ(loaded.GetCameraCount(), 3);
    CCamera::CameraRecord record{};
    loaded.GetCameraRecord(record, 2);
    // Index 2 is the third record added, with base 100, so its last value is 100 + 6.
    EXPECT_EQ(record[0], 100.0);
    EXPECT_EQ(record[6], 106.0);
    EXPECT_EQ(StoreRecord(loaded), bytes);
    EXPECT_EQ(dynamic_cast<CCamera&>(*loaded.Clone()).GetCameraCount(), 0);

    // A count of zero reads no doubles; a count the stream cannot hold is damage.
    CCamera empty;
    const std::string emptyBytes = StoreRecord(empty);
    // The tag takes 4 length bytes plus 7 letters, so the count sits at offset 11 and the rest of
    // the record starts at 15.
    EXPECT_EQ(emptyBytes.substr(11, 4), Long(0));
    EXPECT_EQ(LoadRecord(empty, emptyBytes), 0u);
    CCamera huge;
    EXPECT_EQ(LoadFailure(huge, Text("CCamera") + Long(1 << 28) + emptyBytes.substr(15)).m_cause,
              CArchiveException::badIndex);
}

TEST(Bound, RecordAndShape)
{
    CBound bound;
    bound.m_nBoundValue = 7;
    bound.m_dBoundValue = 2.5;
    bound.AddPoint(std::make_unique<CVector2F>(1000.0, 500.0));
    // One point gives no cells; the second makes the shape appear.
    EXPECT_EQ(bound.BuildShape()->GetChildCount(), 0);
    bound.AddPoint(std::make_unique<CVector2F>(3000.0, 200.0));
    EXPECT_EQ(bound.BuildShape()->GetChildCount(), 2);
    // The origin combines the smaller x of the first point with the smaller y of the second, so it
    // is neither point itself.
    EXPECT_EQ(bound.GetDisplayGroup()->GetOrigin().x, 1000.0);
    EXPECT_EQ(bound.GetDisplayGroup()->GetOrigin().y, 200.0);

    const std::string bytes = StoreRecord(bound);
    EXPECT_EQ(static_cast<int>(bytes.size()), bound.GetArchiveSize());
    CBound loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(loaded.m_nBoundValue, 7);
    EXPECT_EQ(loaded.m_dBoundValue, 2.5);
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(OleItem, RectangleBecomesTheOutlineAndRecordIsTheBase)
{
    COleItemData item;
    item.SetRect(CRect{10, 20, 110, 70});
    std::vector<CVector2F*> points;
    item.GetPointArray(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->x, 10.0);
    EXPECT_EQ(points[0]->y, 20.0);
    EXPECT_EQ(points[1]->x, 110.0);
    EXPECT_EQ(points[1]->y, 70.0);
    EXPECT_EQ(item.GetType(), kTypeOleItem);
    const std::string bytes = StoreRecord(item);
    // 16 bytes are the 4-byte length plus the 12 letters of the tag.
    EXPECT_EQ(bytes.substr(0, 16), Text("COleItemData"));
    COleItemData loaded;
    EXPECT_EQ(LoadRecord(loaded, bytes), 0u);
    EXPECT_EQ(StoreRecord(loaded), bytes);
}
