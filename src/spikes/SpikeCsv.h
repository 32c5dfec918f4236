#pragma once
// The spike trains and their counted PSTH as CSV that explains itself, in the layout of the
// program's other CSV texts (persistence/CsvText.h): a header row naming columns and units, the
// rows, then the notes with the parameters and the trials' own settings, in either dialect. The
// window's exports and `virelon-batch spikes` write these texts.

#include "model/KeptRuns.h"
#include "model/Model.h"
#include "persistence/CsvText.h" // CsvDialect
#include "spikes/CountedPsth.h"
#include "spikes/SpikeTrains.h"

#include <string>
#include <string_view>
#include <vector>

namespace virelon::spikes {

// One row per spike: the trial, numbered from 1, and the time in time units, trial after trial.
// What a lesson hides of the model is written as hidden.
std::string SpikeTimesCsvText(const Model& m, const SpikeTrains& trains, std::string_view program,
                              CsvDialect dialect = CsvDialect::Comma);

// A kept PSTH's counted PSTH, written beside the current one under the window's label of the run.
struct KeptCountedColumns {
    std::string Label;
    const KeptCounted* Counted;
    double Duration; // the kept PSTH's points x its time scale
};

// One row per bin: its start and end, the spikes counted in it over all trials, the counted
// frequency and the floored rate's mean over the bin. Each of `kept` adds its own bin start, end
// and counted frequency columns after these (its rows as many as its bins; the cells beyond a
// table's bins are empty) and its trials' settings to the notes; without any the text is the
// companion's.
std::string CountedPsthCsvText(const Model& m, const SpikeTrains& trains, const CountedPsth& counted,
                               std::string_view program, CsvDialect dialect = CsvDialect::Comma,
                               const std::vector<KeptCountedColumns>& kept = {});

} // namespace virelon::spikes
