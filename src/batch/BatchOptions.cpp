/*
 * Turns the command line into an Options value and writes the help text, both from the tables
 * Commands and OptionTable. ParseArguments builds getopt_long's tables from OptionTable and hands
 * each option's value to its row's apply, which checks and stores it; the first operand names the
 * command and the later ones are files. Rules that depend on the command wait until the whole line
 * has been read, because an option may stand before the command. What is refused leaves as a
 * UsageError that repeats the option in the form the user typed. HelpText lays the same rows out
 * in two columns.
 */
#include "batch/BatchOptions.h"

#include "model/NumberText.h"
#include "persistence/Lesson.h"
#include "spikes/SpikeTrains.h"

#include "Version.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <getopt.h>
#include <limits>

namespace virelon::batch {

// clang-format off
const std::vector<CommandRow> Commands = {
    {Command::Psth, "psth", "FILE...", "the PSTH data, as \"Save PSTH data\" writes it"},
    {Command::Experiment, "experiment", "FILE... [--begin B] [--end E]",
     "the variable-radius experiment: radius, mean spike frequency;\n"
     "the mean covers the PSTH points B <= k < E"},
    {Command::Derived, "derived", "FILE...", "the derived values, one name=value line each"},
    {Command::Analyse, "analyse", "FILE... [--begin B] [--end E]",
     "the experiment's curve summarised: preferred radius,\n"
     "suppression indices, Radius95, the diameters the papers\n"
     "report and the fitted difference- and ratio-of-Gaussians\n"
     "models, one name=value line each (docs/analysis.md)"},
    {Command::Spikes, "spikes", "FILE... [--trials N] [--seed S] [--refractory R] [--bin B]",
     "spike trains drawn from the PSTH as the rate (floored at 0):\n"
     "trial, time as CSV, as the window's \"Save spike times\" writes\n"
     "them; with --bin the PSTH counted from them instead"},
    {Command::Neurons, "neurons", "LESSON --seeds S",
     "the answer key: one CSV row per seed with the drawn\n"
     "parameters, the field radius, the true ON-centre radius and\n"
     "how many seeds of the list share that neuron", true},
    {Command::Maps, "maps", "LESSON MAP...",
     "the class table: one CSV row per student's map, scored anew\n"
     "from the lesson's neuron for the map's seed, and whether the\n"
     "map's own score lines agree", true},
    {Command::Profile, "profile", "FILE... [--size R] [--step S] [--angle A] [--from P] [--to Q]",
     "the field's profile: a disc of radius R moved along the line\n"
     "at A degrees through the centre, positions P, P + S, ... Q:\n"
     "position, mean spike frequency"},
    {Command::Map, "map", "FILE... [--size R] [--step S]",
     "the 2-D response map: the disc on a grid of step S over the\n"
     "field's square, top row first: x, y, mean spike frequency"},
    {Command::Frequency, "frequency", "FILE... [--from W1] [--to W2] [--steps N]",
     "spatial-frequency tuning: a centred grating of N bar widths\n"
     "from W1 to W2 in logarithmic steps, each rounded to a whole\n"
     "pixel: bar width, mean spike frequency"},
};
// clang-format on

const CommandRow& RowOf(Command c)
{
    // The result is dereferenced without a test, so `c` must have a row in Commands. Help and
    // Version have none; ParseArguments returns for them before it gets to its own call.
    return *std::find_if(Commands.begin(), Commands.end(), [c](const CommandRow& s) { return s.id == c; });
}

namespace {

// A PSTH point given on the command line: a whole number from 0 on. Which points a file's PSTH
// has is known only once it is computed; larger values are clamped then, with a warning.
std::int32_t PointValue(const std::string& option, const std::string& text)
{
    if (const auto v = ReadInt(text)) {
        if (*v < 0)
            throw UsageError{option + " must be at least 0, the first PSTH point, not " + text};
        return *v;
    }
    // ReadInt gave no value, but the text may still be a whole number too large for 32 bits. One
    // sign is dropped and the rest tested for digits, so 3000000000 is told the maximum,
    // 2147483647, and -3000000000 the minimum, instead of both being called no number.
    const std::string digits = text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    // all_of is true for an empty range, so without the first test "" and a lone "-" would pass as
    // numbers here.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (text.starts_with('-'))
            throw UsageError{option + " must be at least 0, the first PSTH point, not " + text};
        throw UsageError{option + " must be at most " + IntToText(std::numeric_limits<std::int32_t>::max())
                         + ", not " + text};
    }
    throw UsageError{option + " needs a whole number, not \"" + text + "\""};
}

// A control of the profile, map or frequency experiment: a finite number, and within what the
// control takes.
double RealValue(const std::string& option, const std::string& text, double atLeast, bool above)
{
    const auto v = ReadFloat(text);
    if (!v || !std::isfinite(*v))
        throw UsageError{option + " needs a finite number, not \"" + text + "\""};
    // `above` makes the bound itself invalid: --step passes 0 with true and refuses 0, --size
    // passes 0 with false and takes it. Callers without a real bound pass the lowest finite
    // double, which each finite number meets.
    if (above ? !(*v > atLeast) : !(*v >= atLeast))
        throw UsageError{option + " must be " + (above ? "above " : "at least ") + FloatToText(atLeast) + ", not "
                         + text};
    return *v;
}

// -j: a whole number of workers, 1 to MaxJobs.
int JobsValue(const std::string& option, const std::string& text)
{
    const auto v = ReadInt(text);
    if (!v || *v < 1 || *v > MaxJobs)
        throw UsageError{option + " needs a whole number from 1 to " + IntToText(MaxJobs) + ", not \"" + text + "\""};
    return *v;
}

// --trials: a whole number of trials, 1 to MaxTrials.
int TrialsValue(const std::string& option, const std::string& text)
{
    const auto v = ReadInt(text);
    if (!v || *v < 1 || *v > spikes::MaxTrials)
        throw UsageError{option + " needs a whole number from 1 to " + IntToText(spikes::MaxTrials) + ", not \"" + text
                         + "\""};
    return *v;
}

// --seed: a whole number from 0 to 4294967295, the generator's whole range.
std::uint32_t SeedValue(const std::string& option, const std::string& text)
{
    std::uint32_t v = 0;
    // from_chars for an unsigned type takes no sign, no leading blank and no "0x", and reports a
    // value above 4294967295 as an error instead of wrapping it.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Comparing `end` with the end of the text refuses trailing characters: "12x" parses as 12 but
    // stops one character early.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError{option + " needs " + SeedRangeText + ", not \"" + text + "\""};
    return v;
}

// --refractory and --bin: a number of time units; `positive` refuses 0 too.
double TimeValue(const std::string& option, const std::string& text, bool positive)
{
    const auto v = ReadFloat(text);
    // Zero is the one value on which the two options differ: --refractory 0 means no dead time and
    // is taken, while a bin of width 0 is refused.
    if (!v || !std::isfinite(*v) || *v < 0 || (positive && *v == 0))
        throw UsageError{option + " needs a number of time units" + (positive ? " above 0" : ", 0 or more") + ", not \""
                         + text + "\""};
    return *v;
}

// --seeds: seeds and ranges A-B (both ends included), separated by commas, in the order given.
std::vector<std::uint32_t> SeedsValue(const std::string& option, const std::string& text)
{
    std::vector<std::uint32_t> seeds;
    // `<=` lets one more round run when the text is empty or ends in a comma. For "1," the second
    // round starts at 2, the text's size, and finds an empty item, which SeedValue refuses. After
    // the last item `at` is size + 1 and the loop ends, so a list that is returned holds at least
    // one seed.
    for (std::size_t at = 0; at <= text.size();) {
        // find gives npos when no comma is left; min turns that into the text's end, so the last
        // item needs no case of its own.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        // The first dash splits the item. In "1-2-3" the upper part is "2-3" and in "-5" the lower
        // part is empty, and SeedValue refuses both.
        const std::size_t dash = item.find('-');
        const std::uint32_t low = SeedValue(option, item.substr(0, dash));
        const std::uint32_t high = dash == std::string::npos ? low : SeedValue(option, item.substr(dash + 1));
        if (high < low)
            throw UsageError{option + " " + item + ": the range's end comes before its beginning"};
        // The range holds high - low + 1 seeds, so `>=` compares without the + 1, which would wrap
        // to 0 for 0-4294967295. On an empty list 0-99999 passes (99999 < 100000) and 0-100000 is
        // refused. Testing before the loop keeps a huge range from being stored first, and keeps
        // seeds.size() within MaxSeeds, so the subtraction cannot wrap.
        if (high - low >= MaxSeeds - seeds.size())
            throw UsageError{option + " lists more than " + IntToText(static_cast<std::int64_t>(MaxSeeds)) + " seeds"};
        // The counter is 64 bits wide because a 32-bit one would wrap to 0 after 4294967295 and
        // never pass a `high` of that value. Seeds named twice stay in the list twice.
        for (std::uint64_t seed = low; seed <= high; ++seed)
            seeds.push_back(static_cast<std::uint32_t>(seed));
        at = comma + 1;
    }
    return seeds;
}

// One option with all that the parser and the help need. `apply` is a plain function pointer, so
// its lambdas cannot capture: what they need arrives as arguments, and they report a bad value by
// throwing UsageError with the name they are given. An option given twice is applied twice, so the
// later value replaces the earlier one.
struct OptionRow {
    std::vector<std::string> names;
    // This also decides the parsing: a non-null value makes getopt_long demand an argument, and
    // for nullptr `apply` receives an empty string.
    const char* value;              // the value's name, or nullptr for an option without one
    std::vector<Command> onlyFor; // the commands it belongs to, when not to all
    void (*apply)(Options& o, const std::string& name, const std::string& value);
    const char* help; // its lines in --help; "\n" starts another line
    // ParseArguments returns at such an option, so what follows it is not looked at; a wrong
    // option before it has already been refused.
    bool answersAtOnce = false; // whatever else the command line holds
};

// clang-format off
const std::vector<OptionRow> OptionTable = {
    {{"-o", "--output"}, "OUT", {},
     [](Options& o, const std::string& name, const std::string& v) {
         // getopt_long counts "--output=" as an option with a value, an empty one, so its own
         // check for a missing value does not catch this.
         if (v.empty())
             throw UsageError{name + " needs a value"};
         o.output = v;
     },
     "write to the file OUT (replaced whole, never half-written);\n"
     "with several files, or when OUT is a folder or ends in \"/\",\n"
     "the folder OUT receives one NAME-COMMAND.txt per parameter\n"
     "file. A result that would replace one of the parameter files\n"
     "given is refused."},
    {{"--begin"}, "B", {Command::Experiment, Command::Analyse, Command::Profile, Command::Map, Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) { o.begin = PointValue(name, v); },
     "the first PSTH point of the experiment's mean (at least 0)"},
    {{"--end"}, "E", {Command::Experiment, Command::Analyse, Command::Profile, Command::Map, Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) { o.end = PointValue(name, v); },
     "the PSTH point after the last one of the mean"},
    {{"--size"}, "R", {Command::Profile, Command::Map},
     [](Options& o, const std::string& name, const std::string& v) { o.size = RealValue(name, v, 0, false); },
     "the disc's radius in pixels (default 3)"},
    {{"--step"}, "S", {Command::Profile, Command::Map},
     [](Options& o, const std::string& name, const std::string& v) { o.step = RealValue(name, v, 0, true); },
     "pixels between positions (default 2; the map's 5)"},
    {{"--angle"}, "A", {Command::Profile},
     [](Options& o, const std::string& name, const std::string& v) {
         // The bound is the lowest finite double, so negative angles and those beyond a full turn
         // pass.
         o.angle = RealValue(name, v, -std::numeric_limits<double>::max(), false);
     },
     "the profile's line, degrees anticlockwise from the rightward\n"
     "one (default 0; 90 is vertical, positions upwards)"},
    {{"--from"}, "P", {Command::Profile, Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) {
         // The command may still be unknown when this runs, so the check can only ask what holds
         // for both commands. A profile's position may be negative, hence no lower bound here.
         o.from = RealValue(name, v, -std::numeric_limits<double>::max(), false);
     },
     "the first position (default: where the disc has just left\n"
     "the field); the narrowest bar width (default 2, at least 1)"},
    {{"--to"}, "Q", {Command::Profile, Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) {
         o.to = RealValue(name, v, -std::numeric_limits<double>::max(), false);
     },
     "the last position (default: the first one's mirror); the\n"
     "widest bar width (default 256)"},
    {{"--steps"}, "N", {Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) {
         const auto n = ReadInt(v);
         if (!n || *n < 1 || *n > 1024)
             throw UsageError{name + " needs a whole number from 1 to 1024, not \"" + v + "\""};
         o.steps = *n;
     },
     "how many bar widths (default 32)"},
    {{"--csv"}, nullptr, {Command::Psth, Command::Experiment, Command::Analyse},
     [](Options& o, const std::string&, const std::string&) { o.csv = true; },
     "CSV with header, as the window's \"CSV with header\" saves\n"
     "it (NAME-COMMAND.csv in a folder); the experiment of several\n"
     "files as one table, one column per file in the order given\n"
     "(experiment.csv in a folder); analyse: one row per file with\n"
     "every measure (analyse.csv in a folder)"},
    {{"--decimal-comma"}, nullptr,
     {Command::Psth, Command::Experiment, Command::Analyse, Command::Spikes, Command::Neurons, Command::Maps},
     [](Options& o, const std::string&, const std::string&) { o.csv = o.decimalComma = true; },
     "the CSV (--csv, implied; spikes, neurons and maps too) in\n"
     "the form spreadsheets of decimal-comma locales expect: \";\"\n"
     "between the cells and \",\" in the numbers, as the window's\n"
     "\"CSV with header, decimal comma\" saves it"},
    {{"--seeds"}, "S", {Command::Neurons},
     [](Options& o, const std::string& name, const std::string& v) { o.seeds = SeedsValue(name, v); },
     "the answer key's seeds: A-B (both included) or a list\n"
     "3,7,42, or both (1-30,42)"},
    {{"--trials"}, "N", {Command::Spikes},
     [](Options& o, const std::string& name, const std::string& v) { o.trials = TrialsValue(name, v); },
     "how many trials to draw (1 to 500, default 20)"},
    {{"--seed"}, "S", {Command::Psth, Command::Experiment, Command::Derived, Command::Analyse, Command::Spikes,
                       Command::Profile, Command::Map, Command::Frequency},
     [](Options& o, const std::string& name, const std::string& v) { o.seed = SeedValue(name, v); },
     "for a lesson file that gives each student a neuron of their\n"
     "own: the neuron the window draws for seed S (0 to 4294967295);\n"
     "for spikes also the trials' seed (default 1): the same file,\n"
     "seed and options give the same spikes on every machine"},
    {{"--refractory"}, "R", {Command::Spikes},
     [](Options& o, const std::string& name, const std::string& v) { o.refractory = TimeValue(name, v, false); },
     "an absolute refractory period of R time units (default 0)"},
    {{"--bin"}, "B", {Command::Spikes},
     [](Options& o, const std::string& name, const std::string& v) { o.bin = TimeValue(name, v, true); },
     "the PSTH counted from the trials in bins of B time units,\n"
     "as the window's \"Save counted PSTH\" writes it"},
    {{"-j", "--jobs"}, "N", {},
     [](Options& o, const std::string& name, const std::string& v) { o.jobs = JobsValue(name, v); },
     "compute N files at once (1 to 64; the default is the number\n"
     "of cores); the output is the same, in the order of the files"},
    {{"-h", "--help"}, nullptr, {}, [](Options& o, const std::string&, const std::string&) { o.command = Command::Help; },
     "show this text", true},
    {{"--version"}, nullptr, {}, [](Options& o, const std::string&, const std::string&) { o.command = Command::Version; },
     "show the version", true},
};
// clang-format on

// "psth, experiment, derived, ... or maps"; `commands` empty for all of them.
std::string CommandNames(const std::vector<Command>& commands = {}, const std::string& last = "or")
{
    std::vector<std::string> names;
    // Walking the table and not `commands` gives the names in table order, whatever order an
    // option's row lists them in.
    for (const CommandRow& row : Commands)
        if (commands.empty() || std::find(commands.begin(), commands.end(), row.id) != commands.end())
            names.emplace_back(row.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " " + last + " " : ", ") + names[i];
    return text;
}

// A two-column block of --help: the left column padded to the right one, whose lines are indented
// to it.
std::string HelpRows(const std::vector<std::pair<std::string, std::string>>& rows)
{
    constexpr std::size_t Column = 24;
    const std::string indent(Column, ' ');
    std::string text;
    for (const auto& [left, right] : rows) {
        std::string line = "  " + left;
        // At least two blanks must separate the columns, so a left text of up to 20 characters
        // stays on the line: "-j, --jobs N" makes 14 with its indent and is padded by 10. A longer
        // one stands alone, and the right column starts on the next line.
        line += line.size() + 2 <= Column ? std::string(Column - line.size(), ' ') : "\n" + indent;
        // The exit is in the middle because the last line has no line break after it and must
        // still be written. There `end` is npos, and substr cuts the oversized length at the end
        // of the text.
        for (std::size_t at = 0;;) {
            const std::size_t end = right.find('\n', at);
            line += right.substr(at, end - at) + "\n";
            if (end == std::string::npos)
                break;
            line += indent;
            at = end + 1;
        }
        text += line;
    }
    return text;
}

// The long options as getopt_long takes them; each row's index in OptionTable is its `val` beyond
// the range of characters, so a short name and its long name lead to the same row.
constexpr int LongValueBase = 256;

// The entries of longOptions point into the strings of longNames, so the two must stay together.
// Moving the struct keeps those strings where they are; a copy's entries would still point into
// the original.
struct GetoptTables {
    std::string shortOptions; // '-': the command and the files come back in order; ':': a missing value is ':'
    std::vector<option> longOptions;
    std::vector<std::string> longNames; // storage for longOptions' names
};

GetoptTables GetoptTablesOf()
{
    GetoptTables t;
    // getopt_long recognises these two marks only at the front of the string and in this order, so
    // the letters are appended after them.
    t.shortOptions = "-:";
    std::size_t longCount = 0;
    for (const OptionRow& row : OptionTable)
        for (const std::string& name : row.names)
            longCount += name.starts_with("--");
    // The reserve is needed for correctness, not speed: if longNames grew while being filled, its
    // strings would move and the c_str() pointers already stored in longOptions would dangle. That
    // is why the long names are counted first.
    t.longNames.reserve(longCount);
    for (std::size_t i = 0; i < OptionTable.size(); ++i) {
        const OptionRow& row = OptionTable[i];
        for (const std::string& name : row.names) {
            if (name.starts_with("--")) {
                t.longNames.push_back(name.substr(2));
                // With a null flag getopt_long returns the entry's last member. The row at index 0
                // gives 256 for --output, the next one 257 for --begin.
                t.longOptions.push_back({t.longNames.back().c_str(), row.value ? required_argument : no_argument,
                                         nullptr, LongValueBase + static_cast<int>(i)});
            } else {
                // A short name is a dash and one letter, and getopt_long returns that letter
                // itself; RowOfValue finds the row by it.
                t.shortOptions += name[1];
                if (row.value)
                    t.shortOptions += ':';
            }
        }
    }
    // getopt_long takes no count and stops at an entry of zeros.
    t.longOptions.push_back({nullptr, 0, nullptr, 0});
    return t;
}

// The row a value of getopt_long stands for.
const OptionRow* RowOfValue(int value)
{
    // Values from 256 on are row indices, smaller ones are letters: 256 is row 0, while 'j' is
    // looked up among the short names. A letter that no row has gives nullptr, which Refused takes
    // as an unknown option.
    if (value >= LongValueBase && value - LongValueBase < static_cast<int>(OptionTable.size()))
        return &OptionTable[static_cast<std::size_t>(value - LongValueBase)];
    for (const OptionRow& row : OptionTable)
        for (const std::string& name : row.names)
            if (name.size() == 2 && name[0] == '-' && name[1] == value)
                return &row;
    return nullptr;
}

// The name of `row` as the argument `typed` spelled it: its long name for "--jo=4" or "--jobs 4",
// else its short one.
std::string NameAsTyped(const OptionRow& row, const std::string& typed)
{
    // "-j4" gives "-j" and "--jo=4" gives "--jobs", so a message shows the full name even when a
    // shortened one was typed.
    const bool longForm = typed.starts_with("--");
    for (const std::string& name : row.names)
        if (name.starts_with("--") == longForm)
            return name;
    return row.names.front();
}

// Why getopt_long refused `typed`: a value given to an option that takes none (`known`), a
// shortened long name that starts several, or no such option.
std::string Refused(const std::string& typed, const OptionRow* known, const GetoptTables& t)
{
    const std::string name = typed.substr(0, typed.find('='));
    // For "--csv=1" getopt_long leaves the option's value in optopt, so its row is known. For an
    // unknown or ambiguous long name optopt is 0, and the caller passes nullptr.
    if (known && typed.starts_with("--"))
        return NameAsTyped(*known, typed) + " takes no value";
    // "--=x" leaves just "--" as the name, and since each long name starts with the empty rest,
    // all of them would be listed as candidates. The size test sends it to the last message
    // instead.
    if (name.starts_with("--") && name.size() > 2) {
        std::vector<std::string> names;
        for (const std::string& n : t.longNames)
            if (n.starts_with(name.substr(2)))
                names.push_back("--" + n);
        // Sorting makes the list independent of the table's order: "--se" reports (--seed,
        // --seeds), though --seeds has the earlier row.
        std::sort(names.begin(), names.end());
        std::string candidates;
        for (const std::string& n : names)
            candidates += (candidates.empty() ? "" : ", ") + n;
        if (names.size() > 1)
            return "ambiguous option " + name + " (" + candidates + ")";
        return "unknown option " + name;
    }
    return "unknown option " + typed;
}

} // namespace

