/*
 * Draws a house onto a device context as a stack of layers, or hands its shown story to a DXF
 * writer. The first layer that asks for elements triggers one sort of the house's children into
 * lists by type; the later layers of the same object only read those lists. The view's story and
 * mode, the display switches copied at construction and each element's own display properties
 * decide what appears. Passes and colours travel to the elements through the shared draw context,
 * so whoever raises a flag there lowers it again. The DXF export is static and walks the children
 * itself, without lists, passes or window test.
 */
#include "CHouseDrawing.h"

#include "CCell.h"
#include "CDC.h"
#include "CDrawContext.h"
#include "CHouse.h"
#include "CSketch.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "CViewTransform.h"
#include "DeviceConstants.h"
#include "HouseElementIndex.h"
#include "IHouseDisplay.h"
#include "IHousePlan.h"
#include "IRoomPlacement.h"

#include <initializer_list>

namespace {

const CVector2F kNoOffset(0.0, 0.0);
// Handed to DrawWithMode where a hidden level would otherwise stand. drawingInEveryWay uses it
// too, so that a wall's measured extent covers its first drawing.
constexpr int kWallFirstDrawing = 100;
constexpr int kPorchWallKind = 2;
// Both names are compared exactly with the room's type name, full-width letters included: a room
// spelt otherwise falls into the plain layer.
constexpr const char* kBayWindowTypeName = "出窓";
constexpr const char* kFrameTypeName = "ＲＣ躯体";

// The option types in the order the options layer draws them.
constexpr int kOptionTypes[] = {12, 16, 17, 15, 18, 19, 20, 21, 22, 24, 23};
constexpr int kAnnotationTypes[] = {kTypeText, kTypeLine, kTypeDimension, kTypeArc};

IHouseDisplay& displayOf(CArchiBase* element)
{
    static IHouseDisplay noProperties;
    auto* display = dynamic_cast<IHouseDisplay*>(element);
    return display ? *display : noProperties;
}

std::string roomTypeName(CArchiBase* room)
{
    auto* placement = dynamic_cast<IRoomPlacement*>(room);
    return placement ? placement->GetRoomTypeName() : std::string();
}

bool isAnnotationType(int type)
{
    for (int annotationType : kAnnotationTypes)
        if (type == annotationType)
            return true;
    return false;
}

// The level a hidden type draws or exports with.
int hiddenLevel(int type)
{
    // In view mode 0, for example, type 16 draws with level 0 and type 12 with level -1.
    return type == 16 ? 0 : -1;
}

// Every switch on: a house outside a plan draws everything.
CDispData allShown()
{
    CDispData display;
    display.DisplayRoom = display.DisplayWall = display.DisplayPost = 1;
    display.DisplayFixture = display.DisplayOpening = 1;
    display.DisplayLowFloor = display.DisplayLowRoof = display.DisplayCurFloor = 1;
    display.DisplayCurRoof = display.DisplayUpFloor = display.DisplayCompass = 1;
    return display;
}

CDispData displaySwitchesOf(CHouse& house)
{
    return house.GetPlan() ? house.GetPlan()->GetDisplaySwitches() : allShown();
}

// Raises the structure colour for one element's drawing.
class StructureColour {
public:
    // Writes the flag even when raise is false, so a flag left raised by an earlier element does
    // not reach this one.
    explicit StructureColour(bool raise) { CDrawContext::Current().m_bStructureColor = raise; }
    // Goes to false, not back to the earlier value: nested inside another, this object would end
    // the outer one's colour too.
    ~StructureColour() { CDrawContext::Current().m_bStructureColor = false; }
    StructureColour(const StructureColour&) = delete;
    StructureColour& operator=(const StructureColour&) = delete;
};

// Keeps the view's colour switch and puts it back.
class KeptColourSwitch {
public:
    explicit KeptColourSwitch(CViewTransform& view) : m_view(view), m_saved(view.ColourSwitch) {}
    ~KeptColourSwitch() { m_view.ColourSwitch = m_saved; }
    KeptColourSwitch(const KeptColourSwitch&) = delete;
    KeptColourSwitch& operator=(const KeptColourSwitch&) = delete;
    // Gives the caller's setting back before the scope ends; the destructor then writes the same
    // value once more, which changes nothing.
    void Restore() { m_view.ColourSwitch = m_saved; }

private:
    CViewTransform& m_view;
    int m_saved;
};

// Keeps the mode SetBkMode answers with and puts it back at the end of the scope, so drawing after
// the scope finds the background mode it had before.
class TransparentBackground {
public:
    explicit TransparentBackground(CDC& dc) : m_dc(dc), m_saved(dc.SetBkMode(TRANSPARENT)) {}
    ~TransparentBackground() { m_dc.SetBkMode(m_saved); }
    TransparentBackground(const TransparentBackground&) = delete;
    TransparentBackground& operator=(const TransparentBackground&) = delete;

private:
    CDC& m_dc;
    int m_saved;
};

} // namespace

