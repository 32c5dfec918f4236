#pragma once
// Runs kept for comparison: experiment curves and PSTHs the user keeps while trying other
// parameters, each with the complete parameter set it came from, and the label that tells a kept
// run from the current one in the window's own names.

#include "model/Model.h"
#include "model/ParameterSet.h"
#include "model/Translatable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virelon {

enum class RunKind { Experiment, Psth };

// The PSTH counted from trials drawn from a kept PSTH (with the Spikes view on): the trials'
// settings, the bin width and the spikes of all trials per bin. The bins cover the kept PSTH's
// points, PSTHPointCount x TimeScale time units from the onset, the last one cut there.
struct KeptCounted {
    int Trials = 0;
    std::uint32_t Seed = 0;
    double Refractory = 0;
    double BinWidth = 0;
    std::vector<std::int64_t> Counts;

    bool operator==(const KeptCounted&) const = default;
    int BinCount() const { return static_cast<int>(Counts.size()); }
    double BinStart(int j) const { return static_cast<double>(j) * BinWidth; }
    double BinEnd(int j, double duration) const;
    // Spikes per time unit per trial in bin j.
    double Frequency(int j, double duration) const;
};

// What keeps a counted PSTH from belonging to a PSTH of `duration` time units, or empty.
std::string KeptCountedProblem(const KeptCounted& counted, double duration);

struct KeptRun {
    int Number = 0; // counts the keeps since the last clear: the oldest has the smallest
    ParameterSet Parameters;
    int FirstPoint = 0;         // the radius (or PSTH point) of Values[0]
    std::vector<double> Values; // consecutive radii or points from FirstPoint on
    std::optional<KeptCounted> Counted; // a kept PSTH's, when trials were drawn for it

    // The time a kept PSTH's points span.
    double PsthDuration() const { return PSTHPointCount * Parameters[Param::TimeScale]; }

    bool Has(int point) const
    {
        return point >= FirstPoint && point - FirstPoint < static_cast<int>(Values.size());
    }
    double At(int point) const { return Values[static_cast<std::size_t>(point - FirstPoint)]; }
    int EndPoint() const { return FirstPoint + static_cast<int>(Values.size()); }
};

inline constexpr std::size_t KeptRunCapacity = 8;
// Run numbers stay below this: a keep that would reach it numbers the kept runs 1, 2, ... again.
inline constexpr int KeptRunNumberLimit = 1000000;

// The kept runs of one kind, at most KeptRunCapacity. A run keeps its place (and so its colour)
// while it is kept; a keep beyond the capacity takes the place of the oldest.
class KeptRuns {
public:
    // Returns the number of the run it replaced, or 0.
    int Keep(const ParameterSet& parameters, int firstPoint, std::vector<double> values,
             std::optional<KeptCounted> counted = std::nullopt);
    void Clear();
    // A run read back from a file, in its place; false when the store is full or the number is
    // already kept or not from 1 to KeptRunNumberLimit - 1.
    bool Restore(KeptRun run);

    const std::vector<KeptRun>& Runs() const { return runs_; }
    bool Empty() const { return runs_.empty(); }
    std::size_t Size() const { return runs_.size(); }

private:
    std::vector<KeptRun> runs_;
    int nextNumber_ = 1;
};

// What keeps a run from being kept, or empty: a run the kept-curves file would refuse at the next
// start is never kept (see ParameterSetProblem and SessionValue).
std::string UnkeepableReason(const ParameterSet& parameters, const std::vector<double>& values);

struct KeptCurves {
    KeptRuns Experiment;
    KeptRuns Psth;
    bool Empty() const { return Experiment.Empty() && Psth.Empty(); }
    KeptRuns& Of(RunKind kind) { return kind == RunKind::Experiment ? Experiment : Psth; }
    const KeptRuns& Of(RunKind kind) const { return kind == RunKind::Experiment ? Experiment : Psth; }
};

// The labels below are made in one language: `in` gives their words and the window's captions in
// it. The window passes its own; the files (the experiment CSV) keep the English.

// What distinguishes `kept` from `current` for a run of `kind`, in the window's captions and with
// the kept run's values: "Distance to soma 30", "grating, 30°", "range 100–195", several joined by
// "; ". Values that cannot change such a run are left out: the field radius (a result), for an
// experiment the stimulus size and offsets (swept), for a PSTH the averaging range. Empty when
// nothing differs.
std::string DifferenceLabel(RunKind kind, const ParameterSet& kept, const ParameterSet& current, TextIn in = InEnglish);

// The labels of all kept runs against `current`: the difference, or "Kept N" when there is none;
// a difference two runs share gets its run's number, so that no two labels are equal. Without
// `differences` every label is "Kept N".
std::vector<std::string> KeptRunLabels(RunKind kind, const KeptRuns& runs, const ParameterSet& current,
                                       bool differences = true, TextIn in = InEnglish);

// A run kept in a lesson, by what the student controls and never by the neuron's values: the
// stimulus, for a PSTH with its size and place ("disc r 5 at (40, 0)"), for an experiment with its
// averaging range ("disc; range 0–30"), then the PSTH settings that differ from `current`.
std::string ProbeLabel(RunKind kind, const ParameterSet& kept, const ParameterSet& current, TextIn in = InEnglish);
// The labels of all kept runs as ProbeLabel gives them; a label two runs share gets its run's
// number.
std::vector<std::string> ProbeLabels(RunKind kind, const KeptRuns& runs, const ParameterSet& current,
                                     TextIn in = InEnglish);

} // namespace virelon
