/*
 * Lets the user choose a room name from two linked lists, where the selected group on the left
 * decides the names on the right. RunNameDialog first asks RoomNameTable whether a choice is
 * needed and only then opens the dialog. Each change of selection runs through GetChosenName,
 * which keeps m_strName in step with the lists, so the result is ready when the dialog closes.
 * Group items carry their index into the row's entries, because hidden entries make list rows and
 * entry indexes differ.
 */
#include "CRoomNameDlg.h"

#include "MessageBox.h"

#include <QHBoxLayout>

#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QListWidget* makeList(QWidget* parent, int controlId)
{
    auto* list = new QListWidget(parent);
    CActDialog::SetControlId(list, controlId);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

int selectedRow(const QListWidget* list)
{
    // Reads the selection, not the current row, since a list can have a current item that is not
    // selected.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.front());
}

} // namespace

// The row is held by reference and must outlive the dialog.
CRoomNameDlg::CRoomNameDlg(const RoomNameTable::Row& row, int inputMode, QWidget* parent)
    : CActDialog(kTemplateId, parent), m_row(row), m_nInputMode(inputMode),
      m_pGroups(makeList(this, kGroupListId)), m_pNames(makeList(this, kNameListId))
{
    setWindowTitle(QStringLiteral("部屋名の設定"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_pGroups);
    lists->addWidget(m_pNames);
    layout->addLayout(lists);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));

    // Runs before the signals are connected, so fillGroups itself has to fill the names and take
    // the first choice.
    fillGroups();
    connect(m_pGroups, &QListWidget::itemSelectionChanged, this, &CRoomNameDlg::onGroupChanged);
    connect(m_pGroups, &QListWidget::itemDoubleClicked, this, &CRoomNameDlg::onGroupDoubleClicked);
    connect(m_pNames, &QListWidget::itemSelectionChanged, this, &CRoomNameDlg::onNameChanged);
    connect(m_pNames, &QListWidget::itemDoubleClicked, this, &CRoomNameDlg::onNameDoubleClicked);
}

int CRoomNameDlg::RunNameDialog(int category, int sizeButton, int inputMode, std::string& name)
{
    // Emptied before any exit, so the caller gets an old name back neither on 0 nor on -1.
    name.clear();
    const RoomNameTable::Row* row = RoomNameTable::FindRow(category);
    if (!row || !RoomNameTable::NeedsDialog(category, sizeButton, inputMode))
        return 0;
    CRoomNameDlg dialog(*row, inputMode);
    if (dialog.DoModal() != IDOK)
        return -1;
    // The listed name is not returned as it stands: RoomNameFor turns it into the room's name.
    name = RoomNameTable::RoomNameFor(dialog.ChosenName());
    return 1;
}

void CRoomNameDlg::fillGroups()
{
    for (int index : RoomNameTable::VisibleEntries(m_row, m_nInputMode)) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_row.entries[index].name), m_pGroups);
        // If entries 0 and 2 are visible, list row 1 carries 2; the other methods read this
        // number, never the row.
        item->setData(Qt::UserRole, index);
    }
    if (m_pGroups->count() == 0)
        return;
    m_pGroups->setCurrentRow(0);
    FillNames(m_pGroups->item(0)->data(Qt::UserRole).toInt());
    GetChosenName();
}

void CRoomNameDlg::FillNames(int entryIndex)
{
    // Clearing and refilling would otherwise call onNameChanged halfway through. The price is that
    // callers must call GetChosenName themselves afterwards.
    QSignalBlocker blocker(m_pNames);
    m_pNames->clear();
    if (entryIndex < 0 || entryIndex >= static_cast<int>(m_row.entries.size()))
        return;
    const RoomNameTable::Entry& entry = m_row.entries[static_cast<size_t>(entryIndex)];
    // A group of one name shows that name, so the list never looks as if
    // nothing could be chosen.
    const std::vector<std::string> names = entry.subNames.empty() ? std::vector{entry.name} : entry.subNames;
    for (const std::string& name : names)
        m_pNames->addItem(QString::fromStdString(name));
    m_pNames->setCurrentRow(0);
}

void CRoomNameDlg::GetChosenName()
{
    int entryIndex = selectedEntry();
    if (entryIndex < 0)
        return;
    const RoomNameTable::Entry& entry = m_row.entries[static_cast<size_t>(entryIndex)];
    // A group without sub-names is itself the name, whether or not the right list has a selection.
    if (entry.subNames.empty()) {
        m_strName = entry.name;
        return;
    }
    int nameRow = selectedRow(m_pNames);
    // Without a valid row the name chosen earlier stays.
    if (nameRow >= 0 && nameRow < static_cast<int>(entry.subNames.size()))
        m_strName = entry.subNames[static_cast<size_t>(nameRow)];
}

void CRoomNameDlg::ShowName(const std::string& name)
{
    for (int row = 0; row < m_pGroups->count(); ++row) {
        const int entryIndex = m_pGroups->item(row)->data(Qt::UserRole).toInt();
        const RoomNameTable::Entry& entry = m_row.entries[static_cast<size_t>(entryIndex)];
        const auto named = std::find(entry.subNames.begin(), entry.subNames.end(), name);
        // A name matches as the group's own or as one of its sub-names; the first matching group
        // in list order wins.
        if (entry.name != name && named == entry.subNames.end())
            continue;
        // Selecting another group refills the right list through onGroupChanged, so this must come
        // before the row there is set.
        m_pGroups->setCurrentRow(row);
        if (named != entry.subNames.end())
            m_pNames->setCurrentRow(static_cast<int>(named - entry.subNames.begin()));
        GetChosenName();
        return;
    }
}

int CRoomNameDlg::selectedEntry() const
{
    int row = selectedRow(m_pGroups);
    return row < 0 ? -1 : m_pGroups->item(row)->data(Qt::UserRole).toInt();
}

void CRoomNameDlg::onGroupChanged()
{
    int entryIndex = selectedEntry();
    if (entryIndex < 0)
        return;
    FillNames(entryIndex);
    GetChosenName();
}

void CRoomNameDlg::onGroupDoubleClicked()
{
    int entryIndex = selectedEntry();
    if (entryIndex < 0)
        return;
    const RoomNameTable::Entry& entry = m_row.entries[static_cast<size_t>(entryIndex)];
    // A group with several names needs a choice on the right, so a double click closes the dialog
    // only for a group that is its own name.
    if (!entry.subNames.empty())
        return;
    m_strName = entry.name;
    accept();
}

void CRoomNameDlg::onNameChanged()
{
    if (selectedRow(m_pNames) >= 0)
        GetChosenName();
}

void CRoomNameDlg::onNameDoubleClicked()
{
    if (selectedRow(m_pNames) < 0)
        return;
    GetChosenName();
    accept();
}
