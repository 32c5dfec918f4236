#pragma once
// The commands whose results make one CSV table, a row per file or seed: the analysis of several
// curves (analyse --csv), the answer key of a lesson (neurons) and the class's maps (maps).

#include "batch/BatchRun.h"
#include "model/Model.h"

#include <string>
#include <vector>

namespace virelon {
class WindowStandIn;
}

namespace virelon::batch {

// analyse --csv: the file and every measure, named as the name=value lines of analyse name them.
void AddAnalysisRow(const Model& m, const std::string& file, FileResult& result);

// Why a lesson has no answer key.
inline constexpr const char* NoNeuronsToList =
    "the lesson gives every student the same neuron: it asks for no seed or draws no parameter";

// neurons: the seed, each drawn parameter, the field radius and the true ON-centre radius of the
// lesson `o.lesson` for the seed `seedText`.
FileResult NeuronRow(const Options& o, const std::string& seedText, WindowStandIn& window);

// maps: the map `file` of the lesson `o.lesson` scored anew from the lesson's neuron for the map's
// seed, and how the map's own score lines compare. Throws VirelonError for a map of another lesson,
// a damaged map, or a seed the map lacks or the lesson has no use for.
FileResult MapRow(const Options& o, const std::string& file, WindowStandIn& window);

// After the answer key's rows are in: how many seeds of the list draw each row's neuron.
void AddSharingCounts(std::vector<FileResult>& rows);

// The rows as CSV in `dialect`: a header of the first row's names, then each row's values.
std::string TableText(const std::vector<FileResult>& rows, CsvDialect dialect);

} // namespace virelon::batch
