#include "batch/BatchRun.h"

#include "batch/BatchAnalyse.h"
#include "batch/BatchExperiments.h"
#include "batch/BatchTables.h"
#include "batch/DerivedValues.h"
#include "batch/LessonInput.h"
#include "batch/FileChecks.h"
#include "batch/FilesInOrder.h"
#include "batch/Report.h"
#include "batch/WindowStandIn.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"
#include "persistence/CsvText.h"
#include "persistence/DataText.h"
#include "analysis/SummationAnalysis.h"
#include "persistence/Lesson.h"
#include "simulation/Sweep.h"
#include "spikes/SpikeCsv.h"

#include "Version.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

namespace virelon::batch {

namespace {

namespace fs = std::filesystem;

// The data texts end their lines with CR LF, as the window's exports do; the derived values are
// plain console lines, and so are the analysed measures.
std::string_view LineEnd(Command c) { return c == Command::Derived || c == Command::Analyse ? "\n" : "\r\n"; }

std::string DerivedText(const Model& m)
{
    std::string text;
    for (const DerivedValue& v : DerivedValues)
        text += std::string(v.Name) + "=" + (v.Real ? FloatToText(m.*v.Real) : IntToText(m.*v.Integer)) + "\n";
    return text;
}

// Which value makes the chain divide by zero or leave the numbers; empty when none of these.
std::string CauseOf(const Model& m)
{
    if (m.Speed == 0)
        return "Speed (Parameter #1) is 0";
    if (m.Period == 0)
        return "Period (Parameter #2) is 0";
    if (m.Speed * m.Period == 0)
        return "Speed times Period is 0";
    if (m.StimulusType == 2 && m.RadiusOfStimulus * 2 == 0)
        return "a grating of size 0 has no bars";
    return {};
}

// The experiment's range of PSTH points.
struct PointRange {
    std::int32_t begin, end;
};

// What became of the --begin and --end given, as the window's track bars take them: clamped to the
// last point of the signal-on phase (`loaded` differs from the options), then exchanged when the
// beginning came after the end (`used` differs from `loaded`). "" when the range used is the one
// asked for.
std::string RangeChanges(const Options& o, PointRange loaded, PointRange used, std::int32_t lastOnPoint)
{
    if (!o.begin && !o.end)
        return {};
    std::vector<std::string> clamped;
    if (o.begin && loaded.begin != *o.begin)
        clamped.push_back("--begin " + IntToText(*o.begin));
    if (o.end && loaded.end != *o.end)
        clamped.push_back("--end " + IntToText(*o.end));
    std::string text;
    if (!clamped.empty())
        text = (clamped.size() == 1 ? clamped[0] + " was" : clamped[0] + " and " + clamped[1] + " were")
               + " clamped to " + IntToText(lastOnPoint) + ", the last point of the signal-on phase";
    if (used.begin != loaded.begin)
        text += std::string(text.empty() ? "" : "; ") + "the beginning came after the end, so the two were exchanged";
    return text;
}

// The computations' error texts are those of the window; say which value caused them.
std::string Explained(const VirelonError& e, const Model& m, const std::string& rangeChanges)
{
    std::string text = e.what();
    if (text == DivisionByZeroError().what() || text == InvalidOperationError().what()) {
        const std::string cause = CauseOf(m);
        text += ": " + (cause.empty() ? std::string("a value leaves the computable range") : cause);
    } else if (text == sim::SweepRangeProblem(m)) {
        text += " Here it is " + IntToText(m.PSTHbegin) + " to " + IntToText(m.PSTHend)
                + (rangeChanges.empty() ? "." : ": " + rangeChanges + ".");
        if (m.PSTHbegin < 0)
            text += " The starting point must be at least 0.";
    }
    return text;
}

// Where -o puts the result of `file` when it names a folder: NAME-COMMAND.txt, so that a result
// never replaces a parameter file of the same name.
fs::path ResultPathInFolder(const fs::path& folder, const std::string& file, const Options& o)
{
    const bool csv = o.csv || o.command == Command::Spikes;
    return folder / (fs::path(file).stem().string() + "-" + RowOf(o.command).name + (csv ? ".csv" : ".txt"));
}

// Where each file's result goes: a file, or standard output when there is no -o.
struct Targets {
    std::vector<std::optional<fs::path>> paths;
    std::string problem; // why -o cannot take the results
};

Targets TargetsOf(const Options& o)
{
    Targets t;
    t.paths.resize(o.files.size());
    if (!o.output)
        return t;
    std::error_code ec;
    if (o.files.size() > 1 || o.output->ends_with('/') || fs::is_directory(*o.output, ec)) {
        const fs::path folder = *o.output;
        fs::create_directory(folder, ec);
        if (ec || !fs::is_directory(folder)) {
            t.problem = *o.output + ": not a folder for " + IntToText(static_cast<std::int64_t>(o.files.size()))
                        + " results" + (ec ? ": " + ec.message() : std::string());
            return t;
        }
        for (std::size_t i = 0; i < o.files.size(); ++i)
            t.paths[i] = ResultPathInFolder(folder, o.files[i], o);
    } else {
        t.paths[0] = *o.output;
    }
    return t;
}

// Why the result of each file may not be written where it would go, "" where it may: a result
// never replaces one of the parameter files given, whatever name reaches it. Decided before
// anything is written.
std::vector<std::string> Refusals(const Options& o, const Targets& t, const StandardOutput& out)
{
    std::vector<std::optional<FileNode>> inputs;
    for (const std::string& file : o.files)
        inputs.push_back(NodeOf(file));
    auto inputAt = [&](const std::optional<FileNode>& node) -> const std::string* {
        for (std::size_t j = 0; node && j < inputs.size(); ++j)
            if (inputs[j] == node)
                return &o.files[j];
        return nullptr;
    };
    const std::optional<FileNode> standardOutput = NodeOfDescriptor(out.Descriptor());
    std::vector<std::string> refusals(o.files.size());
    for (std::size_t i = 0; i < o.files.size(); ++i) {
        if (t.paths[i]) {
            if (const std::string* input = inputAt(NodeOf(t.paths[i]->string())))
                refusals[i] = "refused: its result would replace the parameter file " + *input;
        } else if (const std::string* input = inputAt(standardOutput)) {
            refusals[i] = "refused: standard output is the parameter file " + *input;
        }
    }
    return refusals;
}

std::string CannotWrite(const fs::path& target, const FileWriteError& e)
{
    return "cannot write " + target.string() + ": " + std::strerror(e.errnum());
}

// As the window names itself in the CSV's header block.
constexpr const char* ProgramName = "Virelon " VIRELON_VERSION;

// The trials of the spikes command from the computed PSTH, as the window's spike exports write them.
std::string SpikesText(const Options& o, const Model& m)
{
    spikes::TrialSettings settings;
    settings.Trials = o.trials.value_or(spikes::DefaultTrials);
    settings.Seed = o.seed.value_or(spikes::DefaultSeed);
    settings.Refractory = o.refractory.value_or(spikes::DefaultRefractory);
    const spikes::SpikeTrains trains = spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, settings);
    if (!o.bin)
        return spikes::SpikeTimesCsvText(m, trains, ProgramName, DialectOf(o));
    return spikes::CountedPsthCsvText(m, trains, spikes::CountSpikes(trains, m.PSTHOutput, *o.bin), ProgramName,
                                      DialectOf(o));
}

} // namespace

