#pragma once
// Marks a text of the Qt-free layers that the window shows in the user's language. Qt's lupdate
// finds the text by this name and puts it into the catalogues; the window translates it where it
// shows it, with the same context. Here it is the text itself, so the companion and the files
// keep the English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

// A marked text (its context and English) in the language the reader reads: the window passes
// its translation, the companion, the files and the documentation keep the English.
using TextIn = std::string (*)(const char* context, const char* english);
inline std::string InEnglish(const char*, const char* english) { return english; }

// `pattern` with "%1", "%2", ... replaced by the values in order.
inline std::string Filled(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t n = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && n < values.size() && n < 9) {
            text += values[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The values that fill `pattern` in to `text`, by their numbers ("%1" first), or nullopt when
// `text` is not `pattern` filled in. Each placeholder takes the text up to the first place where
// the rest of the pattern's own words follow; two placeholders side by side never match.
std::optional<std::vector<std::string>> Unfilled(std::string_view text, std::string_view pattern);

} // namespace virelon
