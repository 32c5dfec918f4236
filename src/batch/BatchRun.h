#pragma once
// One run of the console companion: each parameter file computed on its own, its result printed
// or written, its failure reported in one line while the other files go on. No result is ever
// written over one of the parameter files given.

#include "batch/BatchOptions.h"
#include "batch/StandardOutput.h"
#include "persistence/CsvText.h"

#include <optional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace virelon {
class WindowStandIn;
}

namespace virelon::batch {

// A cell of a table's row: its column's name and its value. A text (a file's or a student's name)
// is written as it is, also where it reads as a number.
struct TableCell {
    std::string column, value;
    bool text = false;
};

struct FileResult {
    std::string text;
    std::vector<std::string> warnings;
    std::optional<CsvCurve> curve; // the experiment's curve, when the CSV is asked for
    std::vector<TableCell> row;    // a table's row
};

// The CSV form the options ask for.
CsvDialect DialectOf(const Options& options);

// Whether the results of all files go into one table: the experiment's CSV of several files.
bool ComparesFiles(const Options& options);
// Whether each file's result is a row of one CSV table (analyse --csv, neurons, maps).
bool MakesTable(const Options& options);

// The result of `command` for one parameter file (for neurons a seed, for maps a map: see
// BatchTables.h), computed on `window` after its Restart: the same
// bytes as on a stand-in of its own. Throws VirelonError with a text that names the problem (not
// the file).
FileResult RunCommand(const Options& options, const std::string& file, WindowStandIn& window);
// The same on a stand-in of its own.
FileResult RunCommand(const Options& options, const std::string& file);

// Every file of `options`, by the workers -j asks for; results to `out` or to -o, one line per
// failure or warning to `err`, all in the order of the files whatever the workers. Returns the exit
// status: 0 when every file was done, 1 when some failed or standard output could not be written.
int Run(const Options& options, StandardOutput& out, std::ostream& err);

} // namespace virelon::batch
