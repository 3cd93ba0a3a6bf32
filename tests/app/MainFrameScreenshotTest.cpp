#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "FakeFrameView.h"
#include "TempDir.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSet>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// A new drawing as the view shows it: white paper with the grid points.
class GridView : public FakeFrameView {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        for (int y = 10; y < height(); y += 20)
            for (int x = 10; x < width(); x += 20)
                painter.drawPoint(x, y);
    }
};

} // namespace

TEST(MainFrameScreenshot, MainWindowWithANewDrawing)
{
    TempDir temp;
    CRegistryStore store(temp.file("registry.txt"));
    CPlotApp app({temp.path().string() + "/", temp.path().string() + "/"}, &store);
    CMainFrame frame(app);
    frame.resize(1000, 700);
    frame.show();
    auto* view = new GridView;
    frame.OpenChildFrame(view, view, QStringLiteral("無題1"));
    frame.MdiArea().activeSubWindow()->showMaximized();
    auto panes = CStatusPaneList::CreateStandard();
    panes->GetAt(0)->SetText("選択ﾓｰﾄﾞ");
    panes->GetAt(1)->SetText("部材を選択して下さい。");
    frame.SetToolPanes(panes.get());
    QApplication::processEvents();

    const QImage shot = frame.grab().toImage();
    const QString file = QStringLiteral(KV_TEST_OUTPUT_DIR "/main-frame.png");
    ASSERT_TRUE(shot.save(file));

    // The tool bar shows its pictures: the first button is not a blank square.
    QWidget* firstButton = frame.MainToolBar().widgetForAction(frame.MainToolBar().actions().front());
    ASSERT_NE(firstButton, nullptr);
    const QImage button = firstButton->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            colours.insert(button.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
    // The drawing area is the white paper of the view.
    const QPoint inside = view->mapTo(&frame, QPoint(15, 15));
    EXPECT_EQ(shot.pixel(inside), qRgb(255, 255, 255));
}
