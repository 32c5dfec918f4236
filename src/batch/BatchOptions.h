#pragma once
// The command line of the console companion. Its commands and options are two tables, from which
// the parser (glibc's getopt_long) and --help are both made: a new command or option is one more
// row.
//
// A new command: a value in `Command`, a row in `Commands` (BatchOptions.cpp) with its name,
// arguments and help; the commands its options belong to in their rows' `onlyFor`; and its work in
// RunCommand (BatchRun.cpp), or a Run of its own when its result is not one text per file. A new
// option: a field in `Options` and a row in OptionTable, whose `apply` checks and stores the value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virelon::batch {

enum class Command { Psth, Experiment, Derived, Help, Version, Analyse, Spikes, Neurons, Maps, Profile, Map, Frequency };

struct Options {
    Command command = Command::Help;
    std::vector<std::string> files;
    std::optional<std::string> output; // -o: a file, or a folder for several results
    std::optional<std::int32_t> begin, end; // at least 0 when given
    bool csv = false;                       // --csv: the window's "CSV with header"
    // --decimal-comma (it sets csv too): every CSV in the form decimal-comma locales expect, as
    // the window's "CSV with header, decimal comma"
    bool decimalComma = false;
    std::optional<int> jobs;                // -j: how many files are computed at once
    // The profile's, the map's and the frequency tuning's controls (finite when given).
    std::optional<double> size, step, angle, from, to;
    std::optional<int> steps;
    // spikes: the trials drawn from each file's PSTH; --bin asks for their counted PSTH instead of
    // the spike times.
    std::optional<int> trials;
    std::optional<double> refractory, bin;
    // --seed: the student's neuron of a lesson file, and for spikes the trials' seed.
    std::optional<std::uint32_t> seed;
    std::vector<std::uint32_t> seeds; // --seeds: the answer key's rows, in the order given
    std::string lesson; // neurons and maps: the lesson, the first file, once Run has taken it out
};

// The most seeds --seeds lists: a class many times over, and a key computed in seconds.
inline constexpr std::size_t MaxSeeds = 100000;

// The most files -j lets the companion compute at once; each worker holds a model of its own.
inline constexpr int MaxJobs = 64;

// The commands that compute a result per parameter file.
struct CommandRow {
    Command id;
    const char* name;      // as typed, and the suffix of a result file in a folder
    const char* arguments; // after the name in --help
    const char* help;      // its lines in --help; "\n" starts another line
    bool onLesson = false; // its first file is a lesson, the files after it belong to it
};
extern const std::vector<CommandRow> Commands;
const CommandRow& RowOf(Command c);

// Throws UsageError with a one-line text.
Options ParseArguments(const std::vector<std::string>& arguments);

struct UsageError {
    std::string text;
};

std::string HelpText();
std::string VersionText();

} // namespace virelon::batch
