#pragma once

#include <QImage>

// The pictures of the stair page, drawn by the program itself and numbered
// like the bitmap resources the page names: a straight stair entered from
// left to right (the dashed line below it), with the walking arrow's head at
// the end of the input (649) or at its start (650).
class CStairPictures {
public:
    static constexpr int kArrowAtEnd = 649;
    static constexpr int kArrowAtStart = 650;

    // The picture with that number; a null image when there is none.
    static QImage Draw(int number);
};
