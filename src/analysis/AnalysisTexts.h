#pragma once
// The analysis's texts that carry a number or another text, as patterns. The analysis fills them
// in ("fewer than 5 radii to fit"), which the companion and the files take as they are; the window
// finds the pattern again in the text and shows it in its language with the same values
// (AnalysisText).

#include "model/Translatable.h"

namespace virelon::sim {

inline constexpr const char* FewerRadiiComputed = QT_TRANSLATE_NOOP("Analysis", "fewer than %1 radii computed");
inline constexpr const char* FewerRadiiToFit = QT_TRANSLATE_NOOP("Analysis", "fewer than %1 radii to fit");
inline constexpr const char* RangeEndsBeforeTheLastArrival = QT_TRANSLATE_NOOP(
    "Analysis", "the range ends at time %1, before the last arrival at %2: the curve shows only the rising response");
// %1: the better model's name.
inline constexpr const char* ApproachedInALimit =
    QT_TRANSLATE_NOOP("Analysis", "%1 (approached in a limit, no finite best fit)");

inline constexpr const char* AnalysisPatterns[] = {FewerRadiiComputed, FewerRadiiToFit, RangeEndsBeforeTheLastArrival,
                                                   ApproachedInALimit};

} // namespace virelon::sim
