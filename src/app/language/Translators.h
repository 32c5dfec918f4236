#pragma once
// Loads the window's catalogue and Qt's own (its dialogs' buttons and file dialogs) for the
// interface language, before any window is made: texts are translated where they are set.

#include "model/Languages.h"

#include <QString>

#include <string>

namespace virelon {

// The locale variables of this process.
LanguageEnvironment EnvironmentNow();

// Installs the translators for `code`, one of OfferedLanguages (English: none, so every text is
// the program's own). Qt's catalogue comes from Qt's translations folder; a missing one leaves
// Qt's dialogs in English. Returns false when the program's own catalogue could not be loaded.
bool InstallTranslators(const std::string& code);

// Removes what InstallTranslators installed: the window speaks English again.
void RemoveTranslators();

// The language the window speaks since InstallTranslators: "en" before.
const std::string& LanguageInUse();

// `source` (a text of `context`) in the language `code`, without installing anything; `source`
// itself when that catalogue has no translation for it.
QString TranslatedInto(const std::string& code, const char* context, const char* source);

} // namespace virelon
