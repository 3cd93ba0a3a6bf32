#pragma once

#include "CActDialog.h"
#include "RoomNameTable.h"

#include <string>

class QListWidget;
class QListWidgetItem;

// Asks for the exact name of a room whose palette button stands for a group
// of room types: the groups of the room category on the left, the names of
// the chosen group on the right.
class CRoomNameDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 500;
    static constexpr int kGroupListId = 1775;
    static constexpr int kNameListId = 1784;

    CRoomNameDlg(const RoomNameTable::Row& row, int inputMode, QWidget* parent = nullptr);

    // Decides whether the name must be asked, asks it and hands it back:
    // 0 no dialog was needed (name emptied), 1 a name was chosen, -1 cancelled.
    static int RunNameDialog(int category, int sizeButton, int inputMode, std::string& name);

    // Shows the names of the entry (an index into the row); nothing when it has none.
    void FillNames(int entryIndex);
    // Takes the name the lists show as chosen.
    void GetChosenName();
    // Shows the name chosen in the lists, when they hold it.
    void ShowName(const std::string& name);
    const std::string& ChosenName() const { return m_strName; }

private:
    void onGroupChanged();
    void onGroupDoubleClicked();
    void onNameChanged();
    void onNameDoubleClicked();
    // The row index of the selected group; -1 when none is selected.
    int selectedEntry() const;
    void fillGroups();

    const RoomNameTable::Row& m_row;
    int m_nInputMode;
    std::string m_strName;
    QListWidget* m_pGroups;
    QListWidget* m_pNames;
};
