#pragma once
// The spike trains and their counted PSTH as CSV that explains itself, in the layout of the
// program's other CSV texts (persistence/CsvText.h): a header row naming columns and units, the
// rows, then the notes with the parameters and the trials' own settings, in either dialect. The
// window's exports and `virelon-batch spikes` write these texts.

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

// One row per bin: its start and end, the spikes counted in it over all trials, the counted
// frequency and the floored rate's mean over the bin.
std::string CountedPsthCsvText(const Model& m, const SpikeTrains& trains, const CountedPsth& counted,
                               std::string_view program, CsvDialect dialect = CsvDialect::Comma);

} // namespace virelon::spikes
