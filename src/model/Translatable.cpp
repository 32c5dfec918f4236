/*
 * Recovers the values from a filled pattern in one pass over both strings, without going back to
 * try a longer value.
 */
#include "model/Translatable.h"

namespace virelon {

std::optional<std::vector<std::string>> Unfilled(std::string_view text, std::string_view pattern)
{
    const auto placeholderAt = [&](std::size_t i) {
        // "%0" and a "%" at the very end count as ordinary characters.
        return i + 1 < pattern.size() && pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    };
    std::vector<std::string> values;
    std::size_t at = 0; // in text
    std::size_t i = 0;  // in pattern
    while (i < pattern.size()) {
        if (!placeholderAt(i)) {
            if (at >= text.size() || text[at] != pattern[i])
                return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        const std::size_t number = static_cast<std::size_t>(pattern[i + 1] - '1');
        i += 2;
        // The pattern's own words up to the next placeholder or its end.
        std::size_t next = i;
        while (next < pattern.size() && !placeholderAt(next))
            ++next;
        const std::string_view words = pattern.substr(i, next - i);
        if (words.empty() && next < pattern.size())
            return std::nullopt;
        std::size_t end = text.size();
        // Searching forward for the last words would stop too early: "%1 px" against "3 px px"
        // must give "3 px". The comparison with `at` keeps those words from overlapping matched
        // text, so "ab%1b" refuses "ab".
        if (!words.empty()) {
            // At the end of the pattern the words must end the text too.
            end = next == pattern.size() ? (text.ends_with(words) && text.size() - words.size() >= at
                                                ? text.size() - words.size()
                                                : std::string_view::npos)
                                         : text.find(words, at);
            if (end == std::string_view::npos)
                return std::nullopt;
        }
        // Placeholders may come in any order; a number the pattern skips leaves an empty string,
        // and a repeated one keeps its last value.
        if (values.size() <= number)
            values.resize(number + 1);
        values[number] = std::string(text.substr(at, end - at));
        // The words themselves are matched by the next rounds.
        at = end;
    }
    if (at != text.size())
        return std::nullopt;
    return values;
}

} // namespace virelon
