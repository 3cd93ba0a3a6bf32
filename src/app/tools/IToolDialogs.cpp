/*
 * Keeps one program-wide pointer to the dialogs and never deletes it.
 */
#include "IToolDialogs.h"

namespace {
IToolDialogs* g_toolDialogs = nullptr;
}

IToolDialogs* GetToolDialogs()
{
    return g_toolDialogs;
}

void SetToolDialogs(IToolDialogs* dialogs)
{
    g_toolDialogs = dialogs;
}