// House, device and view are held by reference and must outlive this object. The display switches
// are a copy: changing them at the plan during a drawing does not affect it.
CHouseDrawing::CHouseDrawing(CHouse& house, CDC& dc, CViewTransform& view)
    : m_house(house), m_dc(dc), m_view(view), m_display(displaySwitchesOf(house))
{
}

bool CHouseDrawing::IsShownInMode(int type, int viewMode)
{
    // Types 0 to 3 show in every mode, 4 to 11 and the polygon stair in all but mode 1, 12 to 24
    // in all but mode 0. So type 12 is hidden in mode 0 and shown in mode 1, and type 5 the other
    // way round.
    if (type >= 0 && type <= 3)
        return true;
    if ((type >= 4 && type <= 11) || type == kTypePolygonStair)
        return viewMode != 1;
    if (type >= 12 && type <= 24)
        return viewMode != 0;
    return true;
}

void CHouseDrawing::sortAlive()
{
    // The lists are filled once and never refreshed, so elements added or erased after the first
    // layer go unnoticed. This is why one object must not serve a second paint.
    if (m_aliveSorted)
        return;
    m_aliveSorted = true;
    // Without a shown story there is no story to query by, so the whole child list is walked.
    // Besides the types drawn on every story, only elements that have no story themselves pass
    // isNeverDrawn here.
    if (!m_view.Story) {
        for (auto& child : *m_house.GetChildList())
            if (child && child->IsAlive() && !isNeverDrawn(*child, child->GetType()))
                keepIfInWindow(*child);
        return;
    }
    HouseElementIndex* index = m_house.GetElementIndex();
    if (index && CDrawnExtentCache::LeavesOutOfWindow(m_dc, m_view)) {
        keepFromDrawList(*index);
        return;
    }
    for (CArchiBase* element : shownStoryElements())
        keepIfInWindow(*element);
}

// While nothing changed since the last paint, the story's elements and their
// extents come from the list that paint kept, without visiting the elements
// the window leaves out.
void CHouseDrawing::keepFromDrawList(HouseElementIndex& index)
{
    CStoryDrawList& list = m_house.StoryDrawList();
    if (!list.IsCurrent(drawListKey(index), m_view.Scale))
        fillDrawList(list, index);
    CVector2F minimum;
    CVector2F maximum;
    // The window is no part of the list's key: moving it at the same scale reuses the list and
    // repeats only this test.
    CDrawnExtentCache::WindowBox(m_view, minimum, maximum);
    // An element whose extent is not measured cannot be compared with the window, so it is kept
    // rather than lost from the drawing.
    for (const CStoryDrawList::Entry& entry : list.Entries())
        if (!entry.extent.measured || CDrawnExtentCache::Meets(entry.extent, minimum, maximum))
            keep(*entry.element, entry.type);
}

// The house's index hands over the shown story's elements, the walls of
// stories of its number and what draws on every story, each in the house's
// order, without walking the other stories' elements.
std::vector<CArchiBase*> CHouseDrawing::shownStoryElements()
{
    // Needs a shown story, which sortAlive has tested. The three queries exclude each other's
    // types, so no element is found twice and drawn twice.
    HouseElementIndex::Query shownStory;
    shownStory.story = m_view.Story;
    shownStory.type = [](int type) { return type != kTypeWall && !isDrawnOnEveryStory(type); };
    HouseElementIndex::Query wallsOfNumber =
        HouseElementIndex::OnStoryNumber(m_view.Story->m_nNumber, kTypeWall);
    HouseElementIndex::Query everyStory;
    everyStory.anyStory = true;
    everyStory.type = isDrawnOnEveryStory;
    std::vector<CArchiBase*> elements;
    // Joining the results loses the house's order between the queries, which does no harm: layers
    // go by type, and all annotations come from the last query, so their order among themselves
    // holds.
    for (const HouseElementIndex::Query* query : {&shownStory, &wallsOfNumber, &everyStory}) {
        const std::vector<CArchiBase*> found = HouseElementIndex::AliveChildren(m_house, *query);
        elements.insert(elements.end(), found.begin(), found.end());
    }
    return elements;
}

