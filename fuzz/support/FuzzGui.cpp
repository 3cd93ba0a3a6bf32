#include "FuzzGui.h"

#include "CFontMapper.h"
#include "FuzzEnvironment.h"

#include <QGuiApplication>

namespace {
// 160 × 120: big enough that plans and pictures cover many pixels, small
// enough that painting stays a small part of each run.
constexpr int kImageWidth = 160;
constexpr int kImageHeight = 120;
} // namespace

void FuzzGui::EnsureApplication()
{
    static int argc = 1;
    static char name[] = "kvfuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    FuzzEnvironment::Get();
    // Lives for the whole process, as the program's does.
    new QGuiApplication(argc, argv);
    CFontMapper::InstallSubstitutions();
}

QImage FuzzGui::SmallImage()
{
    return QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
}
