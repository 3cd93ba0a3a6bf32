#pragma once

#include <string>

// Message boxes: the user-facing failures and questions of the program, with its
// fixed texts. Every box goes through the installed CMessageService (a Qt one in
// the running program, a headless recorder in batch runs and tests).

// Style bits of a box: one button set, optionally an icon and a default button.
enum MessageStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};
constexpr unsigned MB_BUTTONMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFMASK = 0xF00;

// The answer a box gives.
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a box with the installed service and returns the button chosen. The
// caption defaults to the program's name.
int KvMessageBox(const std::string& text, unsigned style = MB_OK, const std::string& caption = {});

// The answer of the default button of a style: the first button unless
// MB_DEFBUTTON2/3 says otherwise.
int DefaultAnswer(unsigned style);
