#pragma once
// The PSTH and the experiment's results as CSV that explains itself: a block of "# name = value"
// lines with the program and every parameter (window caption, code name, unit), a header row with
// the columns' names and units, then the rows, comma-separated with "." decimals and every number
// in the shortest text that reads back to the same double. The window's "CSV with header" saves
// and the console companion's --csv write these texts.

#include "model/Model.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virelon {

// The shortest decimal text that reads back to exactly `value` ("0.3", "1e-06", "nan", "inf").
std::string ExactNumberText(double value);

// `program`: the program's name and version, as the block names it.
std::string PsthCsvText(const Model& m, std::string_view program);
// The radii the last sweep computed, first to last (only the block and header before a sweep);
// `analysis`, the curve's measures and fit as name=value pairs, follows the parameters in the
// block as "# analysis: name = value" lines.
std::string ExperimentCsvText(const Model& m, std::string_view program,
                              const std::vector<std::pair<std::string, std::string>>& analysis = {});

} // namespace virelon
