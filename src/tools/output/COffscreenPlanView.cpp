/*
 * Prepares, once in the constructor, the transform that exports draw through when no window
 * exists, and obtains canvases from the installed factory.
 */
#include "COffscreenPlanView.h"

#include "CHouse.h"
#include "CPlan.h"
#include "CSketchBitmap.h"
#include "ImageCanvasFactory.h"

#include <cstdint>

namespace {
constexpr const char* kFirstShownStory = "1階";
}

COffscreenPlanView::COffscreenPlanView(CPlan& plan) : m_plan(plan)
{
    const CStoryData* story = plan.GetHouse().FindStory(kFirstShownStory);
    // A plan without this story leaves the pointer null and the story text empty.
    m_transform.Story = story;
    m_transform.SetStoryText(story ? kFirstShownStory : "");
    m_transform.PictureInFront = static_cast<std::uint8_t>(plan.m_bGridOnTop);
    m_transform.PictureShown = plan.GetSketchBitmap().IsVisible() ? 1 : 0;
}

std::unique_ptr<IImageCanvas> COffscreenPlanView::CreateImageCanvas(int width, int height)
{
    return CreateOffscreenImageCanvas(width, height);
}
