#pragma once

class CVector2F;
class IToolView;

// The box of what is drawn on the story the view shows, widened by the grid
// pitch (half of it with halfGridMargin). False when nothing is drawn; the
// box is then not to be used.
bool GetDrawingExtents(IToolView* view, CVector2F& minimum, CVector2F& maximum, bool halfGridMargin);
