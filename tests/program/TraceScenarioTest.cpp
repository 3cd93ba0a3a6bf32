#include "UserScenario.h"

#include <QRect>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

// A scanned plan laid under the drawing and straightened by the three-point
// calibration, as a user does it: the scan is a plan of known walls, turned by
// a few degrees and scaled; the user places it, picks three of its corners and
// the grid points where they belong, and the walls then lie on the grid.

namespace {

// The drawing area of the first window on the 1280 x 900 screen.
const QRect kViewArea(200, 92, 630, 498);
const QRgb kGridGrey = qRgb(192, 192, 192);

struct Line {
    // across = slope * along + offset
    double slope = 0.0;
    double offset = 0.0;
};

struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where the middle lines of the scanned plan's outer walls meet on the screen.
struct Frame {
    ScreenPoint topLeft, topRight, bottomLeft;
    double leftSlope = 0.0, topSlope = 0.0;
};

bool isDark(const QImage& shot, int x, int y)
{
    return QRect(0, 0, shot.width(), shot.height()).contains(x, y) && qGray(shot.pixel(x, y)) < 128;
}

// Ink, also where the grid is drawn over it.
bool isInk(const QImage& shot, int x, int y)
{
    if (isDark(shot, x, y))
        return true;
    if (shot.pixel(x, y) != kGridGrey)
        return false;
    return (isDark(shot, x, y - 1) && isDark(shot, x, y + 1)) ||
           (isDark(shot, x - 1, y) && isDark(shot, x + 1, y));
}

// Least squares through the samples, twice dropping those far off the line.
Line fitLine(std::vector<std::pair<double, double>> samples)
{
    Line line;
    for (double limit : {1e9, 2.0, 1.0}) {
        std::vector<std::pair<double, double>> kept;
        for (const auto& [along, across] : samples)
            if (std::fabs(across - (line.slope * along + line.offset)) <= limit)
                kept.push_back({along, across});
        if (kept.size() < 10)
            return line;
        double n = static_cast<double>(kept.size()), sa = 0, sc = 0, saa = 0, sac = 0;
        for (const auto& [along, across] : kept) {
            sa += along;
            sc += across;
            saa += along * along;
            sac += along * across;
        }
        line.slope = (n * sac - sa * sc) / (n * saa - sa * sa);
        line.offset = (sc - line.slope * sa) / n;
        samples = kept;
    }
    return line;
}

// Where x = vertical.slope * y + vertical.offset meets y = horizontal.slope * x + horizontal.offset.
ScreenPoint meet(const Line& vertical, const Line& horizontal)
{
    const double x =
        (vertical.slope * horizontal.offset + vertical.offset) / (1.0 - vertical.slope * horizontal.slope);
    return {x, horizontal.slope * x + horizontal.offset};
}

// The middle lines of the four outer walls in the area, each fitted through
// its middle three fifths, and the corners where they meet.
// Wider than any wall of the scan on screen, also where a picture shown smaller
// widens a thin line to every pixel it touches.
constexpr int kLongestWallRun = 12;

std::optional<Frame> findFrame(const QImage& shot, const QRect& area)
{
    int left = area.right(), right = area.left(), top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDark(shot, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 50 || bottom - top < 50)
        return std::nullopt;
    std::vector<std::pair<double, double>> leftEdge, rightEdge, topEdge, bottomEdge;
    // The middle of the first run of ink met going from `from` towards `to`,
    // along a row (vertical walls) or a column (horizontal walls).
    auto wallMiddle = [](int from, int to, auto&& inkAt, std::vector<std::pair<double, double>>& samples,
                         int along) {
        const int step = from <= to ? 1 : -1;
        for (int i = from; i != to; i += step) {
            if (!inkAt(i))
                continue;
            int last = i;
            while (last != to && inkAt(last + step))
                last += step;
            // A run far longer than a wall is thick follows a wall across
            // this one (the partition under the top wall): no sample of it.
            if (std::abs(last - i) <= kLongestWallRun)
                samples.push_back({along, (i + last) / 2.0});
            return;
        }
    };
    const int rowMargin = (bottom - top) / 5, columnMargin = (right - left) / 5;
    for (int y = top + rowMargin; y <= bottom - rowMargin; ++y) {
        auto inkInRow = [&](int x) { return isInk(shot, x, y); };
        wallMiddle(left, right, inkInRow, leftEdge, y);
        wallMiddle(right, left, inkInRow, rightEdge, y);
    }
    for (int x = left + columnMargin; x <= right - columnMargin; ++x) {
        auto inkInColumn = [&](int y) { return isInk(shot, x, y); };
        wallMiddle(top, bottom, inkInColumn, topEdge, x);
        wallMiddle(bottom, top, inkInColumn, bottomEdge, x);
    }
    const Line leftLine = fitLine(leftEdge), rightLine = fitLine(rightEdge);
    const Line topLine = fitLine(topEdge), bottomLine = fitLine(bottomEdge);
    return Frame{meet(leftLine, topLine), meet(rightLine, topLine), meet(leftLine, bottomLine),
                 leftLine.slope, topLine.slope};
}

// The screen columns or rows of the grid lines: grey over a third of the view at least.
std::vector<int> gridLines(const QImage& shot, bool columns)
{
    std::vector<int> lines;
    const int count = columns ? kViewArea.width() : kViewArea.height();
    const int length = columns ? kViewArea.height() : kViewArea.width();
    for (int i = 0; i < count; ++i) {
        int grey = 0;
        for (int j = 0; j < length; ++j) {
            const int x = kViewArea.left() + (columns ? i : j), y = kViewArea.top() + (columns ? j : i);
            grey += shot.pixel(x, y) == kGridGrey ? 1 : 0;
        }
        if (grey * 3 > length)
            lines.push_back((columns ? kViewArea.left() : kViewArea.top()) + i);
    }
    return lines;
}

// The grid lines of one direction: their pixels, and where each really lies
// between pixels, from a regular step fitted through them all.
struct Lattice {
    std::vector<int> pixels;
    Line fit; // position = slope * index + offset