// Everything the shown story's list of elements and their extents depends on.
CStoryDrawList::Key CHouseDrawing::drawListKey(HouseElementIndex& index)
{
    CStoryDrawList::Key key;
    key.story = m_view.Story;
    key.mode = m_view.Mode;
    key.houseGeneration = m_house.DrawnExtents().Generation();
    key.membership = index.MembershipVersion();
    key.cellStamp = CCell::LastChangeStamp();
    // Walls are chosen by story number, so renumbering a story changes the list even when no
    // element has changed.
    for (const auto& story : m_house.GetStoryList()->Stories())
        key.storyNumbers.emplace_back(story.get(), story->m_nNumber);
    return key;
}

void CHouseDrawing::fillDrawList(CStoryDrawList& list, HouseElementIndex& index)
{
    std::vector<CStoryDrawList::Entry> entries;
    // Elements outside the present window are entered as well, because the list must still serve
    // when the window moves.
    for (CArchiBase* element : shownStoryElements()) {
        CStoryDrawList::Entry entry;
        entry.element = element;
        entry.type = element->GetType();
        // Always-drawn types skip the cost of measuring and keep the entry's initial extent.
        if (!isAlwaysDrawn(entry.type))
            entry.extent =
                m_house.DrawnExtents().Current(*element, m_dc, m_view, drawingInEveryWay(*element));
        entries.push_back(entry);
    }
    // Measuring may have built cells: the key is taken after it.
    list.Keep(drawListKey(index), std::move(entries));
}

void CHouseDrawing::keepIfInWindow(CArchiBase& element)
{
    const int type = element.GetType();
    if (!isLeftOutsideWindow(element, type))
        keep(element, type);
}

void CHouseDrawing::keep(CArchiBase& element, int type)
{
    // An annotation goes into both collections. With a line, a text and a line in the house, the
    // lists by type would give both lines together; the annotation list keeps line, text, line, so
    // overlaps stack as in the house.
    m_aliveByType[type].push_back(&element);
    if (isAnnotationType(type))
        m_aliveAnnotations.push_back(&element);
}

bool CHouseDrawing::isDrawnOnEveryStory(int type)
{
    return type == kTypeSketch || type == kTypeAssistFlock || type == kTypeCompass || isAnnotationType(type);
}

// The building's elements draw on the shown story only; walls also draw on
// stories of its number, annotations may show on every story.
bool CHouseDrawing::isNeverDrawn(CArchiBase& element, int type) const
{
    if (isDrawnOnEveryStory(type))
        return false;
    CStoryData* story = element.GetStory();
    if (story == m_view.Story)
        return false;
    // With story number 2 shown, a wall on another story that is also number 2 stays, for its
    // first drawing, while a room on that story goes.
    return type != kTypeWall || !story || !m_view.Story || story->m_nNumber != m_view.Story->m_nNumber;
}

// Sketches, guides and compasses are few and may cover the whole plan: they always draw.
bool CHouseDrawing::isAlwaysDrawn(int type)
{
    return type == kTypeSketch || type == kTypeAssistFlock || type == kTypeCompass;
}

bool CHouseDrawing::isLeftOutsideWindow(CArchiBase& element, int type)
{
    if (isAlwaysDrawn(type))
        return false;
    return !m_house.DrawnExtents().MeetsWindow(element, m_dc, m_view, drawingInEveryWay(element));
}

CDrawnExtentCache::DrawCall CHouseDrawing::drawingInEveryWay(CArchiBase& element)
{
    // Which of these drawings is used depends on view mode and layer, so the extent has to cover
    // them all, or an element could be dropped while part of it lies in the window. The call draws
    // on the device it is given, not on m_dc, and refers to this object and the element, so both
    // must still exist when it runs.
    return [this, &element](CDC& dc) {
        const int type = element.GetType();
        element.Draw(&dc, &m_view, kNoOffset);
        element.DrawWithMode(&dc, &m_view, kNoOffset, hiddenLevel(type));
        if (type == kTypeWall)
            element.DrawWithMode(&dc, &m_view, kNoOffset, kWallFirstDrawing);
    };
}

