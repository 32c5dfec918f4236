// A text filled in from a pattern gives its values back, so the window can show the pattern in
// its language with them; a text that is not the pattern filled in gives none.

#include "model/Translatable.h"

#include <gtest/gtest.h>

namespace virelon {
namespace {

using Values = std::vector<std::string>;

TEST(TextPattern, UnfilledGivesBackTheValuesOfAFilledText)
{
    struct Case {
        const char* pattern;
        const char* text;
        std::optional<Values> values;
    };
    const Case cases[] = {
        {"fewer than %1 radii to fit", "fewer than 5 radii to fit", Values{"5"}},
        {"%1 (approached in a limit)", "ratio of Gaussians (approached in a limit)", Values{"ratio of Gaussians"}},
        {"at time %1, before %2: the end", "at time 12.5, before 40: the end", Values{"12.5", "40"}},
        // The values by their numbers, whatever order a translation puts them in.
        {"%2 then %1", "b then a", Values{"a", "b"}},
        {"Kept %1", "Kept ", Values{""}},
        {"plain", "plain", Values{}},
        // Not the pattern filled in.
        {"fewer than %1 radii to fit", "fewer than 5 radii computed", std::nullopt},
        {"fewer than %1 radii to fit", "more than 5 radii to fit", std::nullopt},
        {"%1 (approached in a limit)", "converged", std::nullopt},
        {"%1 (approached in a limit)", "(approached in a limit) and more", std::nullopt},
        {"plain", "plainer", std::nullopt},
        {"%1%2", "ab", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
        EXPECT_EQ(Unfilled(c.text, c.pattern), c.values);
        if (c.values)
            EXPECT_EQ(Filled(c.pattern, *c.values), c.text);
    }
}

} // namespace
} // namespace virelon
