// A background picture file (KV_PICTURE_NAME: a ".bmp", ".jpg" or ".tif" name)
// loaded as opening a drawing that names it loads it, placed on the plan and
// drawn through the Qt device into a small image.
#include "CSketchBitmap.h"
#include "CViewTransform.h"
#include "FuzzEnvironment.h"
#include "FuzzGui.h"

#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGui::EnsureApplication();
    static QImage image = FuzzGui::SmallImage();
    const std::string path = FuzzEnvironment::Get().WriteInput(KV_PICTURE_NAME, data, size).string();
    CSketchBitmap picture;
    const bool loaded = endsWith(path, ".tif") ? picture.LoadTif(path) : picture.LoadImage(path);
    if (!loaded)
        return 0;
    picture.SetCorners(CVector2F(0.0, 0.0), CVector2F(9100.0, 7280.0));
    CViewTransform view;
    view.SetExtent(CVector2F(image.width(), image.height()));
    view.ZoomWindow(CVector2F(0.0, 0.0), CVector2F(9100.0, 7280.0), 1);
    FuzzGui::DrawOnto(image, [&](CDC& dc) { picture.Draw(dc, view); });
    return 0;
}
