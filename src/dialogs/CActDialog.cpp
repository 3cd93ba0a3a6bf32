/*
 * Carries a dialog through its run: the caller hands over tool and view, DoModal opens the window,
 * the first show fills the controls, and the buttons end the run as IDOK or IDCANCEL. A control is
 * found by number because SetControlId stores the id as decimal text in the object name, so id 1
 * becomes "1". Tool and view are plain pointers that must stay valid while the dialog uses them.
 */
#include "CActDialog.h"

#include "ColorRefConversion.h"
#include "MessageBox.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>

CActDialog::CActDialog(int templateId, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId)
{
    setModal(true);
}

CActDialog::~CActDialog() = default;

void CActDialog::SetViewTransform(CViewTransform*) {}

void CActDialog::SetOwnerProc(CActProc* proc)
{
    m_pOwnerProc = proc;
}

CActProc* CActDialog::GetOwnerProc()
{
    return m_pOwnerProc;
}

void CActDialog::SetView(IToolView* view)
{
    m_pView = view;
}

IToolView* CActDialog::GetView()
{
    return m_pView;
}

void CActDialog::OnElementApplied(IToolView*, CArchiBase*) {}

int CActDialog::DoModal()
{
    if (!HasWindow())
        return kRunFailed;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QWidget* CActDialog::GetDlgItem(int controlId) const
{
    return findChild<QWidget*>(QString::number(controlId));
}

bool CActDialog::PressHostButton(int buttonId)
{
    QWidget* host = parentWidget() ? window() : nullptr;
    // A dialog that is itself the window gets itself from window(), so it has no host to click in.
    if (!host || host == this)
        return false;
    for (auto* button : host->findChildren<QPushButton*>(QString::number(buttonId))) {
        // The page's own buttons may carry the same ids, so those inside it are passed over.
        if (!isAncestorOf(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

void CActDialog::SetControlId(QWidget* control, int controlId)
{
    control->setObjectName(QString::number(controlId));
}

QWidget* CActDialog::CreateButtonRow(const QString& okText, const QString& cancelText)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    // Only a null text leaves the button out; an empty but non-null one still builds it.
    if (!okText.isNull()) {
        auto* ok = new QPushButton(okText, row);
        SetControlId(ok, IDOK);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(ok);
    }
    if (!cancelText.isNull()) {
        auto* cancel = new QPushButton(cancelText, row);
        SetControlId(cancel, IDCANCEL);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        layout->addWidget(cancel);
    }
    return row;
}

bool CActDialog::PickColor(COLORREF& colour, const QString& title)
{
    QColor chosen = QColorDialog::getColor(ToQColor(colour), this, title);
    // Cancelling returns an invalid colour, and the caller's value then stays untouched.
    if (!chosen.isValid())
        return false;
    colour = FromQColor(chosen);
    return true;
}

void CActDialog::InitDialog()
{
    if (m_bInitialised)
        return;
    // Set before the call, so a nested InitDialog cannot fill the controls twice.
    m_bInitialised = true;
    OnInitDialog();
}

void CActDialog::showEvent(QShowEvent* event)
{
    if (isWindow())
        InitDialog();
    QDialog::showEvent(event);
}
