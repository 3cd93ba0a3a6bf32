#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "CVector2F.h"

#include <cstdint>
#include <string>

class CStoryData;

// The drawing state of one view: the mapping between model millimetres (y up)
// and device pixels (y down), the client size, the scroll position, the story
// shown, and the switches that drawing, printing and tools read.
//
// With origin O (the model point at the client's top-left corner) and scale s
// (pixels per millimetre): device = (s(x - O.x), s(O.y - y)).
class CViewTransform {
public:
    CViewTransform();
    virtual ~CViewTransform() = default;
    // Copies every field but EmbedDrawing, GridRelation and DrawnWindow, which
    // start at 0 (empty) in a copy.
    CViewTransform(const CViewTransform& other);
    // Copies every field but EmbedDrawing, GridRelation and DrawnWindow, which keep their values.
    CViewTransform& operator=(const CViewTransform& other);

    void SetOrigin(const CVector2F& origin) { Origin = origin; }
    void SetExtent(const CVector2F& extent) { Extent = extent; }
    void GetClientExtent(CVector2F& extent) const { extent = Extent; }
    void SetScrollPosition(CPoint position);
    CPoint GetScrollPosition() const { return {ScrollX, ScrollY}; }

    // Device point of a model point, truncated toward zero.
    void WorldToDevice(const CVector2F& world, CPoint& device) const;
    // The same without truncation.
    void WorldToDeviceVector(const CVector2F& world, CVector2F& device) const;
    // Model point of a device point; leaves the result untouched while the scale is 0.
    void DeviceToWorld(const CVector2F& device, CVector2F& world) const;
    // Model lengths to device lengths, each truncated toward zero.
    void ScaleLength(CSize lengths, CSize& device) const;

    // Zooms by the factor about the middle of the client rectangle; k > 1 enlarges.
    void ZoomAbout(double factor, const CRect& client);
    // Fits the model rectangle spanned by the two points into the client area.
    void FitRect(const CVector2F& first, const CVector2F& second);
    // Scales so the model rectangle fills the client area; centres it unless keepOrigin.
    void ZoomWindow(const CVector2F& first, const CVector2F& second, int keepOrigin);
    // Takes a new client size and centres the drawing area (0, 0)-drawingSize in it.
    void ResizeClient(const CVector2F& clientSize, const CVector2F& drawingSize);

    // The shown story's name; empty without a story.
    std::string GetStoryName() const;
    // Copies a story name into StoryText, cut to its 255 CP932 bytes.
    void SetStoryText(const std::string& name);
    bool IsModeZero() const { return Mode == 0; }
    bool IsModeOne() const { return Mode == 1; }

    CVector2F Origin;
    CVector2F Extent; // client size in pixels
    int ScrollX = 0;
    int ScrollY = 0;
    double Scale = 0.0; // pixels per millimetre; 0 until the first zoom
    int ColourSwitch;   // non-zero: monochrome display
    int Printing = 0;
    int PrintOption = 0;
    const CStoryData* Story = nullptr; // not owned
    std::string StoryText;
    int Mode = 0;
    std::uint8_t OutputFlag = 1;
    std::uint8_t SnapSwitch = 1;
    std::uint8_t PictureInFront = 0;
    int PictureShown = 0;
    int PenFactor = 1;
    int EmbedDrawing = 0; // drawing as an embedded object: solid pens twelve times wider
    int GridRelation = 0;
    // The device pixels a drawing must fill, in the coordinates the mapping
    // gives (before the scroll position is taken off): elements whose drawing
    // lies wholly outside may be left out. Empty (the default): the whole plan,
    // as printing and exports want. A copy never takes it over.
    CRect DrawnWindow;

private:
    bool hasScale() const;
    // Takes the scale and origin only when both are usable, so the mapping never
    // turns non-finite.
    void setScaleAndOrigin(double scale, const CVector2F& origin);
};
