/*
 * Keeps one process-wide canvas factory and calls it on request.
 */
#include "ImageCanvasFactory.h"

namespace {
ImageCanvasFactory& installedFactory()
{
    // Constructed on first use, so installing is possible even during static initialisation.
    static ImageCanvasFactory factory;
    return factory;
}
} // namespace

void SetImageCanvasFactory(ImageCanvasFactory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<IImageCanvas> CreateOffscreenImageCanvas(int width, int height)
{
    const ImageCanvasFactory& factory = installedFactory();
    return factory ? factory(width, height) : nullptr;
}
