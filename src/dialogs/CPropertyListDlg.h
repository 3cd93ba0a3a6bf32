#pragma once

#include "CActDialog.h"

#include <string>
#include <vector>

class CArchiSet;
class CPlotView;
class QListWidget;

// Lists the selected parts by name (walls by the rooms they bound and the way
// they face) so that the user picks the one whose properties to edit.
class CPropertyListDlg : public CActDialog {
    Q_OBJECT

public:
    // The dialog has no resource layout of its own.
    static constexpr int kTemplateId = 0;
    static constexpr int kListId = 1000;

    explicit CPropertyListDlg(CArchiSet& selection, QWidget* parent = nullptr);

    // The index of the chosen entry after OK; -1 before.
    int GetChosen() const { return m_nChosen; }
    // The listed names, in selection order.
    const std::vector<std::string>& GetNames() const { return m_names; }
    // The name a part is listed under.
    static std::string NameOf(CArchiBase* element, CArchiSet& selection);
    // Puts the entry at the index first, so that the property command edits it.
    static void MoveToFront(CArchiSet& selection, int index);
    // Runs the dialog on the view's selection: the chosen index, -1 when cancelled.
    static int RunOn(CPlotView& view);

protected:
    void accept() override;

private:
    std::vector<std::string> m_names;
    int m_nChosen = -1;
    QListWidget* m_pList;
};
