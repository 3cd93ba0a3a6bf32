#pragma once

#include "CActProc.h"
#include "DraftSettings.h"
#include "ToolPopupMenu.h"

#include <memory>
#include <string>
#include <vector>

class CCellArc;
class CDrawArc;
class CDrawnFigure;

// A circle or an arc running counter-clockwise from start to end (degrees);
// equal angles make the full circle.
struct DraftArc {
    CVector2F centre;
    double radius = 0.0;
    double start = 0.0;
    double end = 360.0;

    // The same arc with the radius changed by delta.
    DraftArc Widened(double delta) const { return {centre, radius + delta, start, end}; }
};

// What the drafting and annotation tools share: the drafting settings copied at
// the start and before each commit, the width commands, the set-up of a new
// annotation, the commit of one figure or of a parent with its offset child as
// one undo step, the rubber band's erase-and-redraw, and the popup menus.
class CDraftProc : public CActProc {
    KV_DECLARE_DYNAMIC(CDraftProc)

public:
    // The tool's menu (ContextMenu) at the client point.
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    // Prompts 10045 (passing), then the tool's own ids from step 1.
    std::string GetPrompt(int step) override;

    // Copies the drafting settings from the settings holder.
    void LoadDrawSettings() { m_settings = DraftSettings::Current(); }
    const DraftSettings& GetDrawSettings() const { return m_settings; }
    // The commands that draw a figure with width.
    bool IsWidthCommand() const;

    // The drafting menu: step back, select and the view sub-menu;
    // finishInput adds the finish command after a separator.
    static ToolMenu DraftMenu(bool finishInput);
    // The menu of the text and compass tools: step back and the view sub-menu.
    static ToolMenu AnnotationMenu();

protected:
    // String ids of the prompts of steps 1, 2, ...
    virtual std::vector<unsigned> StepPrompts() const = 0;
    virtual ToolMenu ContextMenu() const { return DraftMenu(false); }

    // Erases the rubber band when it is on the screen.
    void EraseFeedback(IToolView* view);
    // Erases, rebuilds and draws the rubber band.
    void RefreshFeedback(IToolView* view);
    // The right button's menu at the model point.
    int OnRightButton(IToolView* view, const CVector2F& point);

    // A new figure of the class with the drafting settings, kind and name.
    template <class Figure> std::unique_ptr<Figure> NewFigure(int kind, const std::string& name) const
    {
        auto figure = std::make_unique<Figure>();
        m_settings.ApplyTo(*figure, kind, name);
        return figure;
    }
    // A new arc figure with the drafting settings; null when its radius is
    // 1 mm or less.
    std::unique_ptr<CDrawArc> NewArc(const DraftArc& arc, const std::string& name) const;
    // The arc itself for the plain command; for a width command the arc grown
    // by the right width, then shrunk by the left width.
    std::vector<DraftArc> WidthVariants(const DraftArc& arc) const;
    // The XOR cells of the arcs, none for a radius of 1 mm or less.
    void MakeArcFeedback(const std::vector<DraftArc>& arcs);
    // Commits the arcs named so, under the plain or the width caption.
    void CommitArcs(IToolView* view, const std::vector<DraftArc>& arcs, const std::string& name,
                    const std::string& caption, const std::string& widthCaption);

    // The set-up of every new annotation: story and view mode of the view,
    // arrow marks for lines, and its drawing.
    void SetUpFigure(CDrawnFigure& figure, IToolView* view, bool arrows) const;
    // One undo step with the caption: the first figure made goes into the
    // house, the others become its children; null entries (figures too small
    // to make) are skipped. No step at all when nothing was made.
    bool CommitFigures(IToolView* view, const std::string& caption,
                       std::vector<std::unique_ptr<CDrawnFigure>> figures, bool arrows);

private:
    DraftSettings m_settings;
};
