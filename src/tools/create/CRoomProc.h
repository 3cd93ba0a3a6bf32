#pragma once

#include "CActProc.h"
#include "CVector2F.h"

#include <memory>
#include <string>
#include <vector>

class CHouseEditor;
class CMarkSymbolCache;
class CPlan;
class CRoomData;
class CRoomEx;
class CStoryData;

// Puts one room of the current story into the plan: a room of the fixed size
// of the palette's room button (or of the tatami preset), placed by its
// lower-left corner and turned by Space, or a rectangle spanned by two clicks.
// Committing makes, in the one undo step "部屋の作成", the room with its walls,
// the tatami of a Japanese-style room and the marks of a wet room, and opens
// the walls between rooms that lead into each other. A "ロフト" becomes a
// dotted outline instead of a room.
class CRoomProc : public CActProc {
    KV_DECLARE_DYNCREATE(CRoomProc)

public:
    static constexpr const char* kStepCaption = "部屋の作成";
    enum InputMode { kNoInput = 0, kFixedSize = 1, kRectangle = 2, kPolygon = 3 };

    CRoomProc();
    ~CRoomProc() override;

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;
    void MakeFeedback() override;
    std::unique_ptr<CArchiBase> CreatePrototype() override;
    std::string GetPrompt(int step) override;
    // Step back, select and the view commands; a fixed-size room adds the
    // quarter turn on top.
    bool OnContextMenu(IToolView* view, const CVector2F& clientPoint) override;
    void OnEnd(IToolView*, unsigned, unsigned, const CVector2F&) override {}

    virtual void Commit(IToolView* view);
    // The prototype room takes the current room type.
    virtual void SetRoomKind();
    virtual void GenerateWalls(IToolView* view, CRoomEx& room);
    // Called after the walls of a new room are made; nothing here.
    virtual void OnRoomPlaced(IToolView*, CRoomEx&) {}
    virtual bool IsRoomNamed(CRoomEx& room, const std::string& name);
    // The name a room of the type shows: empty for the types drawn without one.
    static std::string ShownNameOf(const CRoomData& type);
    virtual void RemoveOpenWalls(IToolView* view, CRoomEx& room);

    // Reads the palette; 1 when nothing usable is pressed and the tool ends.
    int OnStart(IToolView* view);
    void ApplyTatamiPreset(IToolView* view);
    // A copy of the prototype with the outline, its floor and ceiling.
    std::unique_ptr<CRoomEx> CreateRoom(const std::vector<CVector2F>& corners);
    void MakeLoftLines(const std::vector<CVector2F>& points, IToolView* view);
    void LayTatami(IToolView* view, CRoomEx& room);
    void PlaceWetMarks(IToolView* view, CRoomEx& room);

    int GetInputMode() const { return m_nInputMode; }
    int GetRotation() const { return m_nRotation; }
    int GetRoomAngle() const { return m_nRoomAngle; }
    const CVector2F& GetFirstCorner() const { return *m_pFirst; }
    const CVector2F& GetSecondCorner() const { return *m_pSecond; }
    bool IsDialogOpen() const { return m_bDialogOpen; }

protected:
    // Runs the room-name dialog; false when the user cancelled it.
    bool RunNameDialog(int category, int sizeButton, int inputMode);
    // The room type the new room on the story takes: the site on story 0.
    void ApplySiteType(CRoomEx& room, const CStoryData& story);
    // Adds, places and completes a new room in the open step; false when it
    // could not be placed.
    bool PlaceRoom(IToolView* view, std::unique_ptr<CRoomEx> created, bool withFixtures);
    // Whether an alive room of the same type and outline is on the story.
    bool IsAlreadyThere(IToolView* view, CRoomEx& room);
    void ShowFeedback(IToolView* view);
    CRoomEx* GetPrototypeRoom();
    // Copies the room type's flooring rule: shown when the manager asks for
    // flooring and the type is one of the floored ones.
    void ApplyFlooringRule(CRoomData& type, bool kitchenFloored);
    // Space and the rotate command: a fixed-size room turns a quarter.
    virtual void RotateQuarter(IToolView* view);

    std::unique_ptr<CVector2F> m_pFirst;
    std::unique_ptr<CVector2F> m_pSecond;
    std::unique_ptr<CVector2F> m_pPlace;
    int m_nInputMode = kNoInput;
    int m_nCategory = 0;
    int m_nSizeButton = 0;
    int m_nRotation = 0;
    double m_dRoomWidth = 0.0;
    double m_dRoomDepth = 0.0;
    int m_nRoomAngle = 0;
    bool m_bDialogOpen = false;
    double m_dGridPitchX = 910.0;

private:
    int onKey(IToolView* view, unsigned key);
    int onMouseMove(IToolView* view, const CVector2F& point);
    int onLeftButton(IToolView* view, const CVector2F& point);
    int onStepBack(IToolView* view);
    int placeAndFinish(IToolView* view);
    std::unique_ptr<class CRoomFixturePlacer> makeFixturePlacer(IToolView* view);
    // The wet-room marks of a fixed-size room, shown where they will go.
    void addWetMarkFeedback(const CVector2F& corner, const CVector2F& size);

    std::unique_ptr<CMarkSymbolCache> m_pMarkSymbols;
};