CsvDialect DialectOf(const Options& o) { return o.decimalComma ? CsvDialect::DecimalComma : CsvDialect::Comma; }

FileResult RunCommand(const Options& o, const std::string& file)
{
    WindowStandIn window;
    return RunCommand(o, file, window);
}

FileResult RunCommand(const Options& o, const std::string& file, WindowStandIn& window)
{
    if (o.command == Command::Neurons)
        return NeuronRow(o, file, window);
    // Reading a folder or a FIFO would find no parameters, or wait for a writer.
    if (const std::string problem = InputProblem(file); !problem.empty())
        throw UnableToReadFileError(file, problem);
    if (o.command == Command::Maps) {
        try {
            return MapRow(o, file, window);
        } catch (const VirelonError&) {
            window.ForgetFieldPlanes();
            throw;
        }
    }
    window.Restart();
    Model& m = window.model();
    FileResult result;
    std::optional<PointRange> loaded;
    std::int32_t lastOnPoint = 0;
    auto rangeChanges = [&] {
        return loaded ? RangeChanges(o, *loaded, {m.PSTHbegin, m.PSTHend}, lastOnPoint) : std::string();
    };
    try {
        const bool covered = LoadInput(window, file, o, result.warnings);
        loaded = PointRange{m.PSTHbegin, m.PSTHend};
        lastOnPoint = m.TurnOffSignalPSTHResponse;
        if (const std::optional<exp::Kind> kind = ExperimentKindOf(o.command)) {
            window.ExchangeReversedRange();
            const ExperimentOutput output = RunExperiment(*kind, o, m);
            if (const std::string changes = rangeChanges(); !changes.empty())
                result.warnings.push_back(changes + "; the range used is " + IntToText(m.PSTHbegin) + " to "
                                          + IntToText(m.PSTHend));
            // A profile's ends and a map's corners lie outside the field on purpose.
            if (output.steps > 0 && output.misses == output.steps)
                result.warnings.push_back("at no step does the stimulus cover a point of the receptive field; every "
                                          "mean is the spontaneous activity");
            result.text = output.text;
        } else if (o.command == Command::Experiment || o.command == Command::Analyse) {
            const int misses = window.RunSweep();
            if (const std::string changes = rangeChanges(); !changes.empty())
                result.warnings.push_back(changes + "; the range used is " + IntToText(m.PSTHbegin) + " to "
                                          + IntToText(m.PSTHend));
            if (misses > 0)
                result.warnings.push_back("at " + IntToText(misses) + (misses == 1 ? " radius" : " radii")
                                          + " the stimulus covers no point of the receptive field");
            if (o.command == Command::Analyse && o.csv)
                AddAnalysisRow(m, file, result);
            else if (o.command == Command::Analyse)
                AddAnalysis(m, result);
            else if (o.csv) {
                auto analysis = sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(m)));
                result.text = ExperimentCsvText(m, ProgramName, analysis, DialectOf(o));
                result.curve = ExperimentCurveOf(m, file, ParameterSetOf(m), std::move(analysis));
            } else {
                result.text = ExperimentDataFileText(m);
            }
        } else {
            if (!covered)
                result.warnings.push_back("the stimulus does not cover the receptive field; the PSTH is the "
                                          "spontaneous activity alone");
            if (o.command == Command::Psth)
                result.text = o.csv ? PsthCsvText(m, ProgramName, DialectOf(o)) : PsthDataFileText(m);
            else if (o.command == Command::Spikes)
                result.text = SpikesText(o, m);
            else
                result.text = DerivedText(m);
        }
    } catch (const VirelonError& e) {
        window.ForgetFieldPlanes();
        throw VirelonError(Explained(e, m, rangeChanges()));
    }
    return result;
}

