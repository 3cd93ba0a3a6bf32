#pragma once

// Links the image export and printing tools into the program, so that their
// commands find them by class name.
void RegisterOutputTools();
