#pragma once

#include "CVector2F.h"

#include <string>
#include <vector>

class CHouse;
class CHouseEditor;
class CLibrarySet;
class CRoomEx;
class CStoryData;

// The catalogue fixtures a new room gets by its type: the tatami layout of a
// Japanese-style room, and the bathtub, wash-basin and toilet marks of a wet
// room entered with a fixed size. Works inside the caller's undo step.
class CRoomFixturePlacer {
public:
    // The look and the measures the placements read.
    struct Settings {
        int fixtureColour = 0;
        int fixtureDrawStyle = 0;
        double wallThickness = 100.0; // both halves of the settings' wall thickness
        double gridPitchX = 910.0;
    };

    static constexpr int kBathtubCode = 38928;
    static constexpr int kBasinCode = 38949;
    static constexpr int kToiletCode = 40708;
    static constexpr int kNarrowToiletCode = 40705;

    // One fixture as it would be placed.
    struct Mark {
        int code;
        double width;
        double depth;
        CVector2F position;
        double angle;
    };
    // The room's box: smallest and largest x and y of its outline.
    struct Box {
        double minX, maxX, minY, maxY;
        CVector2F Centre() const { return CVector2F((minX + maxX) / 2, (minY + maxY) / 2); }
        double Shorter() const;
    };

    // The current settings' fixture look and wall thickness, with the grid pitch.
    static Settings CurrentSettings(double gridPitchX);

    CRoomFixturePlacer(CHouse& house, CHouseEditor& history, CStoryData& story, const CLibrarySet* library,
                       const Settings& settings);
    // A placer that only tells where the marks would go (the rubber band's preview).
    CRoomFixturePlacer(std::vector<Mark>& preview, const Settings& settings);

    // The tatami layout code for the longer and shorter side of a room (mm).
    static int TatamiLayoutCode(int longer, int shorter);

    // rotation: the tool's rotation in degrees.
    void LayTatami(CRoomEx& room, int rotation);
    // rotation may change: a unit bath turns it by the tub's quarter turn.
    void PlaceWetMarks(CRoomEx& room, int sizeButton, int& rotation);
    void PlaceWetMarksInBox(const std::string& typeName, const Box& box, int sizeButton, int& rotation);

    void PlaceFixture(int code, double width, double depth, double height, double elevation,
                      const CVector2F& position, double angle, int display);

private:
    static Box outlineBox(CRoomEx& room);
    double tubScale(const Box& box) const;
    void placeBathtub(const Box& box, CVector2F& p, int rotation, double angle);
    void placeBasin(const Box& box, CVector2F p, int rotation);
    void placeToilet(const Box& box, CVector2F p, int rotation, int sizeButton);
    void placeUnitBath(const Box& box, CVector2F p, int sizeButton, int& rotation);
    void placeUnitBathToilet(const Box& box, int sizeButton, int rotation);
    void placeUnitBathBasin(const Box& box, CVector2F p, int sizeButton, int rotation);

    // Null in a preview placer.
    CHouse* m_pHouse = nullptr;
    CHouseEditor* m_pHistory = nullptr;
    CStoryData* m_pStory = nullptr;
    const CLibrarySet* m_pLibrary = nullptr;
    Settings m_settings;
    std::vector<Mark>* m_pPreview = nullptr;
};
