#pragma once

#include <string>

class CEnvData;

// The ten values that shape an exported plan image, as the settings holder
// keeps them in its "ImgSet" section. The export takes a copy, so the image
// settings page can change them for one export without touching the holder.
struct ImageSettings {
    int antialias = 0;  // 1: drawn on a larger canvas and reduced when written
    int dpi = 0;        // resolution written into the file
    int pixels = 0;     // the longer side of the image
    std::string format; // "JPG" or "BMP"
    std::string folder; // the export folder
    int square = 0;     // 1: the area is grown to a square about its centre
    int monochrome = 0;
    int gridLines = 0; // 1: the grid is drawn into the image
    int compass = 0;   // the compass display switch used for the image
    int jpegQuality = 95;

    static ImageSettings FromEnv(const CEnvData& env);
    // The ten values into the holder's image group.
    void StoreInto(CEnvData& env) const;
};
