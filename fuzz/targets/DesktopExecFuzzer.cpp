// A desktop entry as the desktop names it for the manual's file type: the
// program of its Exec line is started with the manual as its argument, so
// what comes back is a program name, never a field code or a name with
// control characters (a line break among them) in it.
#include "DesktopViewer.h"
#include "FuzzEnvironment.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string program = DesktopViewer::ExecProgram(std::string(InputText(data, size)));
    for (const char c : program)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            std::abort();
    if (!program.empty() && program.front() == '%')
        std::abort();
    return 0;
}