bool ComparesFiles(const Options& o) { return o.command == Command::Experiment && o.csv && o.files.size() > 1; }

bool MakesTable(const Options& o)
{
    return (o.command == Command::Analyse && o.csv) || o.command == Command::Neurons || o.command == Command::Maps;
}

namespace {

// The experiment's curves of all files as one CSV, one column per file in the order given. A file
// that fails is reported and left out; the table holds the others. -o names the table's file, or
// a folder that receives COMMAND.csv.
int RunComparison(const Options& o, StandardOutput& out, std::ostream& err)
{
    Targets targets;
    targets.paths.resize(o.files.size());
    if (o.output) {
        std::error_code ec;
        fs::path target = *o.output;
        if (o.output->ends_with('/') || fs::is_directory(target, ec)) {
            fs::create_directory(target, ec);
            target /= std::string(RowOf(o.command).name) + ".csv";
        }
        targets.paths.assign(o.files.size(), target);
    }
    for (const std::string& refusal : Refusals(o, targets, out))
        if (!refusal.empty()) {
            ReportLine(err, (o.output ? targets.paths[0]->string() : std::string("standard output")) + ": " + refusal);
            return 1;
        }
    int status = 0;
    std::vector<CsvCurve> curves;
    FilesInOrder results(o, std::vector<bool>(o.files.size(), false), o.jobs.value_or(DefaultJobs()));
    for (std::size_t i = 0; i < o.files.size(); ++i) {
        const std::string& file = o.files[i];
        try {
            FileResult result = results.Take(i);
            for (const std::string& w : result.warnings)
                ReportLine(err, file + ": warning: " + w);
            curves.push_back(std::move(*result.curve));
        } catch (const VirelonError& e) {
            ReportLine(err, file + ": " + e.what());
            status = 1;
        }
    }
    if (curves.empty())
        return 1;
    const std::string text = ExperimentComparisonCsvText(ProgramName, curves, DialectOf(o));
    if (!targets.paths[0])
        return out.Write(text) ? status : 1;
    try {
        WriteFileAtomically(targets.paths[0]->string(), text);
    } catch (const FileWriteError& e) {
        ReportLine(err, "cannot write " + targets.paths[0]->string() + ": " + std::strerror(e.errnum()));
        return 1;
    }
    return status;
}

// One CSV table of a row per file (analyse --csv, maps) or per seed (neurons), in the order given.
// A file or seed that fails is reported and left out; the table holds the others. -o names the
// table's file, or a folder that receives COMMAND.csv; it never replaces one of the files given.
int RunTable(const Options& o, StandardOutput& out, std::ostream& err)
{
    Options rows = o;
    if (RowOf(o.command).onLesson) {
        rows.lesson = o.files.front();
        rows.files.erase(rows.files.begin());
    }
    if (o.command == Command::Neurons) {
        // The seeds stand in the files' places, so the workers and their order serve them too.
        rows.files.clear();
        for (const std::uint32_t seed : o.seeds)
            rows.files.push_back(IntToText(seed));
    }
    std::optional<fs::path> target;
    if (o.output) {
        std::error_code ec;
        target = *o.output;
        if (o.output->ends_with('/') || fs::is_directory(*target, ec)) {
            fs::create_directory(*target, ec);
            *target /= std::string(RowOf(o.command).name) + ".csv";
        }
    }
    Targets targets;
    targets.paths.assign(o.files.size(), target);
    for (const std::string& refusal : Refusals(o, targets, out))
        if (!refusal.empty()) {
            ReportLine(err, (target ? target->string() : std::string("standard output")) + ": " + refusal);
            return 1;
        }
    // What a failure names: the file, or for the answer key the lesson and the seed.
    auto subject = [&](std::size_t i) {
        return o.command == Command::Neurons ? rows.lesson + ": seed " + rows.files[i] : rows.files[i];
    };
    // The lesson itself is read first, so that a lesson that cannot be read is one line, not one a row.
    if (RowOf(o.command).onLesson) {
        try {
            if (!DrawsNeuron(ReadLesson(rows.lesson)) && o.command == Command::Neurons)
                throw VirelonError(NoNeuronsToList);
        } catch (const VirelonError& e) {
            ReportLine(err, rows.lesson + ": " + e.what());
            return 1;
        }
    }
    int status = 0;
    std::vector<FileResult> results;
    FilesInOrder inOrder(rows, std::vector<bool>(rows.files.size(), false), o.jobs.value_or(DefaultJobs()));
    for (std::size_t i = 0; i < rows.files.size(); ++i) {
        try {
            FileResult result = inOrder.Take(i);
            for (const std::string& w : result.warnings)
                ReportLine(err, subject(i) + ": warning: " + w);
            results.push_back(std::move(result));
        } catch (const VirelonError& e) {
            ReportLine(err, subject(i) + ": " + e.what());
            status = 1;
        }
    }
    if (results.empty())
        return 1;
    if (o.command == Command::Neurons)
        AddSharingCounts(results);
    const std::string text = TableText(results, DialectOf(o));
    if (!target)
        return out.Write(text) ? status : 1;
    try {
        WriteFileAtomically(target->string(), text);
    } catch (const FileWriteError& e) {
        ReportLine(err, CannotWrite(*target, e));
        return 1;
    }
    return status;
}

} // namespace

