#pragma once
// What a lesson hides, decided once for every door: while it hides the field and until the
// reveal, the values of the receptive-field tab but the field's radius (which the empty field
// shows), and the derived values that give them away. What the student's own probes show — the
// field's extent, the PSTH with its phases, the sweep's radii, the stimulus and PSTH settings — is
// no secret.

#include "model/HiddenValues.h"
#include "model/ParameterRanges.h"
#include "persistence/Lesson.h"

namespace virelon::lesson {

HiddenValues WhatIsHidden(const Lesson& lesson, bool revealed);

// Whether the student may change `p`: not while the field is hidden (the five values of the
// field's tab: the radius follows the others), nor when the lesson locks it.
bool IsLocked(const Lesson& lesson, bool revealed, Param p);

} // namespace virelon::lesson
