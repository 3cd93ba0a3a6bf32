#pragma once

#include "CHeadlessMessages.h"
#include "CVector2F.h"
#include "FakeToolHost.h"
#include "IDrawTextDlg.h"
#include "IModelServices.h"
#include "IToolDialogs.h"
#include "PaletteSelection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CArchiBase;
class CPlan;
class CPlotDoc;
class CStoryData;
class CWallEx;
class PlanWorkbench;

// A new drawing in a document of the workbench, edited as a user edits it:
// every change goes through the document's tool manager as commands and
// mouse and key events at model points of the first story, with the palette
// and the dialogs answering as the user would. Only commands the menus would
// enable are given.
class EditSession {
public:
    explicit EditSession(PlanWorkbench& workbench);
    ~EditSession();
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    CPlan& Plan();
    CPlotDoc& Document() { return *m_document; }
    CStoryData* Story();
    // The alive elements of the type on the first story, in house order.
    std::vector<CArchiBase*> Alive(int type);
    std::vector<CWallEx*> AliveWalls();
    int UndoSteps();
    int RedoSteps();

    // The room tool with a room type of the palette, by two corners.
    void DrawRoom(const std::string& type, CVector2F a, CVector2F b);
    // The wall tool, by two points.
    void DrawWall(CVector2F a, CVector2F b);
    // A door or window of the palette into the wall under the first point,
    // as wide as the second point says; a door's side by a third click.
    void PlaceFitting(int code, int secondCode, bool facingClick, CVector2F first, CVector2F second,
                      CVector2F facing);
    // Selects the wall and moves it to the target with the wall move.
    void MoveWall(CWallEx* wall, CVector2F target);
    // Selects the wall and gives it the thickness through the thickness dialog.
    void ChangeThickness(CWallEx* wall, int thickness);
    // The select tool: a click, or a band dragged from the first point to the second.
    void SelectAt(CVector2F point);
    void SelectBand(CVector2F a, CVector2F b);
    // A command of the menus or tool bar, when its menu item is enabled.
    bool Command(int commandId);
    // The paste tool: the space bar pressed `turns` times, then a click.
    void Paste(CVector2F at, int turns);
    // A mirror command with its axis through the point.
    void Mirror(int commandId, CVector2F axisPoint);
    // The room tool in polygon input: a click at every corner, then on the first again.
    void DrawPolygonRoom(const std::string& type, const std::vector<CVector2F>& corners);
    // The wall cut-out from the first point to the second.
    void CutOut(CVector2F a, CVector2F b);
    // A fixture of the palette by its back edge from `from` to `to`, then a
    // click giving its depth and side.
    void PlaceFixture(int code, CVector2F from, CVector2F to, CVector2F depth);
    // The stair tool: a click at every corner, then the end of input.
    void DrawStair(const std::vector<CVector2F>& corners);
    // The move tool: a base point, the space bar pressed `turns` times, a target.
    void Move(CVector2F base, CVector2F target, int turns);
    // The whole-plan rotation, its dialog answered with the sign and degrees.
    void Rotate(int sign, int degrees);
    // The room name change of the room a click at the point selects, answered
    // with the type.
    void RenameRoom(CVector2F at, const std::string& type);
    // The text tool: the text typed into its dialog and confirmed, then a
    // click placing it. The click is left out when the tool ended at the
    // dialog.
    void PlaceText(const std::string& text, CVector2F at);
    // The selection as the last command that works on it found it.
    const std::vector<CArchiBase*>& SelectionAtCommand() const { return m_selectionAtCommand; }
    // Its classification (CArchiSet::Classify).
    int ClassificationAtCommand() const { return m_classificationAtCommand; }
    // The corners of the box of what the last move or paste placed, as the
    // tool found it.
    const std::pair<CVector2F, CVector2F>& ExtentsAtCommand() const { return m_extentsAtCommand; }
    // The point of the copies that the last paste put on the click.
    CVector2F PasteBase() const;

