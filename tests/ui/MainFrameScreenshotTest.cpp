#include "CActProcManager.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CPlotDoc.h"
#include "CPlotView.h"
#include "CRegistryStore.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

int DistinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

class MainFrameWithDrawingTest : public testing::Test {
protected:
    MainFrameWithDrawingTest()
    {
        frame.resize(1000, 700);
        frame.show();
        document.SetTitle("無題1");
        // The new drawing's sheet as the shipped settings give it: 9100 × 7280 mm
        // on a 910 mm grid, black grid points on white over a grey screen.
        CPlan& plan = *document.GetPlan();
        plan.m_SiteSize = CVector2F(9100.0, 7280.0);
        plan.m_GridData.Step = CVector2F(910.0, 910.0);
        plan.m_SnapData.Step = CVector2F(455.0, 455.0);
        plan.m_ColorData.GridColor = 0x000000;
        plan.m_ColorData.BackColor = 0xFFFFFF;
        plan.m_ColorData.ScreenColor = 0xC0C0C0;
        document.OnNewDocument();
        child = frame.OpenDocumentWindow(document);
        child->showMaximized();
        QApplication::processEvents();
    }

    TempDir temp;
    CRegistryStore store{temp.file("registry.txt")};
    CPlotApp app{{temp.path().string() + "/", temp.path().string() + "/"}, &store};
    CMainFrame frame{app};
    CPlotDoc& document = frame.AddDocument(std::make_unique<CPlotDoc>());
    CChildFrame* child = nullptr;
};

} // namespace

TEST_F(MainFrameWithDrawingTest, ScreenshotOfTheMainWindowWithANewDrawing)
{
    auto panes = CStatusPaneList::CreateStandard();
    panes->GetAt(0)->SetText("選択ﾓｰﾄﾞ");
    panes->GetAt(1)->SetText("部材を選択して下さい。");
    frame.SetToolPanes(panes.get());
    QApplication::processEvents();

    const QImage shot = frame.grab().toImage();
    ASSERT_TRUE(shot.save(QStringLiteral(KV_TEST_OUTPUT_DIR "/main-frame.png")));

    // The tool bar shows its pictures: the first button is not a blank square.
    QWidget* firstButton = frame.MainToolBar().widgetForAction(frame.MainToolBar().actions().front());
    ASSERT_NE(firstButton, nullptr);
    EXPECT_GT(DistinctColours(firstButton->grab().toImage()), 3);
    // The drawing window shows the plan's canvas, not an empty area.
    EXPECT_GT(DistinctColours(child->widget()->grab().toImage()), 1);
    EXPECT_EQ(child->windowTitle(), "無題1");
}

TEST_F(MainFrameWithDrawingTest, CommandsReachTheDrawingsToolManagerAndTheViewBecomesCurrent)
{
    EXPECT_EQ(frame.GetViewCount(), 1);
    ASSERT_NE(frame.GetCurrentFrameView(), nullptr);
    EXPECT_EQ(frame.GetCurrentView(), static_cast<IPaletteView*>(static_cast<CPlotView*>(child->widget())));

    frame.FindAction(32775)->trigger();
    EXPECT_EQ(document.GetToolManager()->GetCurrentCommand(), 32775);

    // Undo has no step yet: the document disables it.
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.FindAction(57643)->isEnabled());

    // Closing the window ends the view and the drawing.
    child->close();
    QApplication::processEvents();
    EXPECT_EQ(frame.GetViewCount(), 0);
    EXPECT_EQ(frame.GetCurrentFrameView(), nullptr);
    EXPECT_TRUE(frame.GetOpenDocuments().empty());
}
