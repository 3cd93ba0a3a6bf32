#include "CEnvData.h"
#include "TestSheetSettings.h"
#include "UserScenario.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

// The whole main window, not the usual corner of the screen: the drawing
// window is measured against the work area.
std::string MainWindowShot(const std::string& name)
{
    return "import -window \"$(xdotool search --onlyvisible --name '^Kalvento3' | head -1)\" '" +
           (fs::path(KV_BUILD_DIR) / "screenshots" / (name + ".png")).string() + "'; ";
}

// Writes what the condition says into the file: "yes" or "no".
std::string Note(const std::string& condition, const fs::path& file)
{
    return "if " + condition + "; then echo yes; else echo no; fi > '" + file.string() + "'; ";
}

// Closes the drawings still open, one File → Close each, so that the work
// area shows empty.
std::string CloseEveryDrawing()
{
    return "for i in 1 2 3 4; do xdotool search --name '^Kalvento3 - ' >/dev/null || break; "
           "xdotool key alt+f; sleep 0.5; xdotool key c; sleep 1; done; ";
}

std::string Answer(const fs::path& file)
{
    std::string text = ProgramRunner::ReadFile(file);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text.empty() ? "(nothing: the scenario did not get there)" : text;
}

// The bounding box of the squares of that colour 20 pixels wide: a surface
// of it, not the odd pixel of a button's picture.
QRect BoxOfSurface(const QImage& image, QRgb colour)
{
    constexpr int kSide = 20;
    auto is = [&image, colour](int x, int y) { return image.valid(x, y) && image.pixel(x, y) == colour; };
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(x, y) && is(x + kSide - 1, y) && is(x, y + kSide - 1) && is(x + kSide - 1, y + kSide - 1))
                box |= QRect(x, y, kSide, kSide);
    return box;
}

// The title bar of the active drawing window: the box of its blue.
QRect ActiveTitleBar(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.blue() > 150 && colour.red() < 100)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The colour that most pixels of the image have.
QRgb CommonestColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

} // namespace

// A drawing named on the command line, then a new drawing, whose window
// opens at most of the work area; then the first drawing is asked for again
// through the recent files and through File Open by another path (a link to
// it): its window comes to the front, and closing it leaves no copy of it open.
TEST_F(UserScenarioTest, ADrawingOpenedThreeWaysHasOneWindowAndNewWindowsAWorkingSize)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    {
        UseTestSheetSettings(m_app.GetEnvData());
        CPlotDoc writer;
        ASSERT_TRUE(writer.OnNewDocument());
        ASSERT_TRUE(writer.OnSaveDocument(drawing.string()));
    }
    const fs::path link = m_home.file("link.ZCG");
    fs::create_symlink(drawing, link);
    const fs::path opened = m_home.file("opened.txt");
    const fs::path inFront = m_home.file("in-front.txt");
    const fs::path closed = m_home.file("closed.txt");
    // The main window's title names the active drawing.
    const std::string drawingShown = "xdotool search --name 'Kalvento3 - plan\\.ZCG$' >/dev/null";
    const std::string newShown = "xdotool search --name 'Kalvento3 - 無題' >/dev/null";
    const std::string newDrawing =
        Key("ctrl+n") + WaitFor(newShown) + "sleep 1; " + MainWindowShot("window-1-new-drawing");
    const std::string openAgain =
        Key("alt+f") + Key("1") + Key("ctrl+o") + WaitForWindow("開く") + "xdotool type --delay 40 '" +
        link.string() + "'; sleep 0.5; xdotool key Return; " +
        WaitFor("! xdotool search --onlyvisible --name '^開く$' >/dev/null") + "sleep 1; ";
    RunScenario(Start(drawing.string()) + WaitFor(drawingShown) + Note(drawingShown, opened) + newDrawing +
                openAgain + WaitFor(drawingShown) + Note(drawingShown, inFront) +
                MainWindowShot("window-2-opened-again") + Key("alt+f") + Key("c") +
                WaitFor("! " + drawingShown) +
                Note("! xdotool search --name 'plan\\.ZCG' >/dev/null", closed) + CloseEveryDrawing() +
                MainWindowShot("window-3-closed") + Stop());

    EXPECT_EQ(Answer(opened), "yes") << "the drawing's window came up";
    EXPECT_EQ(Answer(inFront), "yes") << "asked for again, the drawing's window came to the front";
    EXPECT_EQ(Answer(closed), "yes") << "File → Close of its window left no second copy open";
    const QImage shown((Shots() / "window-1-new-drawing.png").string().c_str());
    const QImage empty((Shots() / "window-3-closed.png").string().c_str());
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(empty.isNull());
    // The empty work area is the largest surface of one colour once every drawing is closed.
    const QRect area = BoxOfSurface(empty, CommonestColour(empty));
    ASSERT_FALSE(area.isEmpty());
    // The new drawing's window spans its title bar's width, from the bar down
    // to the bottom of the area, where the cascade sets the front window's edge.
    const QRect bar = ActiveTitleBar(shown.copy(area));
    ASSERT_FALSE(bar.isEmpty()) << "no active drawing window";
    EXPECT_GE(static_cast<double>(bar.width()) * (area.height() - bar.top()),
              0.5 * static_cast<double>(area.width()) * area.height())
        << "the new drawing's window is " << bar.width() << " wide from " << bar.top()
        << " down in the work area of " << area.width() << "x" << area.height();
}