// The first call sorts the elements. A type without elements has no list, and the action is then
// not called.
void CHouseDrawing::forEachAlive(int type, const ElementAction& action)
{
    sortAlive();
    auto found = m_aliveByType.find(type);
    if (found == m_aliveByType.end())
        return;
    for (CArchiBase* element : found->second)
        action(element);
}

bool CHouseDrawing::onShownStory(CArchiBase* element) const
{
    // Compares the story itself, not its number: another story with the same number does not
    // count.
    return element->GetStory() == m_view.Story;
}

bool CHouseDrawing::isDisplayed(CArchiBase* element) const
{
    const int type = element->GetType();
    // The polygon stair is not subject to the display switches.
    return type == kTypePolygonStair || m_display.IsTypeShown(type);
}

void CHouseDrawing::drawByModeRule(CArchiBase* element)
{
    const int type = element->GetType();
    if (IsShownInMode(type, m_view.Mode))
        element->Draw(&m_dc, &m_view, kNoOffset);
    else
        element->DrawWithMode(&m_dc, &m_view, kNoOffset, hiddenLevel(type));
}

void CHouseDrawing::inAllDrawPasses(const std::function<void()>& step)
{
    // The whole step runs for pass 0, then 1, then 2, so with drawBuilding every room and wall
    // finishes one pass before any element starts the next. Pass and text flag are reset at the
    // end because the context is shared; a nested call would reset them under the outer one.
    CDrawContext& context = CDrawContext::Current();
    context.m_bTextsInLastStage = true;
    for (int pass = 0; pass < 3; ++pass) {
        context.m_nDrawPass = pass;
        step();
    }
    context.m_nDrawPass = 0;
    context.m_bTextsInLastStage = false;
}

int CHouseDrawing::Draw()
{
    drawSketchesAndPicture();
    // The building belongs to mode 0 only; sketches, guides, annotations and compasses follow in
    // every mode.
    if (m_view.Mode == 0)
        inAllDrawPasses([this] { drawBuilding(); });
    {
        TransparentBackground transparent(m_dc);
        if (m_view.PictureInFront == 1)
            drawSketchOverlays();
        // A house without a plan has nothing to hide its guides, so they draw.
        if (!(m_house.GetPlan() && m_house.GetPlan()->HidesGuides()))
            drawGuides();
        inAllDrawPasses([this] { drawAnnotations(false); });
        inAllDrawPasses([this] { drawCompasses(); });
    }
    CDrawContext::Current().m_nDrawPass = 0;
    return 1;
}

void CHouseDrawing::drawSketchesAndPicture()
{
    KeptColourSwitch colourSwitch(m_view);
    // On screen the sketch layer draws with the colour switch off; printing keeps the caller's
    // setting.
    if (!m_dc.IsPrinting())
        m_view.ColourSwitch = 0;
    IHousePlan* plan = m_house.GetPlan();
    // With no picture to draw, the caller's colour switch returns before the sketches draw, on
    // screen too.
    if (!plan || plan->HidesBackgroundPicture()) {
        colourSwitch.Restore();
        forEachAlive(kTypeSketch, [this](CArchiBase* sketch) { sketch->Draw(&m_dc, &m_view, kNoOffset); });
        return;
    }
    // The picture is drawn over each sketch in turn, so a house without an alive sketch gets none
    // from here.
    forEachAlive(kTypeSketch, [&](CArchiBase* sketch) {
        sketch->Draw(&m_dc, &m_view, kNoOffset);
        plan->DrawBackgroundPicture(m_dc, m_view);
    });
}

void CHouseDrawing::drawBuilding()
{
    // What draws later covers what came before: frame rooms lie over the walls, and the
    // annotations marked for it lie beneath them.
    drawRooms(RoomKind::Plain);
    drawRooms(RoomKind::BayWindow);
    drawAnnotations(true);
    drawKind(kTypeFixture);
    drawWalls(true);
    drawWalls(false);
    drawRooms(RoomKind::Frame);
    drawKind(kTypeFitting);
    drawKind(kTypePolygonStair);
}

