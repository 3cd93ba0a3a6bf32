/*
 * Copies the image export values between CEnvData and a separate record, field by field and
 * without range checks. Changes to the record reach the holder when StoreInto is called.
 */
#include "ImageSettings.h"

#include "CEnvData.h"

ImageSettings ImageSettings::FromEnv(const CEnvData& env)
{
    ImageSettings settings;
    settings.antialias = env.ImageAntialias;
    settings.dpi = env.ImageDpi;
    settings.pixels = env.ImagePixels;
    settings.format = env.ImageExtension;
    settings.folder = env.ImageFolder;
    settings.square = env.ImageDrawRect;
    settings.monochrome = env.ImageMonoColor;
    settings.gridLines = env.ImageGridMode;
    settings.compass = env.ImageCompassMark;
    settings.jpegQuality = env.ImageJpegQuality;
    return settings;
}

// A new field needs a line here and in FromEnv: left out there it keeps the struct's initial
// value, left out here a change to it is lost.
void ImageSettings::StoreInto(CEnvData& env) const
{
    env.ImageAntialias = antialias;
    env.ImageDpi = dpi;
    env.ImagePixels = pixels;
    env.ImageExtension = format;
    env.ImageFolder = folder;
    env.ImageDrawRect = square;
    env.ImageMonoColor = monochrome;
    env.ImageGridMode = gridLines;
    env.ImageCompassMark = compass;
    env.ImageJpegQuality = jpegQuality;
}
