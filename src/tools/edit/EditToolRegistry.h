#pragma once

// Keeps the editing tools in the program: the linker drops the object files
// of a static library nobody refers to, and with them the tools' registration
// by class name. The program calls this once at start-up.
void RegisterEditTools();
