#include "analysis/AnalysisMemo.h"

namespace virelon::sim {

namespace {
// The current curve and eight kept ones, with room for the curves just replaced.
constexpr std::size_t Remembered = 18;
} // namespace

const SummationAnalysis& AnalysisMemo::Of(const SummationCurve& curve)
{
    for (const Entry& e : entries_)
        if (e.Curve == curve)
            return e.Analysis;
    if (entries_.size() >= Remembered)
        entries_.pop_front();
    entries_.push_back({curve, AnalyseCurve(curve)});
    return entries_.back().Analysis;
}

} // namespace virelon::sim
