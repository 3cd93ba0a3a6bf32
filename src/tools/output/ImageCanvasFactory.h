#pragma once

#include "IImageCanvas.h"

#include <functional>
#include <memory>

// The maker of off-screen canvases for drawings shown in no window (batch
// runs, the linked save without a view). The program installs the one of its
// drawing device; without one no such image can be drawn.
using ImageCanvasFactory = std::function<std::unique_ptr<IImageCanvas>(int width, int height)>;

void SetImageCanvasFactory(ImageCanvasFactory factory);
// A white canvas of the size; null without a factory or when it cannot be made.
std::unique_ptr<IImageCanvas> CreateOffscreenImageCanvas(int width, int height);