    explicit Lattice(std::vector<int> lines) : pixels(std::move(lines))
    {
        if (pixels.size() < 10)
            return;
        // Each line counts the steps from the one before, so that a line hidden
        // here and there does not shift the count.
        std::vector<int> gaps;
        for (size_t i = 1; i < pixels.size(); ++i)
            gaps.push_back(pixels[i] - pixels[i - 1]);
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        const double step = gaps[gaps.size() / 2];
        std::vector<std::pair<double, double>> samples = {{0.0, double(pixels.front())}};
        for (size_t i = 1; i < pixels.size(); ++i)
            samples.push_back(
                {samples.back().first + std::round((pixels[i] - pixels[i - 1]) / step), double(pixels[i])});
        fit = fitLine(samples);
    }
    // A line is drawn on the pixel its position truncates to: it lies half a
    // pixel further on, on average.
    double At(int index) const { return fit.slope * index + fit.offset + 0.5; }
    int Nearest(double position) const
    {
        return static_cast<int>(std::lround((position - 0.5 - fit.offset) / fit.slope));
    }
};

// The affine map that takes three picked points onto their targets.
struct PickedMap {
    ScreenPoint from[3];
    ScreenPoint to[3];

    ScreenPoint operator()(const ScreenPoint& p) const
    {
        const double ux = from[1].x - from[0].x, uy = from[1].y - from[0].y;
        const double vx = from[2].x - from[0].x, vy = from[2].y - from[0].y;
        const double dx = p.x - from[0].x, dy = p.y - from[0].y;
        const double det = ux * vy - uy * vx;
        const double a = (dx * vy - dy * vx) / det, b = (ux * dy - uy * dx) / det;
        return {to[0].x + a * (to[1].x - to[0].x) + b * (to[2].x - to[0].x),
                to[0].y + a * (to[1].y - to[0].y) + b * (to[2].y - to[0].y)};
    }
};

ScreenPoint rounded(const ScreenPoint& p)
{
    return {std::round(p.x), std::round(p.y)};
}

ScreenPoint bottomRightOf(const Frame& frame)
{
    return {frame.topRight.x + (frame.bottomLeft.x - frame.topLeft.x),
            frame.topRight.y + (frame.bottomLeft.y - frame.topLeft.y)};
}

std::string clickAt(double x, double y)
{
    return UserScenarioTest::ClickAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// A scan of a plan of two rooms, walls 16 pixels thick, turned by the angle
// (degrees) and scaled by 0.9 about its middle.
bool MakeScan(const fs::path& path, double degrees)
{
    const std::string command =
        "convert -size 1000x700 xc:white -fill black -draw 'rectangle 100,100 900,115' "
        "-draw 'rectangle 100,585 900,600' -draw 'rectangle 100,100 115,600' "
        "-draw 'rectangle 885,100 900,600' -draw 'rectangle 492,100 507,600' "
        "-virtual-pixel white -distort SRT '500,350 0.9 " +
        std::to_string(degrees) + " 500,350' -type TrueColor BMP3:'" + path.string() + "'";
    return std::system(command.c_str()) == 0;
}

// Loads the scan through the picture menu and places it with two clicks,
// 300 pixels wide.
std::string LoadAndPlace(const fs::path& scan)
{
    using Steps = UserScenarioTest;
    return Steps::Key("alt+b") + Steps::Key("b") + Steps::TypeIntoFileDialog("開く", scan) +
           Steps::ClickAt(330, 150) + Steps::MoveTo(610, 340) + Steps::ClickAt(630, 360);
}

// Waits for the file until the deadline, or until the user's scenario has ended without it.
bool waitForFile(const fs::path& path, const std::atomic<bool>& scenarioEnded,
                 std::chrono::steady_clock::time_point deadline)
{
    while (!fs::exists(path)) {
        if (scenarioEnded || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void writeScript(const fs::path& path, const std::string& script)
{
    const fs::path part = path.string() + ".part";
    std::ofstream(part) << script << "\n";
    fs::rename(part, path);
}

} // namespace

TEST_F(UserScenarioTest, AScannedPlanCalibratedByThreePointsLiesOnTheGrid)
{
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    // The scan: a plan of two rooms turned by 4 degrees and scaled by 0.9.
    const fs::path scan = m_home.file("scan.bmp");
    ASSERT_TRUE(MakeScan(scan, 4.0));

    // The program waits, after the picture is placed, for the clicks this test
    // works out from the screen.
    const fs::path placed = m_home.file("placed.ready");
    const fs::path clicks = m_home.file("calibration.sh");
    std::atomic<bool> scenarioEnded = false;
    std::thread user([&] {
        RunScenario(Start() + Shot("trace-0-empty") + LoadAndPlace(scan) + Shot("trace-1-placed") + "touch " +
                    Shell::Quote(placed.string()) + "; " +
                    WaitFor("[ -f " + Shell::Quote(clicks.string()) + " ]", "the clicks the test works out") +
                    ". " + Shell::Quote(clicks.string()) + "; " + Stop());
        scenarioEnded = true;
    });
    std::string script = "true";
    std::optional<Frame> before;
    PickedMap picked;
    if (waitForFile(placed, scenarioEnded, m_scenarioDeadline)) {
        const QImage empty((Shots() / "trace-0-empty.png").string().c_str());
        const QImage shown((Shots() / "trace-1-placed.png").string().c_str());
        const Lattice columns(gridLines(empty, true)), rows(gridLines(empty, false));
        before = findFrame(shown, kViewArea);
        if (before && columns.pixels.size() >= 10 && rows.pixels.size() >= 10) {
            // The origin at the bottom-left corner, the horizontal reference at
            // the bottom-right, the vertical one at the top-left: each is
            // clicked on its pixel, and its grid point is the one nearest it,
            // square to the origin's.
            const ScreenPoint corners[3] = {before->bottomLeft, bottomRightOf(*before), before->topLeft};
            const int column0 = columns.Nearest(corners[0].x), row0 = rows.Nearest(corners[0].y);
            const int gridColumns[3] = {column0, columns.Nearest(corners[1].x), column0};
            const int gridRows[3] = {row0, row0, rows.Nearest(corners[2].y)};
            script = Key("alt+b") + Key("s");
            for (int i = 0; i < 3; ++i) {
                picked.from[i] = rounded(corners[i]);
                picked.to[i] = {columns.At(gridColumns[i]), rows.At(gridRows[i])};
                const ScreenPoint gridPixel = rounded(picked.to[i]);
                if (i == 2)
                    script += MoveTo(int(gridPixel.x) + 15, int(gridPixel.y) + 15) + Shot("trace-2-picking");
                script += clickAt(picked.from[i].x, picked.from[i].y) + clickAt(gridPixel.x, gridPixel.y);
            }
            script += WaitFor("! xdotool search --onlyvisible --name 進捗状況 >/dev/null",
                              "the calibration's progress window to go") +
                      MoveTo(1000, 800) + Shot("trace-3-calibrated");
        }
    }
    writeScript(clicks, script);
    user.join();

    ASSERT_TRUE(before.has_value()) << "the placed scan is on the screen";
    // The scan lies turned by its 4 degrees (the screen's y points down).
    EXPECT_NEAR(before->topSlope, std::tan(4.0 * std::numbers::pi / 180.0), 0.01);
    const QImage calibrated((Shots() / "trace-3-calibrated.png").string().c_str());
    const std::optional<Frame> after = findFrame(calibrated, kViewArea);
    ASSERT_TRUE(after.has_value()) << "the calibrated scan is on the screen";
    // Square to the grid, and the corners where the clicked points, moved onto
    // their grid points, take them: within a screen pixel.
    EXPECT_NEAR(after->topSlope, 0.0, 0.005);
    EXPECT_NEAR(after->leftSlope, 0.0, 0.005);
    const std::pair<ScreenPoint, ScreenPoint> landed[] = {
        {after->bottomLeft, picked(before->bottomLeft)},
        {bottomRightOf(*after), picked(bottomRightOf(*before))},
        {after->topLeft, picked(before->topLeft)}};
    for (const auto& [corner, expected] : landed) {
        EXPECT_NEAR(corner.x, expected.x, 1.0);
        EXPECT_NEAR(corner.y, expected.y, 1.0);
    }
}

TEST_F(UserScenarioTest, AScanIsNudgedWithTheArrowKeysStretchedWithCtrlMovedAndHidden)
{
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    const fs::path scan = m_home.file("square-scan.bmp");
    ASSERT_TRUE(MakeScan(scan, 0.0));
    // Nudging (下絵 > 微調整): two steps right, then Ctrl+Right narrows, also
    // when the program gets to the key after Ctrl is let go; a click ends it.
    // Moving (下絵 > 移動) by four snap steps down. Showing (下絵 > 下絵の表示)
    // hides it.
    RunScenario(Start() + Shot("nudge-0-empty") + LoadAndPlace(scan) + Shot("nudge-1-placed") + Key("alt+b") +
                Key("c") + Key("Right") + Key("Right") + Shot("nudge-2-right") + KeyWhileBusy("ctrl+Right") +
                Shot("nudge-3-narrowed") + ClickAt(750, 500) + Key("alt+b") + Key("m") + ClickAt(330, 150) +
                DragClickAt(330, 201) + Shot("nudge-4-moved") + Key("alt+b") + Key("w") +
                Shot("nudge-5-hidden") + Stop());

    const Lattice columns(gridLines(QImage((Shots() / "nudge-0-empty.png").string().c_str()), true));
    ASSERT_GE(columns.pixels.size(), 10u);
    const double step = columns.fit.slope; // one snap pitch, 455 mm
    auto frameOf = [](const std::string& name) {
        return findFrame(QImage((Shots() / (name + ".png")).string().c_str()), kViewArea);
    };
    const std::optional<Frame> placed = frameOf("nudge-1-placed"), right = frameOf("nudge-2-right"),
                               narrowed = frameOf("nudge-3-narrowed"), moved = frameOf("nudge-4-moved");
    ASSERT_TRUE(placed && right && narrowed && moved);
    EXPECT_NEAR(right->topLeft.x - placed->topLeft.x, 2 * step, 1.0) << "two snap pitches right";
    EXPECT_NEAR(right->topLeft.y, placed->topLeft.y, 1.0);
    // The picture's two sides move together by a pitch each: it and its walls narrow.
    const double width = right->topRight.x - right->topLeft.x;
    EXPECT_NEAR(narrowed->topRight.x - narrowed->topLeft.x, width * (300.0 - 2 * step) / 300.0, 1.5);
    EXPECT_NEAR(narrowed->topLeft.y, right->topLeft.y, 1.0);
    EXPECT_NEAR(moved->topLeft.y - narrowed->topLeft.y, 4 * step, 1.0) << "moved four snap pitches down";
    EXPECT_NEAR(moved->topLeft.x, narrowed->topLeft.x, 1.0);
    EXPECT_FALSE(frameOf("nudge-5-hidden").has_value()) << "the hidden scan is gone from the screen";
}
