#pragma once

#include <functional>

class CArchiBase;
class CHouse;
class CHouseEditor;

// Replaces every alive element of the house, on every story and the site,
// by an edited copy in one undo step; the plan options holder stays.
namespace WholePlanEdit {

// `keeps` leaves an element as it is; `reshape` edits each copy. False when
// the step could not be opened.
bool ReplaceAll(CHouse& house, CHouseEditor& history, const char* caption,
                const std::function<bool(CArchiBase&)>& keeps,
                const std::function<void(CArchiBase&)>& reshape);

} // namespace WholePlanEdit
