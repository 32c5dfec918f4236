#pragma once
// The analyses of the curves a table shows (the current one and the kept ones), each computed once
// for as long as its curve stays among the recent ones: the window redraws its panel often, and a
// fit takes milliseconds.

#include "analysis/SummationAnalysis.h"

#include <deque>
#include <string>
#include <vector>

namespace virelon::sim {

class AnalysisMemo {
public:
    const SummationAnalysis& Of(const SummationCurve& curve);

private:
    struct Entry {
        SummationCurve Curve;
        SummationAnalysis Analysis;
    };
    std::deque<Entry> entries_;
};

// One column of an analysis table: a curve's label ("current run", a kept curve's label) and its
// analysis.
struct AnalysisColumn {
    std::string Label;
    SummationAnalysis Analysis;
};

} // namespace virelon::sim
