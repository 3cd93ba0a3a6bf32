/*
 * Docks the parts palette in a real main window, presses a part and checks a saved picture of the
 * window for a variety of colours and for the pressed button's red frame.
 */
#include "CBitmapButtonEx.h"
#include "CPaletteBarPanel.h"
#include "FakePaletteOwner.h"
#include "TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

int DistinctColours(const QImage& image)
{
    // Sampling each second pixel both ways makes this a lower bound of the real number of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

TEST(PaletteScreenshot, DockedInAMainWindowThePaletteShowsItsParts)
{
    FakePaletteView view;
    FakePaletteOwner owner;
    owner.view = &view;
    QMainWindow window;
    auto* bar = new CPartsPaletteBar(owner, &window);
    owner.bar = bar;
    bar->InitButtons();
    window.setCentralWidget(new QLabel(QStringLiteral("図面"), &window));
    window.addDockWidget(Qt::LeftDockWidgetArea, bar);
    window.resize(640, 600);
    window.show();
    bar->Panel().partButtons[3]->click();
    // Runs the pending layout and paint events, so that the button has its final place before the
    // grab and the mapping below.
    QApplication::processEvents();

    TempDir folder;
    const QString file = QString::fromStdString(folder.file("palette.png").string());
    ASSERT_TRUE(window.grab().save(file));
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot), 40);

    // The pressed part shows its red frame where the bar placed the button.
    const QWidget& button = *bar->Panel().partButtons[3];
    const QPoint corner = button.mapTo(&window, QPoint(1, 1));
    EXPECT_EQ(shot.pixel(corner), qRgb(255, 0, 0));
}
