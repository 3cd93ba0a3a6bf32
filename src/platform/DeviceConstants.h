#pragma once

// The codes of the drawing device, with the values the drawing records and
// display cells store.

// Pen styles.
constexpr unsigned PS_SOLID = 0;
constexpr unsigned PS_DASH = 1;
constexpr unsigned PS_DOT = 2;
constexpr unsigned PS_DASHDOT = 3;
constexpr unsigned PS_DASHDOTDOT = 4;
constexpr unsigned PS_NULL = 5;

// Brush styles.
constexpr unsigned BS_SOLID = 0;
constexpr unsigned BS_HOLLOW = 1;
constexpr unsigned BS_NULL = BS_HOLLOW;
constexpr unsigned BS_HATCHED = 2;

// Hatch styles of a hatched brush.
constexpr int HS_HORIZONTAL = 0; // -----
constexpr int HS_VERTICAL = 1;   // |||||
constexpr int HS_FDIAGONAL = 2;  // \\\\\ .
constexpr int HS_BDIAGONAL = 3;  // /////
constexpr int HS_CROSS = 4;      // +++++
constexpr int HS_DIAGCROSS = 5;  // xxxxx

// Raster operations of lines and fills: how the pen or brush colour P combines
// with the colour D already on the device.
constexpr int R2_BLACK = 1;        // 0
constexpr int R2_NOTMERGEPEN = 2;  // ~(P | D)
constexpr int R2_MASKNOTPEN = 3;   // ~P & D
constexpr int R2_NOTCOPYPEN = 4;   // ~P
constexpr int R2_MASKPENNOT = 5;   // P & ~D
constexpr int R2_NOT = 6;          // ~D
constexpr int R2_XORPEN = 7;       // P ^ D
constexpr int R2_NOTMASKPEN = 8;   // ~(P & D)
constexpr int R2_MASKPEN = 9;      // P & D
constexpr int R2_NOTXORPEN = 10;   // ~(P ^ D)
constexpr int R2_NOP = 11;         // D
constexpr int R2_MERGENOTPEN = 12; // ~P | D
constexpr int R2_COPYPEN = 13;     // P
constexpr int R2_MERGEPENNOT = 14; // P | ~D
constexpr int R2_MERGEPEN = 15;    // P | D
constexpr int R2_WHITE = 16;       // 1

// Background modes: whether the gaps of styled lines and hatches, and the box
// behind a text, are filled with the background colour.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment: where the reference point of a text output lies.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// Text layout in a rectangle.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Arc directions, as seen on the device.
constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

// Bitmap raster operations of a stretched bitmap.
constexpr unsigned SRCCOPY = 0x00CC0020;   // S
constexpr unsigned SRCPAINT = 0x00EE0086;  // S | D
constexpr unsigned SRCAND = 0x008800C6;    // S & D
constexpr unsigned SRCINVERT = 0x00660046; // S ^ D

// Stretch modes of a stretched bitmap.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Device capabilities.
constexpr int HORZSIZE = 4;    // width in millimetres
constexpr int VERTSIZE = 6;    // height in millimetres
constexpr int HORZRES = 8;     // width in pixels
constexpr int VERTRES = 10;    // height in pixels
constexpr int BITSPIXEL = 12;  // colour depth
constexpr int LOGPIXELSX = 88; // pixels per inch across
constexpr int LOGPIXELSY = 90; // pixels per inch down

// Font weights, character set and pitch and family values of a font record.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr unsigned char SHIFTJIS_CHARSET = 128;
constexpr unsigned char FIXED_PITCH = 1;
constexpr unsigned char VARIABLE_PITCH = 2;
constexpr unsigned char FF_ROMAN = 0x10;
constexpr unsigned char FF_MODERN = 0x30;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

// System colours.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
