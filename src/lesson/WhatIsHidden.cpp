/*
 * Hiding and locking rest on one shared test, so a reveal ends both for the field's parameters,
 * while the locks a lesson names itself stay.
 */
#include "lesson/WhatIsHidden.h"

#include <algorithm>

namespace virelon::lesson {

namespace {
bool FieldHidden(const Lesson& lesson, bool revealed) { return lesson.HideReceptiveField && !revealed; }

bool OfTheField(Param p)
{
    return std::find(HiddenFieldParameters.begin(), HiddenFieldParameters.end(), p) != HiddenFieldParameters.end();
}
} // namespace

HiddenValues WhatIsHidden(const Lesson& lesson, bool revealed)
{
    HiddenValues hidden;
    if (!FieldHidden(lesson, revealed))
        return hidden;
    // Only this loop skips the radius; OfTheField does not, so it can be shown and still be
    // locked.
    for (Param p : HiddenFieldParameters)
        if (p != Param::RadiusOfReceptiveField)
            hidden.Parameters[static_cast<std::size_t>(p)] = true;
    hidden.Derived = true;
    return hidden;
}

bool IsLocked(const Lesson& lesson, bool revealed, Param p)
{
    return (FieldHidden(lesson, revealed) && OfTheField(p))
           || std::find(lesson.Locked.begin(), lesson.Locked.end(), RangeOf(p).Name) != lesson.Locked.end();
}

} // namespace virelon::lesson
