#pragma once

#include "CPointMoveProc.h"

class CRoomEx;

// Moves the name label of the selected room: the first click takes the
// label where it stands, the second puts it down. The label's place is kept
// as fractions of the room's extents, so it keeps its relative place when the
// room is reshaped. One undo step "部屋名移動".
class CRoomNameProc : public CPointMoveProc {
    KV_DECLARE_DYNCREATE(CRoomNameProc)

public:
    int GetCursorId() override { return 261; }
    std::string GetPrompt(int step) override;
    // The line from the label to the cursor.
    void MakeFeedback() override;
    // The commit of the second click.
    void MoveName(IToolView* view);

protected:
    int ProcessInput(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

private:
    CVector2F labelPosition() const;

    CRoomEx* m_room = nullptr;
};