// The command line is read by glibc's getopt_long, made from OptionTable: short options cluster and
// take their value attached or apart (-j4, -j 4), long ones after "=" or apart (--jobs=4, --jobs 4)
// and may be shortened while they stay unambiguous; "--" ends the options. The command and the
// files come back in the order given, so an option may stand anywhere.
Options ParseArguments(const std::vector<std::string>& arguments)
{
    const GetoptTables tables = GetoptTablesOf();
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    // getopt_long skips the first entry as the program's name, so without it the first argument
    // would be lost.
    storage.emplace_back("virelon-batch");
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `storage`, so the pointers are taken only once it is
    // complete; `storage` must not change while getopt_long reads them.
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    Options o;
    // Kept apart from o.command, whose default is Help, so that a line without a command can be
    // told from one that has it.
    std::optional<Command> command;
    std::vector<std::pair<std::string, const OptionRow*>> given;
    // Serves both the operands met in the loop and those after "--". Only the first is matched
    // against the command names, and it must match whole: unlike long options, commands cannot be
    // shortened.
    auto operand = [&](const std::string& a) {
        if (command) {
            o.files.push_back(a);
            return;
        }
        const auto it = std::find_if(Commands.begin(), Commands.end(), [&](const CommandRow& s) { return a == s.name; });
        if (it == Commands.end())
            throw UsageError{"unknown command \"" + a + "\" (" + CommandNames() + ")"};
        command = it->id;
    };
    // Keeps getopt_long from printing messages of its own; refusals leave as UsageError. opterr,
    // optind, optopt and optarg are globals of the C library, so two calls of this function must
    // not overlap.
    opterr = 0;
    optind = 0; // a full start, as for a command line of its own
    for (;;) {
        // Without reordering the argument getopt_long reads is the one at optind: a cluster of
        // short options keeps optind until its last letter.
        const int at = optind == 0 ? 1 : optind;
        // Taken before the call, which moves optind on. Once the arguments are used up `at` equals
        // argc and the text is empty.
        const std::string typed = at < argc ? storage[static_cast<std::size_t>(at)] : std::string();
        const int c = getopt_long(argc, argv.data(), tables.shortOptions.c_str(), tables.longOptions.data(), nullptr);
        if (c == -1)
            break;
        // Because of the leading '-' in the short options, an operand comes back as the value 1
        // with its text in optarg.
        if (c == 1) {
            operand(optarg);
            continue;
        }
        if (c == '?')
            throw UsageError{Refused(typed, optopt ? RowOfValue(optopt) : nullptr, tables)};
        if (c == ':') {
            // optopt holds the letter for a short option and the row's value for a long one, so a
            // final "-j" and a final "--jobs" both find the row, and the message names the form
            // typed.
            const OptionRow* row = RowOfValue(optopt);
            throw UsageError{(row ? NameAsTyped(*row, typed) : typed) + " needs a value"};
        }
        const OptionRow* row = RowOfValue(c);
        const std::string name = NameAsTyped(*row, typed);
        // optarg is null for an option without a value, and a std::string must not be made from a
        // null pointer, hence the test of row->value.
        row->apply(o, name, row->value ? std::string(optarg) : std::string());
        if (row->answersAtOnce) {
            // A fresh Options drops what earlier arguments stored: "--csv --help" returns Help
            // with csv false and no files.
            Options answered;
            answered.command = o.command;
            return answered;
        }
        // Only noted here, since the command may come later. The name is kept as typed for the
        // message of the check after the loop.
        given.emplace_back(name, row);
    }
    // The loop ends at "--" or at the end of the line. After "--" the rest is taken as operands
    // even with a leading dash, and the command itself may stand there too.
    for (int i = optind; i < argc; ++i)
        operand(storage[static_cast<std::size_t>(i)]);
    if (!command)
        throw UsageError{"no command given (" + CommandNames() + ")"};
    o.command = *command;
    // An empty onlyFor means the option suits all commands. "psth a.txt --trials 5" fails here
    // with "--trials belongs to the spikes command"; options are tested in the order given, so the
    // first misplaced one is reported.
    for (const auto& [name, row] : given)
        if (!row->onlyFor.empty()
            && std::find(row->onlyFor.begin(), row->onlyFor.end(), o.command) == row->onlyFor.end())
            throw UsageError{name + " belongs to the " + CommandNames(row->onlyFor, "and") + " command"
                             + (row->onlyFor.size() > 1 ? "s" : "")};
    const CommandRow& row = RowOf(o.command);
    if (o.files.empty())
        throw UsageError{row.onLesson ? "no lesson file given" : "no parameter file given"};
    if (o.command == Command::Neurons && o.files.size() > 1)
        throw UsageError{"neurons takes one lesson file, not " + IntToText(static_cast<std::int64_t>(o.files.size()))};
    // SeedsValue returns at least one seed or throws, so an empty list means that --seeds was not
    // given.
    if (o.command == Command::Neurons && o.seeds.empty())
        throw UsageError{"neurons needs --seeds"};
    // The first file of maps is the lesson, so a single file passes the test for no files at all
    // but leaves no map to score.
    if (o.command == Command::Maps && o.files.size() < 2)
        throw UsageError{"no map file given"};
    return o;
}

