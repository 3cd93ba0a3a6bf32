#pragma once

#include "CDispData.h"
#include "CDrawnExtentCache.h"
#include "CStoryDrawList.h"

#include <functional>
#include <map>
#include <vector>

class CArchiBase;
class CDC;
class CDxfWriter;
class CHouse;
class CViewTransform;
class HouseElementIndex;

// Draws a house in its fixed order of layers, stages and passes: options
// holder and background picture, the building in three draw passes,
// auxiliary lines, annotations and compasses. One object serves one drawing.
class CHouseDrawing {
public:
    CHouseDrawing(CHouse& house, CDC& dc, CViewTransform& view);

    int Draw();
    int DrawOptions();
    // The building elements and annotations of the shown story.
    static int WriteDxf(CHouse& house, CDxfWriter& writer, CViewTransform& view);

    // Whether the view mode shows the element type at all.
    static bool IsShownInMode(int type, int viewMode);

private:
    enum class RoomKind { Plain, BayWindow, Frame };
    using ElementAction = std::function<void(CArchiBase*)>;

    // Sorts the alive elements by type, leaving out those whose drawing lies
    // wholly outside the view's drawn window.
    void sortAlive();
    std::vector<CArchiBase*> shownStoryElements();
    void keepFromDrawList(HouseElementIndex& index);
    CStoryDrawList::Key drawListKey(HouseElementIndex& index);
    void fillDrawList(CStoryDrawList& list, HouseElementIndex& index);
    void keepIfInWindow(CArchiBase& element);
    void keep(CArchiBase& element, int type);
    // Types that may draw on any story: sketches, guides, compasses, annotations.
    static bool isDrawnOnEveryStory(int type);
    bool isNeverDrawn(CArchiBase& element, int type) const;
    static bool isAlwaysDrawn(int type);
    bool isLeftOutsideWindow(CArchiBase& element, int type);
    // The element's drawing in every way the house draws it, for measuring.
    CDrawnExtentCache::DrawCall drawingInEveryWay(CArchiBase& element);
    void forEachAlive(int type, const ElementAction& action);
    bool onShownStory(CArchiBase* element) const;
    bool isDisplayed(CArchiBase* element) const;
    // Draws, or where the view mode hides the type, draws in the hidden mode.
    void drawByModeRule(CArchiBase* element);

    void drawSketchesAndPicture();
    void drawBuildingPasses();
    void drawBuilding();
    void drawRooms(RoomKind kind);
    void drawWalls(bool porchWalls);
    void drawKind(int type);
    void drawAnnotations(bool beforeWalls);
    void drawGuides();
    void drawSketchOverlays();
    void drawCompasses();
    void drawOptionTypes();
    void drawBuildingKinds();
    static bool isRoomOfKind(CArchiBase* room, RoomKind kind);
    static bool isEligibleAnnotation(CArchiBase* element, const CViewTransform& view);
    void inAllDrawPasses(const std::function<void()>& step);

    CHouse& m_house;
    CDC& m_dc;
    CViewTransform& m_view;
    CDispData m_display;
    // The alive elements by type, in the house's order: one drawing visits the
    // types some thirty times, and a large plan's list is long. Only those the
    // window may show.
    std::map<int, std::vector<CArchiBase*>> m_aliveByType;
    // The alive texts, lines, dimensions and arcs, in the house's order.
    std::vector<CArchiBase*> m_aliveAnnotations;
    bool m_aliveSorted = false;
};
