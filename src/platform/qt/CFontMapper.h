#pragma once

#include "LOGFONT.h"

#include <QFont>
#include <QString>
#include <QStringList>

// A device font made from a font record: the face, its pixel size and the
// horizontal stretch that gives the record's character width.
struct CDeviceFont {
    QFont font;
    // Horizontal scale to apply when drawing so characters take the asked width.
    double stretch = 1.0;
    // A "@" face: double-byte characters stand upright in text running along the baseline turned by 90
    // degrees.
    bool vertical = false;
};

// Turns the program's font records into Qt fonts. The Windows face names the
// drawings store are mapped, in one table, to the Japanese fonts installed
// with the program, so texts never fall back to a Latin font with other metrics.
class CFontMapper {
public:
    // The installed family that draws a stored face name ("@" stripped).
    static QString FamilyFor(const std::string& faceName);
    // The Windows face names of the table, in its order.
    static QStringList MappedFaces();
    // Registers the table with Qt's font substitutions; safe to call repeatedly.
    static void InstallSubstitutions();
    // The device font for a record; sizes are device pixels.
    static CDeviceFont ToDeviceFont(const LOGFONT& font);
};