void CHouseDrawing::drawRooms(RoomKind kind)
{
    forEachAlive(kTypeRoom, [&](CArchiBase* room) {
        if (!onShownStory(room) || !isDisplayed(room) || !isRoomOfKind(room, kind))
            return;
        // Unlike walls and the kinds in drawKind, a room hidden by the mode is left out entirely
        // instead of drawing with its hidden level.
        if (!IsShownInMode(kTypeRoom, m_view.Mode))
            return;
        StructureColour colour(kind == RoomKind::Frame && m_view.ColourSwitch);
        room->Draw(&m_dc, &m_view, kNoOffset);
    });
}

// Walls draw twice: their own first drawing, which takes every wall on a
// story of the shown story's number, then their ordinary drawing.
void CHouseDrawing::drawWalls(bool porchWalls)
{
    // Splits the walls in two, so a call with true and one with false together take each wall
    // once.
    auto inGroup = [&](CArchiBase* wall) {
        return (displayOf(wall).GetWallKind() == kPorchWallKind) == porchWalls && isDisplayed(wall);
    };
    const int shownNumber = m_view.Story ? m_view.Story->m_nNumber : 0;
    forEachAlive(kTypeWall, [&](CArchiBase* wall) {
        CStoryData* story = wall->GetStory();
        // The story test first: the group test looks up the wall's display properties.
        if (m_view.Story && story && story->m_nNumber == shownNumber && inGroup(wall))
            wall->DrawWithMode(&m_dc, &m_view, kNoOffset, kWallFirstDrawing);
    });
    // A second loop, so that the first drawing of every wall in the group is down before any
    // ordinary drawing covers it.
    forEachAlive(kTypeWall, [&](CArchiBase* wall) {
        if (!onShownStory(wall) || !inGroup(wall))
            return;
        // Porch walls hidden by the mode get no ordinary drawing at all, where other walls fall
        // back to the hidden level. They also never raise the structure colour, which the others
        // do only in print with the colour switch on.
        if (porchWalls) {
            if (IsShownInMode(kTypeWall, m_view.Mode))
                wall->Draw(&m_dc, &m_view, kNoOffset);
            return;
        }
        StructureColour colour(m_view.ColourSwitch && m_dc.IsPrinting());
        drawByModeRule(wall);
    });
}

void CHouseDrawing::drawKind(int type)
{
    forEachAlive(type, [&](CArchiBase* element) {
        if (!onShownStory(element) || !isDisplayed(element))
            return;
        if (type == kTypeFixture && displayOf(element).GetDisplayFlag() == 0)
            return;
        drawByModeRule(element);
        // Lowers the flag in case the element's own drawing left it raised, so it does not colour
        // the next one.
        CDrawContext::Current().m_bStructureColor = false;
    });
}

bool CHouseDrawing::isRoomOfKind(CArchiBase* room, RoomKind kind)
{
    const std::string name = roomTypeName(room);
    switch (kind) {
    case RoomKind::BayWindow:
        return name == kBayWindowTypeName;
    case RoomKind::Frame:
        return name == kFrameTypeName;
    case RoomKind::Plain:
        break;
    }
    // A room that gives neither special name is plain, so each room belongs to exactly one kind
    // and draws in one room layer.
    return name != kBayWindowTypeName && name != kFrameTypeName;
}

bool CHouseDrawing::isEligibleAnnotation(CArchiBase* element, const CViewTransform& view)
{
    // The DXF export passes children straight from the house's list, so null and erased ones are
    // turned away here.
    if (!element || !element->IsAlive() || !isAnnotationType(element->GetType()))
        return false;
    IHouseDisplay& display = displayOf(element);
    // Story and mode must both agree: an annotation created in mode 1 and not marked for every
    // mode stays out of a mode 0 view even on its own story.
    return (display.IsShownOnEveryStory() || element->GetStory() == view.Story) &&
           (display.IsShownInEveryMode() || display.GetCreationMode() == view.Mode);
}

void CHouseDrawing::drawAnnotations(bool beforeWalls)
{
    // The annotation list is read directly, not through forEachAlive, so the sort has to be asked
    // for here.
    sortAlive();
    for (CArchiBase* element : m_aliveAnnotations) {
        if (!isEligibleAnnotation(element, m_view))
            continue;
        // Texts always lie over the building.
        const bool drawnBeforeWalls =
            element->GetType() != kTypeText && displayOf(element).IsDrawnBeforeWalls();
        if (drawnBeforeWalls == beforeWalls)
            element->Draw(&m_dc, &m_view, kNoOffset);
    }
}

