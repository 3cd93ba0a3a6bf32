#pragma once

#include <string>

class CHouseEditor;

// The texts and enable states of the undo and redo menu items.
namespace UndoMenuText {
// "元に戻す - <caption>\tCtrl+Z"; false (and "元に戻す\tCtrl+Z") when there is no step.
bool ForUndo(CHouseEditor& history, std::string& text);
// "やり直し - <caption>\tCtrl+R"; false (and "やり直し\tCtrl+R") when there is no step.
bool ForRedo(CHouseEditor& history, std::string& text);
} // namespace UndoMenuText
