#pragma once

#include "CActDialog.h"

class CColorButton;

// A page of a tabbed settings sheet. Created inside the sheet it has no
// buttons of its own: Enter presses the sheet's OK and Esc its Cancel.
class CSheetPage : public CActDialog {
    Q_OBJECT

public:
    using CActDialog::CActDialog;

    // Makes the page a child window of the sheet.
    virtual void CreatePage(QWidget* parent);
    bool IsEmbedded() const { return m_bEmbedded; }

protected:
    // A colour button of a swatch's size: in a row it would shrink to nothing.
    static CColorButton* NewColorButton(QWidget* parent);
    // Lets the user pick the colour of a colour button; the button shows the
    // colour chosen.
    void PickButtonColor(CColorButton& button, int& colour, const QString& title);
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bEmbedded = false;
};
