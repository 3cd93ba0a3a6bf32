/*
 * Checks a mapping between model coordinates, whose y grows upwards, and device pixels, whose y
 * grows downwards from the origin. Tests mostly start from one plan view, call a zoom, fit or
 * resize, and then map known points to see where they land. Others feed the transform zero,
 * negative, infinite or flat input and require its origin and scale to stay finite. The host is
 * state shared by the whole program, so the test that installs one also removes it before ending.
 */
#include "CViewTransform.h"
#include "CViewHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The plan's story, as far as the transform sees it.
class CStoryData {};

namespace {

// Device x is (x - 0) * 0.1 and device y is (10000 - y) * 0.1, so the 800 by 600 pixel client
// shows 8000 by 6000 model units. The expected numbers in the tests below depend on these values.
CViewTransform planView()
{
    CViewTransform view;
    view.SetOrigin({0.0, 10000.0});
    view.Scale = 0.1;
    view.SetExtent({800.0, 600.0});
    return view;
}

// Covers the origin and the scale, the two values that a division by a zero scale or a zero size
// would spoil; the extent is compared separately where it matters.
bool isFinite(const CViewTransform& view)
{
    return std::isfinite(view.Origin.x) && std::isfinite(view.Origin.y) && std::isfinite(view.Scale);
}

class FakeHost : public CViewHost {
public:
    int GetViewOption() const override { return 0; }
    std::string GetStoryName(const CStoryData&) const override { return "2F"; }
};

} // namespace

TEST(CViewTransform, MapsBetweenModelAndDevice)
{
    CViewTransform view = planView();
    CPoint device;
    // x gives 1000 * 0.1 = 100 and y gives (10000 - 9000) * 0.1 = 100, which shows the y axis
    // being flipped.
    view.WorldToDevice({1000.0, 9000.0}, device);
    EXPECT_EQ(device, (CPoint{100, 100}));
    CVector2F world;
    view.DeviceToWorld({100.0, 100.0}, world);
    EXPECT_DOUBLE_EQ(world.x, 1000.0);
    EXPECT_DOUBLE_EQ(world.y, 9000.0);

    // Truncation toward zero: -0.7 pixels is 0, not -1.
    view.WorldToDevice({-7.0, 10007.0}, device);
    EXPECT_EQ(device, (CPoint{0, 0}));
    // The vector form keeps the fraction that the integer point drops, so later tests use it to
    // check centres without pixel rounding.
    CVector2F exact;
    view.WorldToDeviceVector({-7.0, 10007.0}, exact);
    EXPECT_NEAR(exact.x, -0.7, 1e-12);
    EXPECT_NEAR(exact.y, -0.7, 1e-12);
}

TEST(CViewTransform, FreshTransformMapsNothingBack)
{
    CViewTransform view;
    EXPECT_EQ(view.Scale, 0.0);
    EXPECT_EQ(view.ColourSwitch, 1); // no main window without an installed host
    // A new transform has scale 0, so mapping back would divide by zero. The output is preset to
    // recognisable values to show that the call leaves it untouched.
    CVector2F world(5.0, 6.0);
    view.DeviceToWorld({100.0, 100.0}, world);
    EXPECT_EQ(world, CVector2F(5.0, 6.0));
    EXPECT_EQ(view.GetStoryName(), "");
}

