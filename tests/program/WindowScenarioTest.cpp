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

std::string Answer(const fs::path& file)
{
    std::string text = ProgramRunner::ReadFile(file);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text.empty() ? "(nothing: the scenario did not get there)" : text;
}

// The bounding box of the pixels of that colour.
QRect BoxOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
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

// A drawing named on the command line is asked for again through the recent
// files and through File Open by another path (a link to it): one window
// shows it, at least half the work area in size, and closing that window
// leaves no drawing open.
TEST_F(UserScenarioTest, ADrawingOpenedThreeWaysHasOneWindowOfAWorkingSize)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    {
        CPlotDoc writer;
        ASSERT_TRUE(writer.OnNewDocument());
        ASSERT_TRUE(writer.OnSaveDocument(drawing.string()));
    }
    const fs::path link = m_home.file("link.ZCG");
    fs::create_symlink(drawing, link);
    const fs::path opened = m_home.file("opened.txt");
    const fs::path closed = m_home.file("closed.txt");
    // The main window's title names the active drawing.
    const std::string drawingShown = "xdotool search --name 'plan\\.ZCG' >/dev/null";
    const std::string openAgain =
        Key("alt+f") + Key("1") + Key("ctrl+o") + WaitForWindow("開く") + "xdotool type --delay 40 '" +
        link.string() + "'; sleep 0.5; xdotool key Return; " +
        WaitFor("! xdotool search --onlyvisible --name '^開く$' >/dev/null") + "sleep 1; ";
    RunScenario(Start(drawing.string()) + WaitFor(drawingShown) + Note(drawingShown, opened) + openAgain +
                MainWindowShot("window-1-opened-three-ways") + Key("alt+f") + Key("c") +
                WaitFor("! " + drawingShown) + Note("! " + drawingShown, closed) +
                MainWindowShot("window-2-closed") + Stop());

    EXPECT_EQ(Answer(opened), "yes") << "the drawing's window came up";
    EXPECT_EQ(Answer(closed), "yes") << "File → Close of the one window left no second copy open";
    const QImage shown((Shots() / "window-1-opened-three-ways.png").string().c_str());
    const QImage empty((Shots() / "window-2-closed.png").string().c_str());
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(empty.isNull());
    // The empty work area is the largest surface of one colour once the drawing is closed.
    const QRect area = BoxOf(empty, CommonestColour(empty));
    ASSERT_FALSE(area.isEmpty());
    // The drawing window: its sheet, the colour that covers most of the area now.
    const QImage inArea = shown.copy(area);
    const QRect window = BoxOf(inArea, CommonestColour(inArea));
    EXPECT_NE(CommonestColour(inArea), CommonestColour(empty)) << "a drawing covers the area";
    EXPECT_GE(static_cast<double>(window.width()) * window.height(),
              0.5 * static_cast<double>(area.width()) * area.height())
        << "drawing " << window.width() << "x" << window.height() << " in the work area " << area.width()
        << "x" << area.height();
}
