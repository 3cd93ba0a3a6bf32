#pragma once

// Makes the desktop's palette answer GetSysColor; call once a Qt application exists.
void InstallQtSystemColors();
