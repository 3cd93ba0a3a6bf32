#pragma once

#include "Colorref.h"

class CDC;

// The process-wide state that display cells read while they draw: the stage
// of the plan drawing under way, the flags the house raises around certain
// elements, and the settings values structural parts are coloured with. The
// application keeps it up to date; tests set it directly.
struct CDrawContext {
    // The house draws in three stages so that handles and texts lie on top:
    // 0 all but selection handles, 1 only selection handles, 2 only texts.
    // It is 0 whenever the house is not drawing.
    int m_nDrawPass = 0;
    // Raised while the house runs its stages: texts then wait for stage 2, so
    // that a room's name is drawn once, over the fixtures that stand in the
    // room, rather than once under them and again over them.
    bool m_bTextsInLastStage = false;
    // Raised while the house draws structural parts: walls, primitives and
    // polygons then take the wall colour, or the wall shade in monochrome.
    bool m_bStructureColor = false;
    // Raised while a compass draws: monochrome fills follow the brightness of
    // the cell's brush colour.
    bool m_bCompassDraw = false;
    // The settings' "WallColor".
    COLORREF m_clrWallColor = 0x000000;
    // The settings' "WallBlack": which grey structural parts are filled with
    // in monochrome display (see WallShade).
    int m_nWallBlack = 0;
    // The plan's background colour, on which labels and texts are drawn.
    COLORREF m_clrPlanBack = 0xFFFFFF;
    // Where texts are measured when no drawing device is at hand: a device
    // compatible with the screen. Not owned; while null, texts measure on a
    // built-in device whose characters are as wide as the font asks.
    CDC* m_pMeasuringDC = nullptr;

    // 1 gives mid grey, 2 light grey, any other value black.
    COLORREF WallShade() const;

    // The one instance of the process.
    static CDrawContext& Current();
};
