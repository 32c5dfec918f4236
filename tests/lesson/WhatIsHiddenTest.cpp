// What a lesson hides and locks, decided in one place for every door.

#include "lesson/WhatIsHidden.h"
#include "model/ParameterLabels.h"

#include <gtest/gtest.h>

#include <string>

namespace virelon {
namespace {

// The hidden parameters by model name, then "+derived" when the derived values are hidden.
std::string HiddenNames(const HiddenValues& h)
{
    // The names come in the order of the parameter table, parted by one blank. With only the
    // derived values hidden the text would start with that blank, as " +derived".
    std::string names;
    for (const ParameterRange& r : ParameterRanges)
        if (IsHidden(h, r.Id))
            names += std::string(names.empty() ? "" : " ") + r.Name;
    return names + (h.Derived ? " +derived" : "");
}

TEST(WhatIsHidden, TheFieldsValuesButItsRadiusUntilTheReveal)
{
    Lesson hidden;
    hidden.HideReceptiveField = true;
    hidden.AllowReveal = true;
    Lesson shown = hidden;
    shown.HideReceptiveField = false;
    Lesson lockedOnly = shown;
    lockedOnly.Locked = {"Speed", "PSTHbegin"};

    struct Case {
        const char* what;
        // A reference, so the three lessons above have to outlive the table of cases.
        const Lesson& lesson;
        bool revealed;
        const char* names;
    };
    // AllowReveal is set in all these lessons, as they are copies of the first. It uncovers
    // nothing by itself: the first case still hides four parameters, and only the revealed flag
    // empties the list.
    const Case cases[] = {
        {"a hidden field", hidden, false, "ExponentialDecay DistanceToSoma Speed Period +derived"},
        {"the same after the reveal", hidden, true, ""},
        {"a lesson that shows the field", shown, false, ""},
        {"locking hides nothing", lockedOnly, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HiddenValues h = lesson::WhatIsHidden(c.lesson, c.revealed);
        EXPECT_EQ(HiddenNames(h), c.names);
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(h.Any(), std::string(c.names) != "");
    }
}

TEST(WhatIsHidden, AHiddenFieldLocksItsFiveValuesAndTheLessonItsOwnList)
{
    Lesson l;
    l.HideReceptiveField = true;
    l.Locked = {"PSTHbegin"};
    auto locked = [&](bool revealed) {
        std::string names;
        for (const ParameterRange& r : ParameterRanges)
            if (lesson::IsLocked(l, revealed, r.Id))
                names += std::string(names.empty() ? "" : " ") + r.Name;
        return names;
    };
    // The field's radius is locked although the test above shows that it is not hidden. PSTHbegin
    // stands last because the loop follows the parameter table, not because the lesson's list is
    // added at the end.
    EXPECT_EQ(locked(false), "RadiusOfReceptiveField ExponentialDecay DistanceToSoma Speed Period PSTHbegin");
    EXPECT_EQ(locked(true), "PSTHbegin");
}

TEST(WhatIsHidden, TheTextsOfAParameterSetFollowIt)
{
    HiddenValues h;
    h.Parameters[static_cast<std::size_t>(Param::Speed)] = true;
    const Model m;
    // Comparing two truth values checks both ways: Speed has to be marked, and a mark on another
    // row fails as well.
    for (const LabelledValue& v : LabelledValues(ParameterSetOf(m), h))
        EXPECT_EQ(v.Hidden, std::string(v.Label.CodeName) == "Speed") << v.Label.CodeName;
    for (const LabelledValue& v : LabelledValues(m))
        EXPECT_FALSE(v.Hidden) << "a model outside a lesson hides nothing";
}

} // namespace
} // namespace virelon
