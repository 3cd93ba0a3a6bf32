#pragma once

#include "CCellArray.h"
#include "CCellCompoEx.h"

// An owning array of plan symbols: the base of the cell library.
using CCellCompoExArray = COwningCellArray<CCellCompoEx>;
