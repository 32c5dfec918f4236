#pragma once
// The area-summation analysis of a swept curve: the measures (SummationMeasures.h), the
// difference-of-Gaussians and ratio-of-Gaussians fits (SummationFit.h) compared by their AIC, and
// the hint about a range that ends before the last arrival. Its texts are one list of name=value
// lines that the window's panel, the console companion, the CSV and the report all show.

#include "analysis/SummationCurve.h"
#include "analysis/SummationFit.h"
#include "analysis/SummationMeasures.h"

#include <string>
#include <utility>
#include <vector>

namespace virelon::sim {

// The hint shown when the last averaged point lies before the last signal has arrived, so the
// curve holds only the rising part of the response; empty otherwise. Without `times` it names no
// time: the last arrival follows from the field's values, which a lesson may hide.
std::string RangeHint(const SummationCurve& curve, bool times = true);

struct SummationAnalysis {
    SummationMeasures Measures;
    ModelFit Fit;   // the difference of Gaussians
    ModelFit Ratio; // the ratio of Gaussians
    std::string Hint;
};

SummationAnalysis AnalyseCurve(const SummationCurve& curve);

// One line of the analysis: its name, its text (a number text to six significant digits, more than
// the curve carries, a word, or "undefined: <reason>") and the exact number behind the text (NaN
// for a word or an undefined measure).
struct AnalysisLine {
    std::string Name;
    std::string Text;
    double Value;
};

// The analysis' lines in a fixed order: the one list every door of the analysis shows.
std::vector<AnalysisLine> AnalysisLines(const SummationAnalysis& analysis);

// The lines as name=value pairs of their texts.
std::vector<std::pair<std::string, std::string>> AnalysisValues(const SummationAnalysis& analysis);

// A measure's text as AnalysisValues gives it.
std::string MeasureText(const Measure& measure);

} // namespace virelon::sim