// Builds each block's left column from the names and arguments the parser itself uses, such as
// "-j, --jobs N" from a row's two names and its value, and leaves padding and line breaks to
// HelpRows.
std::string HelpText()
{
    std::vector<std::pair<std::string, std::string>> commands, options;
    for (const CommandRow& c : Commands)
        commands.emplace_back(std::string(c.name) + " " + c.arguments, c.help);
    for (const OptionRow& row : OptionTable) {
        std::string left;
        for (const std::string& name : row.names)
            left += (left.empty() ? "" : ", ") + name;
        if (row.value)
            left += std::string(" ") + row.value;
        options.emplace_back(left, row.help);
    }
    return "Usage: virelon-batch COMMAND [OPTION]... FILE...\n"
           "Computes what the Virelon window computes for each parameter file (as saved with\n"
           "\"Save neuron parameters\") and prints the numbers. Each file is taken as a window\n"
           "started at the defaults takes it with \"Load neuron parameters\": values outside\n"
           "their track bars' ranges are clamped as there. A lesson file (\"Save as lesson\") is\n"
           "taken wherever a parameter file is, as \"Open lesson\" takes it, its student's neuron\n"
           "drawn for the seed of --seed.\n"
           "\n"
           "Commands:\n"
           + HelpRows(commands)
           + "\n"
             "Options:\n"
           + HelpRows(options)
           + "An option's value follows it attached or apart (-j4, -j 4, --jobs=4, --jobs 4); a\n"
             "long name may be shortened while it names one option. \"--\" ends the options, for\n"
             "file names that begin with \"-\".\n"
           + "\n"
             "A parameter file saved by the window holds no averaging range, so the experiment's\n"
             "mean covers the points 0 to 30 unless --begin or --end is given (a copy of the\n"
             "settings file brings its own range). As in the window, a B or E beyond the last\n"
             "point of the signal-on phase is clamped to that point, and a B after E is exchanged\n"
             "with it; a warning line on standard error then names the range used.\n"
             "\n"
             "Without -o the results go to standard output; with several files each one follows a\n"
             "line \"==> FILE <==\". A file that fails is reported on standard error in one line and\n"
             "the others go on. Exit status: 0 all files done (also with warnings), 1 some failed\n"
             "or the output could not be written, 2 a wrong command line.\n";
}

std::string VersionText() { return std::string("virelon-batch ") + VIRELON_VERSION + "\n"; }

} // namespace virelon::batch