TEST(CViewTransform, ZoomAboutKeepsTheClientCentre)
{
    CRect client{0, 0, 800, 600};
    for (double factor : {2.0, 0.5}) {
        // Each factor needs a fresh view, since the expected scale is worked out from 0.1. With
        // factor 2 the centre pixel 400,300 stands for 4000,7000 before and after, so the origin
        // has to move to 2000,8500.
        CViewTransform view = planView();
        CVector2F before;
        view.DeviceToWorld({400.0, 300.0}, before);
        view.ZoomAbout(factor, client);
        EXPECT_DOUBLE_EQ(view.Scale, 0.1 * factor);
        CVector2F after;
        view.DeviceToWorld({400.0, 300.0}, after);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
}

TEST(CViewTransform, FitRectCentresASquareInAWideClient)
{
    CViewTransform view = planView();
    // The scale is the smaller of 800 / 1000 and 600 / 1000. At 0.6 the square is 600 pixels wide,
    // which leaves (800 - 600) / 2 = 100 pixels on either side.
    view.FitRect({0.0, 0.0}, {1000.0, 1000.0});
    EXPECT_DOUBLE_EQ(view.Scale, 0.6);
    CPoint topLeft, bottomRight;
    view.WorldToDevice({0.0, 1000.0}, topLeft);
    view.WorldToDevice({1000.0, 0.0}, bottomRight);
    EXPECT_EQ(topLeft, (CPoint{100, 0}));
    EXPECT_EQ(bottomRight, (CPoint{700, 600}));
}

TEST(CViewTransform, ZoomWindowFillsAndCentres)
{
    CViewTransform view = planView();
    // The width alone would allow 800 / 10000 = 0.08, but the smaller ratio has to win or the
    // window would overflow the client. A last argument of 0 also moves the origin to centre the
    // window.
    view.ZoomWindow({0.0, 0.0}, {10000.0, 8000.0}, 0);
    EXPECT_DOUBLE_EQ(view.Scale, 0.075); // the height limits: 600 / 8000
    CVector2F middle;
    view.WorldToDeviceVector({5000.0, 4000.0}, middle);
    EXPECT_NEAR(middle.x, 400.0, 1e-9);
    EXPECT_NEAR(middle.y, 300.0, 1e-9);

    // Keeping the origin changes only the scale.
    CViewTransform kept = planView();
    kept.ZoomWindow({0.0, 0.0}, {1000.0, 1000.0}, 1);
    EXPECT_DOUBLE_EQ(kept.Scale, 0.6);
    EXPECT_EQ(kept.Origin, CVector2F(0.0, 10000.0));

    // A window narrower than 0.1 mm changes nothing.
    CViewTransform narrow = planView();
    narrow.ZoomWindow({0.0, 0.0}, {0.05, 1000.0}, 0);
    EXPECT_DOUBLE_EQ(narrow.Scale, 0.1);
    EXPECT_EQ(narrow.Origin, CVector2F(0.0, 10000.0));
}

TEST(CViewTransform, ResizeClientCentresTheDrawing)
{
    CViewTransform view = planView();
    // The new client size comes first and the drawing size second. The drawing's middle,
    // 5000,4000, must land in the middle of the new client, at 500,250.
    view.ResizeClient({1000.0, 500.0}, {10000.0, 8000.0});
    EXPECT_EQ(view.Extent, CVector2F(1000.0, 500.0));
    CVector2F middle;
    view.WorldToDeviceVector({5000.0, 4000.0}, middle);
    EXPECT_NEAR(middle.x, 500.0, 1e-9);
    EXPECT_NEAR(middle.y, 250.0, 1e-9);
}

TEST(CViewTransform, DegenerateZoomsNeverMakeTheOriginNonFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();

    CViewTransform resizedFirst;
    // Resizing while the scale is still 0 must store the extent without dividing by the scale. The
    // zoom that follows relies on that stored extent to reach 600 / 8000 = 0.075.
    resizedFirst.ResizeClient({800.0, 600.0}, {10000.0, 8000.0});
    EXPECT_TRUE(isFinite(resizedFirst));
    EXPECT_EQ(resizedFirst.Extent, CVector2F(800.0, 600.0));
    resizedFirst.ZoomWindow({0.0, 0.0}, {10000.0, 8000.0}, 0);
    EXPECT_DOUBLE_EQ(resizedFirst.Scale, 0.075);

    // Unusable factors are refused as a whole: the scale stays at 0.1. NaN needs its own case
    // because it makes ordinary comparisons false.
    for (double factor : {0.0, -2.0, nan, infinity}) {
        CViewTransform view = planView();
        view.ZoomAbout(factor, {0, 0, 800, 600});
        EXPECT_TRUE(isFinite(view)) << factor;
        EXPECT_DOUBLE_EQ(view.Scale, 0.1) << factor;
    }

    CViewTransform unscaled;
    unscaled.ZoomAbout(2.0, {0, 0, 800, 600});
    EXPECT_TRUE(isFinite(unscaled));

    CViewTransform noClient = planView();
    // With an empty client the fitting ratios are 0, and dividing by such a scale would push the
    // origin to infinity. Only finiteness is required here, not a particular scale.
    noClient.SetExtent({0.0, 0.0});
    noClient.ZoomWindow({0.0, 0.0}, {1000.0, 1000.0}, 0);
    noClient.FitRect({0.0, 0.0}, {1000.0, 1000.0});
    EXPECT_TRUE(isFinite(noClient));

    CViewTransform flat = planView();
    // A rectangle without height and one with a NaN corner are both ignored, so the scale is still
    // 0.1 after the two calls.
    flat.FitRect({0.0, 0.0}, {1000.0, 0.0});
    flat.FitRect({0.0, nan}, {1000.0, 5.0});
    EXPECT_TRUE(isFinite(flat));
    EXPECT_DOUBLE_EQ(flat.Scale, 0.1);
}

TEST(CViewTransform, CopiesLeaveOutTheEmbedAndGridSwitches)
{
    CViewTransform source = planView();
    source.EmbedDrawing = 1;
    source.GridRelation = 2;
    source.PenFactor = 6;
    source.StoryText = "1F";

    // Copy construction starts both switches at 0, whatever the source holds, while the pen
    // factor, story text and origin are carried over.
    CViewTransform copy(source);
    EXPECT_EQ(copy.EmbedDrawing, 0);
    EXPECT_EQ(copy.GridRelation, 0);
    EXPECT_EQ(copy.PenFactor, 6);
    EXPECT_EQ(copy.StoryText, "1F");
    EXPECT_EQ(copy.Origin, source.Origin);

    CViewTransform target;
    // Assignment differs from construction: the target keeps its own switch values, so they are
    // set to 1 first to tell "kept" apart from "reset to 0".
    target.EmbedDrawing = 1;
    target.GridRelation = 1;
    target = source;
    EXPECT_EQ(target.EmbedDrawing, 1);
    EXPECT_EQ(target.GridRelation, 1);
    EXPECT_DOUBLE_EQ(target.Scale, 0.1);
}

TEST(CViewTransform, ReadsTheInstalledHost)
{
    FakeHost host;
    // The host must be in place before the view is constructed, because the view already has its
    // colour switch from the host's option 0 when first read, instead of the 1 it gets without a
    // host.
    CViewHost::Install(&host);
    CViewTransform view;
    EXPECT_EQ(view.ColourSwitch, 0);
    CStoryData story;
    view.Story = &story;
    EXPECT_EQ(view.GetStoryName(), "2F");
    // The host is a local object, so leaving it installed would leave a dangling pointer behind
    // and would also break the test that expects no host.
    CViewHost::Install(nullptr);
}

TEST(CViewTransform, StoryTextKeeps255Cp932Bytes)
{
    CViewTransform view;
    // The 201 single-byte characters leave 54 of the 255 bytes, room for exactly 27 of the 40
    // two-byte characters. The limit is counted in CP932, but the stored text is UTF-8, where each
    // of those characters takes 3 bytes.
    std::string longName = "a" + std::string(200, 'b');
    for (int i = 0; i < 40; ++i)
        longName += "階";
    view.SetStoryText(longName);
    EXPECT_EQ(view.StoryText.size(), 201u + 27u * 3u); // 201 + 27 * 2 = 255 CP932 bytes
}
