/*
 * Shows a modal Qt message box for a Windows-style request and answers with the matching ID code.
 * The style word packs icon, button set and default button, and each part is read on its own. One
 * table of button and answer pairs serves to build the box, pick its default and translate the
 * click back.
 */
#include "CQtMessageService.h"

#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(unsigned style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The fallback is a lone OK, so the list is never empty.
std::vector<ButtonAnswer> buttonsOf(unsigned style)
{
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

} // namespace

int CQtMessageService::Show(const std::string& text, const std::string& caption, unsigned style)
{
    // NoButton keeps the box bare until the loop below adds the buttons from the table.
    QMessageBox box(iconOf(style), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<ButtonAnswer> buttons = buttonsOf(style);
    for (const ButtonAnswer& entry : buttons)
        box.addButton(entry.button);
    // This is an answer code, not a button, so it is matched through the table; without a match Qt
    // chooses the default.
    const int defaultAnswer = DefaultAnswer(style);
    for (const ButtonAnswer& entry : buttons)
        if (entry.answer == defaultAnswer)
            box.setDefaultButton(entry.button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonAnswer& entry : buttons)
        if (entry.button == clicked)
            return entry.answer;
    // Closed without a button: the way out the box offers.
    return buttons.size() == 1 ? IDOK : IDCANCEL;
}
