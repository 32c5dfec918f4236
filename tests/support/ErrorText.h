#pragma once
// The text a failing call shows the user, so that tests compare the exact wording.

#include "model/Errors.h"

#include <string>

namespace virelon::test {

// The text of the VirelonError that `action` throws, or "" when it throws none.
template <class Action>
std::string ErrorText(Action&& action)
{
    try {
        action();
    } catch (const VirelonError& e) {
        return e.what();
    }
    return "";
}

} // namespace virelon::test
