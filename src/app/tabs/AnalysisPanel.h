#pragma once
// The analysis panel's text: the measures and both fits of the current curve and of every kept
// one, a column each, with the reasons for what is undefined and the hints about the range below.

#include "analysis/AnalysisMemo.h"

#include <QString>

#include <vector>

namespace virelon {

QString AnalysisPanelHtml(const std::vector<sim::AnalysisColumn>& columns);

} // namespace virelon
