#pragma once

#include <QImage>

// The program's start-up picture, drawn rather than stored.
namespace SplashPicture {
QImage Draw();
}
