#pragma once
// What the program's texts leave out while a lesson hides its neuron: the parameters each text
// writes as "hidden", and whether the values derived from them that would give them away (the
// path lengths and arrival delays, where the field's centre ends) are left out too. Empty — as
// outside a lesson — every text is as it always is. The lesson decides it (lesson/WhatIsHidden.h);
// every text that lists parameters or derived values reads it from the model.

#include "model/Translatable.h"

#include <array>

namespace virelon {

// The word that stands in a text in place of a hidden value (the window's texts show it
// translated, the files keep it).
inline constexpr const char* HiddenText = QT_TRANSLATE_NOOP("HiddenValues", "hidden");

struct HiddenValues {
    // By the parameter table's order (Param).
    std::array<bool, 13> Parameters{};
    bool Derived = false;

    bool Any() const
    {
        for (bool p : Parameters)
            if (p)
                return true;
        return Derived;
    }
    bool operator==(const HiddenValues&) const = default;
};

} // namespace virelon
