#pragma once

// Keeps the drafting tools linked where nothing names them: the linker drops
// the object files of a static library nobody refers to, and with them the
// tools' registration by class name. The program links the whole library;
// tests call this once.
void RegisterDraftTools();
