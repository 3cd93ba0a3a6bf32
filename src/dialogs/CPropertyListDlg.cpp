/*
 * Lists the parts of a selection by name, lets the user pick one and moves that part to the head
 * of the selection. RunOn drives it: the constructor fills the list, accept keeps the chosen row
 * and MoveToFront reorders the selection by it. The row serves as an index because both sides walk
 * the selection through ElementsOf, which drops null entries the same way, so the selection must
 * not change while the dialog is open.
 */
#include "CPropertyListDlg.h"

#include "CActProcManager.h"
#include "CArchiBase.h"
#include "CArchiSet.h"
#include "CPlotView.h"
#include "CRoomData.h"
#include "CRoomEx.h"
#include "MessageBox.h"
#include "WallNaming.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const char* TypeName(int type)
{
    static const std::pair<int, const char*> kNames[] = {
        {kTypeRoom, "部屋"},   {kTypeWall, "壁"},          {kTypePost, "柱"},        {kTypeFitting, "建具"},
        {kTypeFixture, "備品"}, {kTypeCompass, "方位計"},  {kTypeText, "文字"},      {kTypeLine, "線"},
        {kTypeDimension, "寸法"}, {kTypeMark, "マーク"},   {kTypeArc, "円弧"},       {kTypePolygonStair, "階段"},
    };
    for (const auto& [code, name] : kNames)
        if (code == type)
            return name;
    return "部材";
}

std::vector<CArchiBase*> ElementsOf(CArchiSet& selection)
{
    std::vector<CArchiBase*> elements;
    for (auto position = selection.GetHeadPosition(); position;)
        if (CArchiBase* element = selection.GetNext(position))
            elements.push_back(element);
    return elements;
}

} // namespace

CPropertyListDlg::CPropertyListDlg(CArchiSet& selection, QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pList(new QListWidget)
{
    setWindowTitle(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
    SetControlId(m_pList, kListId);
    for (CArchiBase* element : ElementsOf(selection)) {
        m_names.push_back(NameOf(element, selection));
        m_pList->addItem(QString::fromStdString(m_names.back()));
    }
    m_pList->setCurrentRow(m_names.empty() ? -1 : 0);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &CPropertyListDlg::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
}

std::string CPropertyListDlg::NameOf(CArchiBase* element, CArchiSet& selection)
{
    const int type = element->GetType();
    if (type == kTypeWall)
        return GetWallName(element, selection);
    // The kind comes first, then the part's own name: a room of type 洋室 is listed as 部屋 洋室, a post
    // without a name just as 柱.
    std::string name = TypeName(type);
    std::string own;
    if (auto* room = dynamic_cast<CRoomEx*>(element))
        own = room->GetRoomData().Name;
    else
        own = element->GetName();
    return own.empty() ? name : name + " " + own;
}

void CPropertyListDlg::accept()
{
    // The current row is -1 when the list is empty; OK then leaves the dialog open.
    m_nChosen = m_pList->currentRow();
    if (m_nChosen < 0)
        return;
    CActDialog::accept();
}

void CPropertyListDlg::MoveToFront(CArchiSet& selection, int index)
{
    std::vector<CArchiBase*> elements = ElementsOf(selection);
    if (index <= 0 || index >= static_cast<int>(elements.size()))
        return;
    // Turns only the first index + 1 entries: with index 2, A B C D becomes C A B D, so the others
    // keep their order.
    std::rotate(elements.begin(), elements.begin() + index, elements.begin() + index + 1);
    // The vector already holds the pointers, so the selection can be emptied and refilled in the
    // new order.
    selection.DeselectAll();
    for (CArchiBase* element : elements) {
        selection.Add(element, CObjectEntry::kNone);
        element->SetHighlight(1);
    }
}

int CPropertyListDlg::RunOn(CPlotView& view)
{
    CActProcManager* manager = view.GetToolManager();
    CArchiSet* selection = manager ? manager->GetSelection() : nullptr;
    if (!selection || selection->IsEmpty())
        return -1;
    CPropertyListDlg dialog(*selection, &view);
    if (dialog.DoModal() != IDOK)
        return -1;
    MoveToFront(*selection, dialog.GetChosen());
    // This is the row as it was listed; after the move the part itself stands at index 0.
    return dialog.GetChosen();
}
