/*
 * Sets up and takes down the surroundings of the picture tools and offers the steps their tests
 * share. The constructor routes dialogs, message boxes and the modified flag to recording objects
 * of the bench; the helpers then act through tool events, as a user would. Snapping is switched
 * off so that clicks keep their exact coordinates.
 */
#include "SketchBench.h"

#include "ImageTestSupport.h"
#include "SketchToolRegistry.h"
#include "ToolPopupMenu.h"

#include <gtest/gtest.h>

SketchBench::SketchBench()
{
    RegisterSketchTools();
    SetToolDialogs(&dialogs);
    CMessageService::Install(&messages);
    plan.SetDocument(&drawing);
    view.transform.SnapSwitch = 0;
}

SketchBench::~SketchBench()
{
    // The tools go first, while everything they may use is still in place. The plan belongs to the
    // base class and outlives the members of this one, so its pointer to the drawing has to be
    // cleared here.
    manager.ClearProcs();
    plan.SetDocument(nullptr);
    CMessageService::Install(nullptr);
    SetToolDialogs(nullptr);
}

std::string SketchBench::MakePictureFile(const std::string& name, int width, int height)
{
    const CImageBitmap picture = MakePicture(width, height, [&](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        return frame ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    });
    const std::string path = temp.file(name);
    picture.SaveBmp(path, 2835);
    return path;
}

void SketchBench::LoadAndPlace(const std::string& path, CVector2F first, CVector2F second)
{
    dialogs.chosenPath = path;
    Start(PictureCommand::Load);
    Click(first.x, first.y);
    Send(ToolEvent::MouseMove, second.x, second.y);
    Click(second.x, second.y);
}

std::pair<CVector2F, CVector2F> SketchBench::Corners()
{
    std::pair<CVector2F, CVector2F> corners;
    Picture().GetCorners(corners.first, corners.second);
    return corners;
}

std::vector<std::string> SketchBench::Messages()
{
    std::vector<std::string> texts;
    for (const auto& box : messages.Boxes())
        texts.push_back(box.text);
    return texts;
}

void ExpectNear(const CVector2F& actual, const CVector2F& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void SketchBench::StepBackWithBackspace()
{
    const size_t sent = view.commands.size();
    Key(Keys::Backspace);
    // Stops the helper before back() can read an empty list or an older command.
    ASSERT_EQ(view.commands.size(), sent + 1);
    EXPECT_EQ(view.commands.back(), ToolMenuItems::kStepBack);
    Send(WM_PLOT_STEPBACK, 0.0, 0.0);
}
