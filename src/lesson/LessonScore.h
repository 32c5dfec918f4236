#pragma once
// Judging a student's map against the lesson's neuron: whether the field is ON or OFF under a
// mark is the sign of the model's field weight there, never a colour of a picture, so the score
// is the same in every palette and outside the window.

#include "model/Model.h"
#include "persistence/LessonMap.h"

#include <vector>

namespace virelon::lesson {

enum class Region { On, Off, Neither };

// The field under the point x right and y up from the field centre, in pixels, for the model's
// current field values: On where the weight is above 0, Off where it is below, Neither where it
// is 0 or NaN and outside the picture. Throws "Floating point division by zero" when
// Speed * Period is 0.
Region RegionAt(const Model& m, int x, int y);

// The radius of the ON centre along the row through the centre, to the right: the count of
// pixels from the centre on whose weight is above 0 (0 when the centre is not ON).
double TrueCentreRadius(const Model& m);

// Sets each mark's Right (an ON mark over an ON region, an OFF mark over an OFF one) and returns
// the score for the model's current field.
MapScore ScoreMarks(const Model& m, std::vector<MapMark>& marks);

} // namespace virelon::lesson
