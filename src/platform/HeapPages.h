#pragma once

// Asks the C library to keep the program's heap in large pages. A drawing of
// a few thousand elements takes tens of thousands of small allocations; on
// machines where each first touch of a fresh 4 KiB page is costly (virtual
// machines above all) those page faults are a good part of opening it. Called
// once, first thing in main, before the heap has grown; does nothing where the
// system offers no large pages. Returns whether the advice was taken.
bool PreferLargeHeapPages();
