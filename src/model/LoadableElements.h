#pragma once

#include <span>

struct CRuntimeClass;

// Every element class a drawing file may name. Readers create elements by
// class name, and a class whose code nothing else refers to would otherwise be
// left out of a program linked from the static libraries, so that its records
// could not be read; asking for this list keeps every one of them in.
std::span<const CRuntimeClass* const> LoadableElementClasses();
