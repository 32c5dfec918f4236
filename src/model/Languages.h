#pragma once
// The languages the window speaks and how the one in use is chosen: the user's choice in
// View > "Language" when there is one, else the desktop's, read from the environment as gettext
// reads it. Below the window, as lesson files carry texts in these languages too.

#include <array>
#include <string>
#include <string_view>

namespace virelon {

struct OfferedLanguage {
    const char* Code; // as the catalogues and the settings key name it
    const char* Name; // in the language itself, so a user can find their own in any language
};

// English first: the texts of the program are written in it and need no catalogue.
inline constexpr std::array<OfferedLanguage, 5> OfferedLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
}};
inline constexpr const char* SourceLanguage = "en";
// The languages with a catalogue: all but English.
inline constexpr std::array<const char*, 4> TranslatedLanguages{"de", "fr", "es", "pt_BR"};

// The locale variables that name the desktop's language; null for an unset one.
struct LanguageEnvironment {
    const char* Language = nullptr;   // LANGUAGE: a list of languages, "de:fr"
    const char* LcAll = nullptr;      // LC_ALL
    const char* LcMessages = nullptr; // LC_MESSAGES
    const char* Lang = nullptr;       // LANG
};

// The offered language a locale or language name stands for ("de_AT.UTF-8" -> "de", "pt" ->
// "pt_BR", "C" -> "en"); empty when none is offered for it.
std::string OfferedLanguageFor(std::string_view name);

// The desktop's language as gettext finds it: the first set of LC_ALL, LC_MESSAGES and LANG names
// the locale; unless that is "C" or "POSIX" (or none is set), the first entry of LANGUAGE's list
// that names an offered language wins, else the locale's own language. English when nothing
// offered is named.
std::string DesktopLanguage(const LanguageEnvironment& environment);

// The language the window speaks: `chosen` (View > "Language", from the settings) when it is an
// offered one, else the desktop's.
std::string InterfaceLanguage(std::string_view chosen, const LanguageEnvironment& environment);

} // namespace virelon