void CHouseDrawing::drawSketchOverlays()
{
    KeptColourSwitch colourSwitch(m_view);
    if (!m_dc.IsPrinting())
        m_view.ColourSwitch = 0;
    forEachAlive(kTypeSketch, [this](CArchiBase* element) {
        if (auto* sketch = dynamic_cast<CSketch*>(element))
            sketch->DrawGridOnTop(&m_dc, &m_view, kNoOffset);
    });
}

void CHouseDrawing::drawGuides()
{
    // Null without a plan, and passed on to each group as it is.
    const CGuideData* planGuides = m_house.GetPlan() ? m_house.GetPlan()->GetGuideSettings() : nullptr;
    forEachAlive(kTypeAssistFlock, [this, planGuides](CArchiBase* group) {
        displayOf(group).DrawGuides(&m_dc, &m_view, planGuides);
    });
}

void CHouseDrawing::drawCompasses()
{
    if (!m_display.DisplayCompass)
        return;
    forEachAlive(kTypeCompass, [this](CArchiBase* compass) {
        if (displayOf(compass).IsStoryBound() && !onShownStory(compass))
            return;
        // Raised around a single compass, so nothing drawn between or after compasses sees the
        // flag.
        CDrawContext::Current().m_bCompassDraw = true;
        compass->Draw(&m_dc, &m_view, kNoOffset);
        CDrawContext::Current().m_bCompassDraw = false;
    });
}

void CHouseDrawing::drawOptionTypes()
{
    for (int type : kOptionTypes)
        drawKind(type);
}

void CHouseDrawing::drawBuildingKinds()
{
    // Differs from drawBuilding in that fixtures come after walls and fittings, and annotations
    // are left to the caller. DrawOptions runs it once, not in three passes.
    drawRooms(RoomKind::Plain);
    drawRooms(RoomKind::BayWindow);
    drawWalls(true);
    drawWalls(false);
    drawRooms(RoomKind::Frame);
    drawKind(kTypeFitting);
    drawKind(kTypeFixture);
    drawKind(kTypePolygonStair);
}

int CHouseDrawing::DrawOptions()
{
    // The mode decides which group lies on top. Outside mode 0 the options go down first and the
    // building covers them if the current floor is switched on; in mode 0 the building comes first
    // and the options follow if the current roof is switched on.
    if (m_view.Mode != 0) {
        drawOptionTypes();
        if (m_display.DisplayCurFloor) {
            TransparentBackground transparent(m_dc);
            drawBuildingKinds();
        }
    } else {
        drawBuildingKinds();
        if (m_display.DisplayCurRoof) {
            TransparentBackground transparent(m_dc);
            drawOptionTypes();
        }
    }
    TransparentBackground transparent(m_dc);
    if (m_view.PictureInFront == 1)
        drawSketchOverlays();
    inAllDrawPasses([this] { drawAnnotations(false); });
    drawCompasses();
    return 1;
}

int CHouseDrawing::WriteDxf(CHouse& house, CDxfWriter& writer, CViewTransform& view)
{
    const CDispData display = displaySwitchesOf(house);
    auto write = [&](CArchiBase* element, int level) {
        element->ExportShape(&writer, &view, kNoOffset, level);
    };
    auto exportable = [&](CArchiBase* element) {
        // Goes by the story itself, so walls of another story with the same number, which Draw
        // includes, are not exported.
        return element && element->IsAlive() && element->GetStory() == view.Story &&
               display.IsTypeShown(element->GetType());
    };
    if (view.Mode == 0) {
        // One walk over the children for each type, so the output is grouped as rooms, walls,
        // fittings, fixtures, with the house's order inside each group.
        for (int type : {kTypeRoom, kTypeWall, kTypeFitting, kTypeFixture}) {
            for (auto& child : *house.GetChildList()) {
                if (!exportable(child.get()) || child->GetType() != type)
                    continue;
                // Porch walls are not exported.
                if (type == kTypeWall && displayOf(child.get()).GetWallKind() == kPorchWallKind)
                    continue;
                write(child.get(), IsShownInMode(type, view.Mode) ? 0 : hiddenLevel(type));
            }
        }
    }
    // Annotations are written in every mode, after the building, and always with level 0.
    for (auto& child : *house.GetChildList())
        if (isEligibleAnnotation(child.get(), view))
            write(child.get(), 0);
    return 1;
}
