/*
 * Lets a dialog serve as a page inside a host sheet. CreatePage switches it to embedded mode, and
 * from then on Enter and Esc are passed to the host's buttons, while other keys, or a page that
 * was never embedded, take the base dialog's path. The colour helpers keep a caller's value and
 * its button in step.
 */
#include "CSheetPage.h"

#include "CColorButton.h"
#include "MessageBox.h"

#include <QKeyEvent>
#include <QPushButton>

void CSheetPage::CreatePage(QWidget* parent)
{
    m_bEmbedded = true;
    // Qt::Widget drops the dialog's window flag, without which the page would stay a window of its
    // own. setParent also hides the page, so it has to be shown afterwards.
    setParent(parent, Qt::Widget);
}

void CSheetPage::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int button = key == Qt::Key_Return || key == Qt::Key_Enter ? IDOK
                       : key == Qt::Key_Escape                       ? IDCANCEL
                                                                     : 0;
    if (!m_bEmbedded || button == 0) {
        CActDialog::keyPressEvent(event);
        return;
    }
    PressHostButton(button);
}

CColorButton* CSheetPage::NewColorButton(QWidget* parent)
{
    auto* button = new CColorButton(parent);
    button->setFixedSize(48, 24);
    return button;
}

void CSheetPage::PickButtonColor(CColorButton& button, int& colour, const QString& title)
{
    COLORREF chosen = static_cast<COLORREF>(colour);
    if (!PickColor(chosen, title))
        return;
    colour = static_cast<int>(chosen);
    button.SetColor(chosen);
}
