#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CRegistryStore.h"
#include "CViewTransform.h"
#include "TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The pixels of a column of the surface from top to bottom (exclusive) that
// differ from the colour.
int PixelsOtherThan(const QImage& image, int x, int top, int bottom, QRgb colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        count += image.pixel(x, y) != colour ? 1 : 0;
    return count;
}

int RowPixelsOtherThan(const QImage& image, int y, int left, int right, QRgb colour)
{
    int count = 0;
    for (int x = left; x < right; ++x)
        count += image.pixel(x, y) != colour ? 1 : 0;
    return count;
}

} // namespace

// On the screen the sheet ends at its edge as it does on paper: beyond its
// right and its bottom edge the screen shows its own colour, as beyond the
// left and the top edge, with no dark band along them.
TEST(SheetEdge, TheScreenShowsTheSheetsRightAndBottomEdgesAsItsLeftAndTopOnes)
{
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    TempDir temp;
    CRegistryStore store(temp.file("registry.txt"));
    CPlotApp app({temp.path().string() + "/", temp.path().string() + "/"}, &store);
    CEnvData& settings = app.GetEnvData();
    settings.SiteSize = CVector2F(9100.0, 7280.0);
    settings.Grid.Step = CVector2F(910.0, 910.0);
    settings.Colors.GridColor = 0x000000;
    settings.Colors.BackColor = 0xFFFFFF;
    settings.Colors.ScreenColor = 0xC0C0C0;
    {
        CPlotDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        CPlotView view(document);
        view.resize(640, 480);
        view.show();
        view.OnInitialUpdate();
        // Smaller than the window, so that the screen shows round every edge.
        view.ZoomAt(CVector2F(0, 0), document.GetPlan()->m_SiteSize, 0.8);
        const QImage& surface = view.Surface();
        ASSERT_TRUE(surface.save(QStringLiteral(KV_TEST_OUTPUT_DIR "/sheet-edge.png")));

        CPoint low;
        CPoint high;
        view.GetTransform().WorldToDevice(CVector2F(0, 0), low);
        view.GetTransform().WorldToDevice(document.GetPlan()->m_SiteSize, high);
        const CPoint scroll = view.GetScrollPosition();
        const int left = std::min(low.x, high.x) - scroll.x;
        const int right = std::max(low.x, high.x) - scroll.x;
        const int top = std::min(low.y, high.y) - scroll.y;
        const int bottom = std::max(low.y, high.y) - scroll.y;
        ASSERT_GE(left, 10);
        ASSERT_GE(top, 10);
        ASSERT_LE(right, surface.width() - 10);
        ASSERT_LE(bottom, surface.height() - 10);

        const QRgb screen = surface.pixel(left / 2, (top + bottom) / 2);
        ASSERT_EQ(surface.pixel((left + right) / 2, top / 2), screen)
            << "the screen above as left of the sheet";
        ASSERT_NE(surface.pixel(left + 3, top + 3), screen) << "the sheet has a colour of its own";
        // Past the right edge (right and bottom are exclusive) and past the
        // bottom: the screen's colour, but for the grid points on the edge,
        // which reach a pixel over it as on the left edge and on paper.
        for (int k = 0; k < 8; ++k) {
            EXPECT_LE(PixelsOtherThan(surface, right + k, top, bottom, screen),
                      k < 2 ? (bottom - top) / 4 : 0)
                << "column " << k << " past the right edge";
            EXPECT_LE(RowPixelsOtherThan(surface, bottom + k, left, right, screen),
                      k < 2 ? (right - left) / 4 : 0)
                << "row " << k << " past the bottom edge";
        }
        // The sheet reaches its edge: its last column is the sheet's, not the screen's.
        EXPECT_GT(PixelsOtherThan(surface, right - 2, top, bottom, screen), (bottom - top) / 2);
    }
    CMessageService::Install(nullptr);
}
