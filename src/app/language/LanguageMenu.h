#pragma once
// View > "Language": the desktop's language or one of the offered ones, taken at the next start.

class QMenu;

namespace virelon {

class TVirelonMainForm;

// Adds the submenu to `view`; when it opens, the item of the model's choice is checked.
void AddLanguageMenu(QMenu* view, TVirelonMainForm& form);

} // namespace virelon
