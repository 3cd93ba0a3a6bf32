#pragma once

#include <string>

// The picture of a drawing the desktop shows in its file managers: the story a
// new view of the drawing shows, sized and drawn as for another program
// (CPlotSrvrItem), its longer side the size asked for, written as PNG.
class CThumbnailWriter {
public:
    // Sizes beyond this are no thumbnail; nothing that large is allocated.
    static constexpr int kLargestSize = 4096;

    // False when the drawing cannot be read, the size is out of range or the
    // PNG cannot be written (a file already there is then left as it was).
    static bool Write(const std::string& drawing, const std::string& png, int size);
};
