/*
 * Builds the label of the undo or redo menu item: the history is asked for the step's caption, and
 * its answer decides both whether the caption joins the text and what is returned.
 */
#include "UndoMenuText.h"

#include "CHouseEditor.h"

namespace UndoMenuText {

namespace {

bool build(bool hasStep, const std::string& caption, const char* verb, const char* accelerator,
           std::string& text)
{
    text = verb;
    if (hasStep)
        text += " - " + caption;
    text += accelerator;
    return hasStep;
}

} // namespace

bool ForUndo(CHouseEditor& history, std::string& text)
{
    std::string caption;
    bool hasStep = history.GetUndoName(caption);
    return build(hasStep, caption, "元に戻す", "\tCtrl+Z", text);
}

bool ForRedo(CHouseEditor& history, std::string& text)
{
    std::string caption;
    bool hasStep = history.GetRedoName(caption);
    return build(hasStep, caption, "やり直し", "\tCtrl+R", text);
}

} // namespace UndoMenuText
