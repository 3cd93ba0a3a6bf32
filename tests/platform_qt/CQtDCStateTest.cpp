/*
 * Runs one list of drawing steps through CQtDC in three settings and checks that drawing state
 * does not leak from step to step, into a painter lent to the device, or into a painter that has
 * already ended. The steps of mixedSteps() switch raster operation, background mode, pen, brush,
 * font and alignment, so what one leaves behind would show in the next. The first test compares
 * images, the second reads the painter's properties once the device is gone, and the third gathers
 * Qt's own messages in g_messages.
 */
#include "CQtDC.h"
#include "DeviceTestImages.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <QtGlobal>

#include <functional>
#include <vector>

namespace {

using Step = std::function<void(CDC&)>;

// Shared with keepMessage(), because Qt takes a plain function as its message handler and that
// cannot capture a test's local list. It must be cleared before the handler is installed.
QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

// Each step selects everything it draws with, as the cells do, so drawing it
// on a fresh device must give the same pixels as drawing it after the others.
std::vector<Step> mixedSteps()
{
    return {
        [](CDC& dc) {
            dc.SetROP2(R2_COPYPEN);
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(RGB(0, 0, 255));
            dc.SelectPen(MakePen(PS_DASH, 1, RGB(255, 0, 0)));
            dc.SelectBrush(MakeHatchBrush(HS_CROSS, RGB(0, 128, 0)));
            dc.Rectangle(CRect{5, 5, 60, 50});
        },
        // Letters after an opaque figure: only the text's own mode may fill behind them.
        [](CDC& dc) {
            dc.SetBkMode(TRANSPARENT);
            dc.SelectFont(gothic(16));
            dc.SetTextColor(RGB(0, 0, 0));
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            dc.TextOut(10, 10, "洋室 A");
        },
        [](CDC& dc) {
            dc.SetROP2(R2_XORPEN);
            dc.SetBkMode(TRANSPARENT);
            dc.SelectPen(MakePen(PS_SOLID, 3, RGB(255, 255, 0)));
            dc.SelectBrush(MakeSolidBrush(RGB(0, 255, 255)));
            const CPoint triangle[] = {{20, 20}, {120, 30}, {70, 100}};
            dc.Polygon(triangle);
        },
        [](CDC& dc) {
            // R2_BLACK paints black whatever the selected colours are. The next step has to choose
            // R2_COPYPEN again, or its text would be drawn with this operation still in force.
            dc.SetROP2(R2_BLACK);
            dc.SetBkMode(TRANSPARENT);
            dc.SelectPen(MakePen(PS_SOLID, 1, RGB(255, 0, 0)));
            dc.SelectBrush(MakeSolidBrush(RGB(255, 0, 0)));
            dc.Ellipse(CRect{90, 10, 150, 60});
        },
        [](CDC& dc) {
            dc.SetROP2(R2_COPYPEN);
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(RGB(255, 200, 0));
            dc.SelectFont(gothic(12, 900));
            dc.SetTextAlign(TA_CENTER | TA_BASELINE);
            dc.TextOut(80, 110, "台所");
        },
        // More fonts than the device keeps at hand, then the first again.
        [](CDC& dc) {
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(90, 0, 0));
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            // Heights 8 to 20 make 13 different fonts. The words step right by 6 and down by 1
            // each time, from (2, 70) to (74, 82), so they overlap but do not coincide.
            for (int height = 8; height <= 20; ++height) {
                dc.SelectFont(gothic(height));
                dc.TextOut(2 + 6 * (height - 8), 62 + height, "No.");
            }
            dc.SelectFont(gothic(8));
            dc.TextOut(120, 40, "収納");
        },
        [](CDC& dc) {
            dc.SetROP2(R2_COPYPEN);
            dc.SetBkMode(TRANSPARENT);
            dc.SelectPen(MakePen(PS_SOLID, 1, RGB(0, 0, 128)));
            // The two points only give directions from the centre (60, 89): right and straight up.
            // By the Windows rule of going counter-clockwise this is the upper right quarter.
            dc.Arc(CRect{30, 60, 90, 118}, CPoint{90, 89}, CPoint{60, 60});
            dc.FillRect(CRect{130, 70, 150, 90}, MakeHatchBrush(HS_BDIAGONAL, RGB(128, 0, 128)));
            dc.FillSolidRect(CRect{132, 95, 150, 115}, RGB(10, 20, 30));
            dc.MoveTo(0, 119);
            dc.LineTo(159, 60);
        },
    };
}

} // namespace

TEST(CQtDCState, PrimitivesDrawAlikeOnAFreshAndAOneLongDevice)
{
    QImage fresh = whiteImage(160, 120);
    for (const Step& step : mixedSteps()) {
        // A new device for each step starts from default state, while the image keeps what the
        // earlier steps drew.
        CQtDC dc(&fresh);
        step(dc);
    }
    QImage reused = whiteImage(160, 120);
    {
        CQtDC dc(&reused);
        for (const Step& step : mixedSteps())
            step(dc);
    }
    EXPECT_TRUE(fresh == reused);
}

TEST(CQtDCState, BorrowedPainterGetsItsStateBack)
{
    QImage image = whiteImage(160, 120);
    QPainter painter(&image);
    // These values differ from a new painter's defaults, so a device that merely reset the painter
    // would fail the checks below.
    painter.translate(3, 4);
    painter.setPen(QPen(Qt::green, 2));
    painter.setBrush(Qt::red);
    painter.setBackgroundMode(Qt::OpaqueMode);
    QFont font = painter.font();
    {
        CQtDC dc(&painter);
        for (const Step& step : mixedSteps())
            step(dc);
    }
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(3, 4));
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 2));
    EXPECT_EQ(painter.brush(), QBrush(Qt::red));
    EXPECT_EQ(painter.backgroundMode(), Qt::OpaqueMode);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    EXPECT_EQ(painter.font(), font);
}

// A printer's caller ends the painter while the device still stands.
TEST(CQtDCState, PainterEndedBeforeTheDeviceLeavesNothingBehind)
{
    QImage image = whiteImage(160, 120);
    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    {
        QPainter painter(&image);
        // Declared after the painter, the device is destroyed first, but by then end() has already
        // been called. Its destructor therefore runs on an inactive painter, where further calls
        // would make Qt print warnings.
        CQtDC dc(&painter);
        for (const Step& step : mixedSteps())
            step(dc);
        EXPECT_TRUE(painter.end());
    }
    // The handler serves the whole process, so the previous one goes back before the check. The
    // block above has to close first, or messages from the device's destructor would be missed.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}
