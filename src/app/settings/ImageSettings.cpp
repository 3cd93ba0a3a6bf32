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
