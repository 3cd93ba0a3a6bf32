/*
 * Supplies the program's caption when none is given and passes the box to the current message
 * service; DefaultAnswer works from the style bits alone.
 */
#include "MessageBox.h"

#include "CMessageService.h"

namespace {

constexpr const char* kProgramCaption = "Kalvento3";

} // namespace

int KvMessageBox(const std::string& text, unsigned style, const std::string& caption)
{
    return CMessageService::Current().Show(text, caption.empty() ? kProgramCaption : caption, style);
}

int DefaultAnswer(unsigned style)
{
    // MB_YESNOCANCEL with MB_DEFBUTTON3 is 0x203: position 2, hence IDCANCEL.
    int position = (style & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : (style & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : 0;
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return position == 0 ? IDOK : IDCANCEL;
    case MB_YESNO:
        return position == 0 ? IDYES : IDNO;
    case MB_YESNOCANCEL:
        return position == 0 ? IDYES : position == 1 ? IDNO : IDCANCEL;
    default:
        return IDOK;
    }
}
