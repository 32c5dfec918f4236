/*
 * Analyses the model's swept curve and appends the values and a possible hint to the result,
 * keeping what it already holds.
 */
#include "batch/BatchAnalyse.h"

#include "analysis/SummationAnalysis.h"

namespace virelon::batch {

void AddAnalysis(const Model& m, FileResult& result)
{
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(sim::SweptCurve(m));
    for (const auto& [name, value] : sim::AnalysisValues(analysis))
        result.text += name + "=" + value + "\n";
    if (!analysis.Hint.empty())
        result.warnings.push_back(analysis.Hint);
}

} // namespace virelon::batch