int Run(const Options& o, StandardOutput& out, std::ostream& err)
{
    if (ComparesFiles(o))
        return RunComparison(o, out, err);
    if (MakesTable(o))
        return RunTable(o, out, err);
    const Targets targets = TargetsOf(o);
    if (!targets.problem.empty()) {
        ReportLine(err, targets.problem);
        return 1;
    }
    const std::vector<std::string> refusals = Refusals(o, targets, out);

    std::vector<bool> skipped;
    for (const std::string& refusal : refusals)
        skipped.push_back(!refusal.empty());
    FilesInOrder results(o, skipped, o.jobs.value_or(DefaultJobs()));

    int status = 0;
    std::map<fs::path, std::string> written; // result path -> the file it holds the result of
    // The result files reach the disk together at the end: each is written to its temporary file
    // in turn and renamed over its target only once all of them are synced (AtomicFileGroup), so
    // every result is replaced whole or not at all, as with a sync per file, for one flush of the
    // disk instead of one per file. A failure found then is reported after the other lines.
    AtomicFileGroup files;
    std::vector<std::pair<std::string, fs::path>> grouped; // each file in `files`, and its result path
    for (std::size_t i = 0; i < o.files.size(); ++i) {
        const std::string& file = o.files[i];
        auto fail = [&](const std::string& text) {
            ReportLine(err, file + ": " + text);
            status = 1;
        };
        if (!refusals[i].empty()) {
            fail(refusals[i]);
            continue;
        }
        FileResult result;
        try {
            result = results.Take(i);
        } catch (const VirelonError& e) {
            fail(e.what());
            continue;
        }
        for (const std::string& w : result.warnings)
            ReportLine(err, file + ": warning: " + w);

        if (!targets.paths[i]) {
            std::string text;
            if (o.files.size() > 1)
                text = "==> " + OneLine(file) + " <==" + std::string(LineEnd(o.command));
            // Standard output that takes no more gets no more results; main reports why.
            if (!out.Write(text + result.text))
                return 1;
            continue;
        }
        const fs::path& target = *targets.paths[i];
        if (auto [it, added] = written.emplace(target, file); !added) {
            fail("its result would replace that of " + it->second + " in " + target.string());
            continue;
        }
        try {
            files.Add(target.string(), result.text);
            grouped.emplace_back(file, target);
        } catch (const FileWriteError& e) {
            fail(CannotWrite(target, e));
        }
    }
    const std::vector<std::optional<FileWriteError>> errors = files.Commit();
    for (std::size_t k = 0; k < errors.size(); ++k)
        if (errors[k]) {
            ReportLine(err, grouped[k].first + ": " + CannotWrite(grouped[k].second, *errors[k]));
            status = 1;
        }
    return status;
}

} // namespace virelon::batch