    // The messages shown since the last call.
    std::vector<std::string> TakeMessages();

private:
    // The view of scale 1 (device = (x, -y)) that routes the step-back command
    // back as its message, as the real view does, and drags a band on request.
    class View : public FakeToolView {
    public:
        void SendCommand(int commandId) override;
    };
    // The palette with one pressed room button or fitting.
    class Palette : public IPaletteSelection {
    public:
        int GetSelectedPart(int& category, int& button, std::string& name, double& width,
                            double& depth) override;
        int GetSelectedFitting(std::uint32_t* secondCode) override;
        int GetSelectedFixture(std::uint32_t* secondCode) override
        {
            if (secondCode)
                *secondCode = static_cast<std::uint32_t>(fixtureCode);
            return fixtureCode;
        }
        int GetPartFlag() override { return fittingFlag; }

        int roomMode = 0;
        int roomCategory = 0;
        std::string roomName;
        int fittingCode = 0;
        int fittingSecondCode = 0;
        int fittingFlag = 0;
        int fixtureCode = 0;
    };
    // Every room button names its room type; the thickness dialog answers
    // with the thickness halved on both sides, as the real dialog does.
    class Dialogs : public IToolDialogs {
    public:
        int RunRoomNameDialog(int, int, int, std::string& name) override;
        bool RunWallThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual,
                                int wallCount, int& mode) override;
        bool RunRotateDialog(int& sign, int& degrees) override;
        bool RunRoomRenameDialog(const std::string& current, std::string& name) override;
        // The text dialog gets the typed text and OK; every other property
        // dialog is cancelled.
        int RunPropertyDialog(CPropertyDlg& dialog, IToolView* view, CActProc* proc) override;

        int thickness = 100;
        int rotateSign = 1;
        int rotateDegrees = 90;
        std::string renameTo;
        std::string typedText;
    };
    // The text dialog without a window: it holds what it was given and what
    // was typed.
    class TextDialog : public IDrawTextDlg {
    public:
        void SetText(const std::string& text, const CFontData& font) override;
        void GetText(std::string& text, CFontData& font) const override;
        void SetMode(int storyDisplay, int planDisplay) override;
        void GetMode(int& storyDisplay, int& planDisplay) const override;

    private:
        std::string m_text;
        CFontData m_font;
        int m_storyDisplay = 0;
        int m_planDisplay = 0;
    };
    // The application's services, but for the text dialog, which is made
    // here: the application alone makes no dialogs.
    class Services : public IModelServices {
    public:
        explicit Services(IModelServices& application) : m_application(application) {}
        const CStoryData* GetDefaultStory(int index) const override;
        std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override;
        std::unique_ptr<IStairSetupDlg> CreateStairSetupDlg() override;
        const CLibrarySet* GetLibrarySet() const override;
        const CCellLib* GetCellLib() const override;
        std::unique_ptr<CAccessoryPropertyDlg> CreateFittingPropertyDlg() override;
        std::unique_ptr<CAccessoryPropertyDlg> CreateFixturePropertyDlg() override;
        std::unique_ptr<CPropertyDlg> CreateRoomSetupDlg(CRoomEx& room) override;
        std::unique_ptr<ICompassDlg> CreateCompassDlg() override;
        std::unique_ptr<IDrawLineDlg> CreateDrawLineDlg() override;
        std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() override;
        std::unique_ptr<IDrawMeasureDlg> CreateDrawMeasureDlg() override;
        CVector2F GetArrowSize() const override;
        CVector2F GetDotSize() const override;
        IModelServices& Application() { return m_application; }

    private:
        IModelServices& m_application;
    };

    void selectOnly(CArchiBase* element);
    void noteSelection();
    void noteTakenInLineWithDisplay();
    void noteExtents();
    void click(CVector2F at, unsigned flags = 0);
    void move(CVector2F at);
    void key(unsigned code);
    void send(unsigned message, CVector2F at, unsigned flags = 0);

    PlanWorkbench& m_workbench;
    std::unique_ptr<CPlotDoc> m_document;
    View m_view;
    Palette m_palette;
    Dialogs m_dialogs;
    Services m_services;
    size_t m_messagesSeen = 0;
    std::vector<CArchiBase*> m_selectionAtCommand;
    int m_classificationAtCommand = 0;
    std::pair<CVector2F, CVector2F> m_extentsAtCommand;
};
