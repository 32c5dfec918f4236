#include "batch/BatchAnalyse.h"

#include "simulation/SummationAnalysis.h"

namespace virelon::batch {

std::string AnalysisText(const Model& m)
{
    std::string text;
    for (const auto& [name, value] : sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(m))))
        text += name + "=" + value + "\n";
    return text;
}

} // namespace virelon::batch
