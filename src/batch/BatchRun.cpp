#include "batch/BatchRun.h"

#include "batch/WindowStandIn.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"
#include "persistence/CsvText.h"
#include "persistence/DataText.h"
#include "simulation/Sweep.h"

#include "Version.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

namespace virelon::batch {

namespace {

namespace fs = std::filesystem;

constexpr const char* Program = "virelon-batch: ";

std::string CommandName(Command c)
{
    switch (c) {
    case Command::Psth: return "psth";
    case Command::Experiment: return "experiment";
    default: return "derived";
    }
}

// The data texts end their lines with CR LF, as the window's exports do; the derived values are
// plain console lines.
std::string_view LineEnd(Command c) { return c == Command::Derived ? "\n" : "\r\n"; }

std::string DerivedText(const Model& m)
{
    std::string text;
    auto line = [&](const char* name, const std::string& value) { text += std::string(name) + "=" + value + "\n"; };
    line("RadiusOfReceptiveField", FloatToText(m.RadiusOfReceptiveField));
    line("MaxArrivalDelay", FloatToText(m.MaxArrivalDelay));
    line("SignalOnDuration", FloatToText(m.SignalOnDuration));
    line("PSTHDuration", FloatToText(m.PSTHDuration));
    line("TurnOffSignalPSTHResponse", IntToText(m.TurnOffSignalPSTHResponse));
    line("PSTHEndPoint", IntToText(m.PSTHEndPoint));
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

// The computations' error texts are those of the window; say which value caused them.
std::string Explained(const VirelonError& e, const Model& m)
{
    std::string text = e.what();
    if (text == DivisionByZeroError().what() || text == InvalidOperationError().what()) {
        const std::string cause = CauseOf(m);
        text += ": " + (cause.empty() ? std::string("a value leaves the computable range") : cause);
    } else if (text == sim::SweepRangeProblem(m)) {
        text += " Here it is " + IntToText(m.PSTHbegin) + " to " + IntToText(m.PSTHend) + ".";
    }
    return text;
}

// Where -o puts the result of `file` when it names a folder: NAME-COMMAND.txt, so that a result
// never replaces a parameter file of the same name.
fs::path ResultPathInFolder(const fs::path& folder, const std::string& file, const Options& o)
{
    return folder / (fs::path(file).stem().string() + "-" + CommandName(o.command) + (o.csv ? ".csv" : ".txt"));
}

// As the window names itself in the CSV's header block.
constexpr const char* ProgramName = "Virelon " VIRELON_VERSION;

} // namespace

FileResult RunCommand(const Options& o, const std::string& file)
{
    WindowStandIn window;
    FileResult result;
    try {
        const bool covered = window.Load(file, o.begin, o.end);
        if (o.command == Command::Experiment) {
            if (const int misses = window.RunSweep(); misses > 0)
                result.warnings.push_back("at " + IntToText(misses)
                                          + " radii the stimulus covers no point of the receptive field");
            result.text = o.csv ? ExperimentCsvText(window.model(), ProgramName) : ExperimentDataFileText(window.model());
        } else {
            if (!covered)
                result.warnings.push_back("the stimulus does not cover the receptive field; the PSTH is the "
                                          "spontaneous activity alone");
            if (o.command == Command::Psth)
                result.text = o.csv ? PsthCsvText(window.model(), ProgramName) : PsthDataFileText(window.model());
            else
                result.text = DerivedText(window.model());
        }
    } catch (const VirelonError& e) {
        throw VirelonError(Explained(e, window.model()));
    }
    return result;
}

int Run(const Options& o, std::ostream& out, std::ostream& err)
{
    std::optional<fs::path> folder;
    if (o.output) {
        std::error_code ec;
        if (o.files.size() > 1 || o.output->ends_with('/') || fs::is_directory(*o.output, ec)) {
            folder = *o.output;
            fs::create_directory(*folder, ec);
            if (ec || !fs::is_directory(*folder)) {
                err << Program << *o.output << ": not a folder for " << o.files.size() << " results"
                    << (ec ? ": " + ec.message() : std::string()) << "\n";
                return 1;
            }
        }
    }

    int status = 0;
    std::map<fs::path, std::string> written; // result path -> the file it holds the result of
    for (const std::string& file : o.files) {
        auto fail = [&](const std::string& text) {
            err << Program << file << ": " << text << "\n";
            status = 1;
        };
        FileResult result;
        try {
            result = RunCommand(o, file);
        } catch (const VirelonError& e) {
            fail(e.what());
            continue;
        }
        for (const std::string& w : result.warnings)
            err << Program << file << ": warning: " << w << "\n";

        if (!o.output) {
            if (o.files.size() > 1)
                out << "==> " << file << " <==" << LineEnd(o.command);
            out << result.text;
            continue;
        }
        const fs::path target = folder ? ResultPathInFolder(*folder, file, o) : fs::path(*o.output);
        if (auto [it, added] = written.emplace(target, file); !added) {
            fail("its result would replace that of " + it->second + " in " + target.string());
            continue;
        }
        try {
            WriteFileAtomically(target.string(), result.text);
        } catch (const FileWriteError& e) {
            fail("cannot write " + target.string() + ": " + std::strerror(e.errnum()));
        }
    }
    out.flush();
    return status;
}

} // namespace virelon::batch
