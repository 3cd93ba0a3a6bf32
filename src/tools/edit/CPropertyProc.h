#pragma once

#include "CActProc.h"

class CArchiBase;
class CArchiSet;
class CHouseEditor;
class CStoryData;

// Opens the property dialog of the first suitable selected element and, when
// the user confirms it, replaces the element by an edited copy in one undo
// step "部材ﾌﾟﾛﾊﾟﾃｨの変更".
class CPropertyProc : public CActProc {
    KV_DECLARE_DYNCREATE(CPropertyProc)

public:
    static constexpr const char* kStepCaption = "部材ﾌﾟﾛﾊﾟﾃｨの変更";

    int Process(IToolView* view, unsigned message, unsigned flags, const CVector2F& point) override;

    // The element of the selection the command edits; null when the walk
    // stops at an element of another story or finds nothing to edit.
    static CArchiBase* FindEditedElement(CArchiSet& selection, const CStoryData* shownStory);
    // Whether the command opens the element's own dialog for the type.
    static bool IsEditedType(int type);

private:
    void editElement(IToolView* view, CArchiBase& element);
    void followRoomType(IToolView* view, CHouseEditor& history, CArchiBase& before, CArchiBase& after);
};
