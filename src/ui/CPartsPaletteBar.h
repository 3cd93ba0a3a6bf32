#pragma once

#include "PaletteCatalogue.h"

#include <QDockWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CBitmapButtonEx;
class CPaletteBarPanel;
class IPaletteOwner;
class IPaletteView;

// The part the palette has pressed, as the room tools read it.
struct PalettePart {
    int kind = 0;
    int index = 0;
    std::string name;
    double width = 0; // millimetres, scaled to the drawing's grid
    double depth = 0;
};

// Scroll requests of the part scroll bar.
enum PaletteScrollCode {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};

// The parts palette: a dockable bar with the catalogue of rooms, fittings,
// fixtures and drawing shapes on four tabs. Picking a part presses its button and
// starts its tool in the current drawing view; the tools then ask the bar what is
// pressed. Commands of its group and part buttons, its two check boxes, its reload
// button and its tabs go to the owner, which calls the operations below with its
// current view (null when no drawing is open: they then do nothing).
class CPartsPaletteBar : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kBarId = 10134;

    explicit CPartsPaletteBar(IPaletteOwner& owner, QWidget* parent = nullptr);
    ~CPartsPaletteBar() override;

    // The first filling; called once right after creation.
    void InitButtons();
    void ShowGroup(IPaletteView* view, int group);
    void SelectPart(IPaletteView* view, int button);
    void ClearSelection(IPaletteView* view);
    // A pressed free-input room button gives way to the one of the other input
    // (rectangle or polygon) of its group; a room of fixed size keeps its button.
    void ShowFreeRoomInput(bool polygon);
    void StartTextInput(IPaletteView* view);
    void StartCompassPlacement(IPaletteView* view);
    void OnPageChange(IPaletteView* view);
    void LoadWallThickness();
    // Re-reads the line settings and the wall thickness after the settings changed.
    void ShowLineSettings();

    // The first pressed group button, 0 when none is.
    int GetRoomKind() const;
    // 0 nothing usable, 1 a room of fixed size, 2 a free rectangle, 3 a free polygon.
    int GetSelectedPart(IPaletteView* view, PalettePart& part) const;
    std::uint32_t GetSelectedFitting(std::uint32_t* counterpart) const;
    std::uint32_t GetSelectedFixture(std::uint32_t* counterpart) const;
    std::uint32_t GetSelectedFittingFlag() const;
    bool IsSelectedPart(IPaletteView* view) const;

    void OnVScroll(int code, int position);
    // The tool tip of a control; none for a control that has no tip now.
    std::optional<std::string> OnToolTipText(int controlId) const;

    void OnLineTypeChanged();
    void OnLineWidthChanged();
    void OnStartArrowChanged();
    void OnEndArrowChanged();
    void OnLineColor();
    void OnWallThicknessChanged();
    // Leaving the field puts back the thickness in use when the text is not one.
    void OnWallThicknessEdited();
    void OnShapeWidth1Changed();
    void OnShapeWidth2Changed();

    int GetCurrentPage() const { return m_page; }
    int GetSelectedGroup(int page) const { return m_selectedGroup.at(page); }
    int GetScrollRow() const { return m_scrollRow; }
    std::string GetHintText() const;
    // The bar's controls.
    CPaletteBarPanel& Panel() const { return *m_panel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PalettePage& CurrentPage() const;
    const PaletteEntry* EntryOf(const PaletteGroup& group, int entry) const;
    const PaletteEntry* PressedEntry() const;
    int FirstPressedPart() const;
    std::uint32_t SelectedCode(PalettePageKind pageKind, std::uint32_t* counterpart) const;

    void LoadGroupButtons(int page);
    int FillPartButtons(int group);
    void SetScrollRange(int entryCount);
    void ReleasePressed(std::span<CBitmapButtonEx* const> buttons);
    void Press(CBitmapButtonEx& button);
    void SetControlsVisible(std::span<const int> ids, bool visible);
    void SetHint(const char* text);
    void SetRoomHint(int group, const PalettePart& part);
    void ScrollToRow(int row);
    void InitSizeInputs();
    void ReadLineSettings();
    void ApplyLineWidthRule();
    void FocusCurrentView();
    void ConnectControls();
    void InstallToolTips();

    IPaletteOwner& m_owner;
    CPaletteBarPanel* m_panel; // owned by this widget as its child
    int m_page = 0;
    std::array<int, PaletteCatalogue::kPageCount> m_selectedGroup{};
    int m_scrollRow = 0;
    int m_lastScrollRow = 0;
    bool m_ready = false; // the change handlers stay quiet until InitButtons has run
};
