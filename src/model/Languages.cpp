/*
 * Turns locale names into offered language codes and picks the one the window uses. The choice
 * falls through in steps: an exact match on the user's setting, then the environment's variables,
 * then English. LANGUAGE's entries and the locale itself go through the same lookup, whose empty
 * result tells the caller to go on searching.
 */
#include "model/Languages.h"

#include <algorithm>

namespace virelon {

namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

std::string OfferedLanguageFor(std::string_view name)
{
    // "ll_CC.codeset@modifier": the codeset and the modifier say nothing about the language.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    // Compared after the cut, so "C.UTF-8" gives English as well.
    if (name == "C" || name == "POSIX")
        return SourceLanguage;
    const std::string_view language = name.substr(0, name.find('_'));
    // Full codes go first: "pt_BR" is found here, "pt_PT" only by its language below.
    for (const OfferedLanguage& offered : OfferedLanguages)
        if (name == offered.Code)
            return offered.Code;
    // A country without a catalogue of its own takes its language's ("de_AT", "es_MX"); the one
    // Portuguese offered is Brazil's.
    for (const OfferedLanguage& offered : OfferedLanguages) {
        const std::string_view code = offered.Code;
        if (!language.empty() && code.substr(0, code.find('_')) == language)
            return offered.Code;
    }
    return {};
}

std::string DesktopLanguage(const LanguageEnvironment& environment)
{
    const char* locale = Set(environment.LcAll)        ? environment.LcAll
                         : Set(environment.LcMessages) ? environment.LcMessages
                         : Set(environment.Lang)       ? environment.Lang
                                                       : "C";
    const std::string_view localeName = locale;
    if (localeName == "C" || localeName == "POSIX")
        return SourceLanguage;
    if (Set(environment.Language)) {
        std::string_view list = environment.Language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string found = OfferedLanguageFor(list.substr(0, colon));
            // An empty entry or a language that is not offered is passed over: "it:fr" gives "fr".
            if (!found.empty())
                return found;
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    const std::string found = OfferedLanguageFor(localeName);
    return found.empty() ? SourceLanguage : found;
}

std::string InterfaceLanguage(std::string_view chosen, const LanguageEnvironment& environment)
{
    // Only a full code counts as a choice; an empty text or "de_AT" falls through to the desktop's
    // language.
    for (const OfferedLanguage& offered : OfferedLanguages)
        if (chosen == offered.Code)
            return offered.Code;
    return DesktopLanguage(environment);
}

} // namespace virelon
