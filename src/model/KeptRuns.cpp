/*
 * Holds a bounded store of kept runs and words the labels that tell them apart. Run numbers rise
 * with each keep and double as ages: a full store gives up its smallest number. Labels are built
 * from each run's own parameter set compared with the current one, then pass through Distinct,
 * which pairs labels with runs by index and so needs them in the order of Runs(). The problem
 * checks change nothing and return an empty text when all is well.
 */
#include "model/KeptRuns.h"

#include "model/NumberText.h"
#include "model/SpikeLimits.h"
#include "model/Translatable.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace virelon {

double KeptCounted::BinEnd(int j, double duration) const
{
    // With a width of 10 and a duration of 195, bin 19 ends at 195 instead of 200.
    return std::min(static_cast<double>(j + 1) * BinWidth, duration);
}

double KeptCounted::Frequency(int j, double duration) const
{
    // A cut last bin is divided by its real span, so its rate is not understated: 20 spikes from 8
    // trials in a bin 5 units long give 20 / (8 * 5) = 0.5. An empty span or no trials gives 0
    // instead of a division by zero.
    const double span = BinEnd(j, duration) - BinStart(j);
    return span > 0 && Trials > 0 ? static_cast<double>(Counts[static_cast<std::size_t>(j)]) / (Trials * span) : 0.0;
}

std::string KeptCountedProblem(const KeptCounted& c, double duration)
{
    if (c.Trials < 1 || c.Trials > MaxSpikeTrials)
        return "the counted PSTH's trials are not from 1 to " + IntToText(MaxSpikeTrials);
    // The negated comparison also catches NaN, which fails every ordering test; the same form
    // guards the duration and bin width below.
    if (!(c.Refractory >= 0) || !std::isfinite(c.Refractory))
        return "the counted PSTH's refractory period is not a number of 0 or more";
    if (!(duration > 0) || !std::isfinite(duration) || !(c.BinWidth > 0) || !std::isfinite(c.BinWidth)
        || duration / c.BinWidth > MaxCountedBins)
        return "the counted PSTH's bin width does not give 1 to " + IntToText(MaxCountedBins) + " bins";
    // Reached only once the ratio is known to be finite and within the limit, so the bin count is
    // computed from sound values.
    if (c.BinCount() != CountedBinCount(duration, c.BinWidth))
        return "the counted PSTH does not have one count per bin";
    // Beyond this no trials are drawn; the sum then stays far from overflowing.
    constexpr std::int64_t most = 100000000;
    std::int64_t total = 0;
    for (std::int64_t n : c.Counts) {
        // The order matters: n is added only after passing its own range test, and the loop leaves
        // at the first total above the limit, so the sum never passes twice that limit.
        if (n < 0 || n > most || (total += n) > most)
            return "the counted PSTH's counts are not from 0 to " + IntToText(most) + " spikes";
    }
    return {};
}

int KeptRuns::Keep(const ParameterSet& parameters, int firstPoint, std::vector<double> values,
                   std::optional<KeptCounted> counted)
{
    if (nextNumber_ >= KeptRunNumberLimit) {
        // Oldest first, so the order of the runs (and which one a full store replaces) stays.
        std::vector<KeptRun*> byAge;
        // Pointers are sorted rather than the runs, so each run gets its new number without
        // leaving its place in runs_. Runs 5 and 999999 become 1 and 2, and the next keep is 3.
        for (KeptRun& r : runs_)
            byAge.push_back(&r);
        std::sort(byAge.begin(), byAge.end(), [](const KeptRun* a, const KeptRun* b) { return a->Number < b->Number; });
        nextNumber_ = 1;
        for (KeptRun* r : byAge)
            r->Number = nextNumber_++;
    }
    KeptRun run{nextNumber_++, parameters, firstPoint, std::move(values), std::move(counted)};
    if (runs_.size() < KeptRunCapacity) {
        runs_.push_back(std::move(run));
        return 0;
    }
    // Places stop following age once a run has been replaced, so the oldest has to be searched
    // for: after nine keeps into an empty store, the first place holds run 9 and the oldest is run
    // 2.
    auto oldest = std::min_element(runs_.begin(), runs_.end(),
                                   [](const KeptRun& a, const KeptRun& b) { return a.Number < b.Number; });
    // Read before the assignment below overwrites the old run.
    const int replaced = oldest->Number;
    *oldest = std::move(run);
    return replaced;
}

void KeptRuns::Clear()
{
    runs_.clear();
    nextNumber_ = 1;
}

bool KeptRuns::Restore(KeptRun run)
{
    if (runs_.size() >= KeptRunCapacity || run.Number < 1 || run.Number >= KeptRunNumberLimit
        || std::any_of(runs_.begin(), runs_.end(), [&](const KeptRun& r) { return r.Number == run.Number; }))
        return false;
    // Later keeps must number above every restored run, in whatever order the runs arrive:
    // restoring 7 and then 3 leaves 8 as the next number. The range test above also keeps the
    // addition from overflowing.
    nextNumber_ = std::max(nextNumber_, run.Number + 1);
    runs_.push_back(std::move(run));
    return true;
}

std::string UnkeepableReason(const ParameterSet& parameters, const std::vector<double>& values)
{
    if (std::string problem = ParameterSetProblem(parameters); !problem.empty())
        return problem;
    // An empty curve passes, since there is no value to refuse.
    if (!std::all_of(values.begin(), values.end(), SessionValue))
        return "a value of the curve is out of range";
    return {};
}

namespace {

// The context of the labels' words in the catalogues.
constexpr const char* Words = "KeptRuns";

// NaN differs from everything, itself included, so a NaN parameter is named in the label.
bool Differs(double a, double b) { return !(a == b); }

bool LeftOut(RunKind kind, Param p)
{
    switch (p) {
    case Param::RadiusOfReceptiveField:
    case Param::RotationOfStimulus: // part of the stimulus's own words
        return true;
    case Param::RadiusOfStimulus:
    case Param::StimulusXOffset:
    case Param::StimulusYOffset: return kind == RunKind::Experiment;
    case Param::PSTHbegin:
    case Param::PSTHend: return kind == RunKind::Psth;
    default: return false;
    }
}

// "disc", "inverted disc", "grating, 30°".
std::string StimulusWords(const ParameterSet& s, TextIn in)
{
    const bool inverted = s.InvertedStimulus != 0;
    if (s.StimulusType == 2)
        return Filled(in(Words, inverted ? QT_TRANSLATE_NOOP("KeptRuns", "inverted grating, %1\u00b0")
                                         : QT_TRANSLATE_NOOP("KeptRuns", "grating, %1\u00b0")),
                      {FloatToText(s[Param::RotationOfStimulus])});
    return in(Words, inverted ? QT_TRANSLATE_NOOP("KeptRuns", "inverted disc") : QT_TRANSLATE_NOOP("KeptRuns", "disc"));
}

// "range 100–195".
std::string RangeWords(const ParameterSet& s, TextIn in)
{
    return Filled(in(Words, QT_TRANSLATE_NOOP("KeptRuns", "range %1\u2013%2")),
                  {FloatToText(s[Param::PSTHbegin]), FloatToText(s[Param::PSTHend])});
}

// "Distance to soma 30".
std::string ValueWords(const ParameterSet& s, Param p, TextIn in)
{
    return in("ParameterRanges", RangeOf(p).Caption) + " " + FloatToText(s[p]);
}

bool StimulusDiffers(const ParameterSet& a, const ParameterSet& b)
{
    // The rotation counts only for type 2. By then the types are known to be equal, so testing a's
    // type covers both.
    return a.StimulusType != b.StimulusType || a.InvertedStimulus != b.InvertedStimulus
           || (a.StimulusType == 2 && Differs(a[Param::RotationOfStimulus], b[Param::RotationOfStimulus]));
}

} // namespace

std::string DifferenceLabel(RunKind kind, const ParameterSet& kept, const ParameterSet& current, TextIn in)
{
    std::vector<std::string> parts;
    for (const ParameterRange& r : ParameterRanges) {
        // Stands before the LeftOut test because an experiment leaves out the stimulus radius, yet
        // its label must still name a changed stimulus.
        if (r.Id == Param::RadiusOfStimulus && StimulusDiffers(kept, current))
            parts.push_back(StimulusWords(kept, in)); // the stimulus first, then its size and place
        if (LeftOut(kind, r.Id) || r.Id == Param::PSTHend)
            continue;
        // One part covers both ends of the range, which is why PSTHend is skipped above: a change
        // in either end writes the pair once.
        if (r.Id == Param::PSTHbegin) {
            if (Differs(kept[Param::PSTHbegin], current[Param::PSTHbegin])
                || Differs(kept[Param::PSTHend], current[Param::PSTHend]))
                parts.push_back(RangeWords(kept, in));
            continue;
        }
        if (Differs(kept[r.Id], current[r.Id]))
            parts.push_back(ValueWords(kept, r.Id, in));
    }
    std::string label;
    for (const std::string& part : parts)
        label += (label.empty() ? "" : "; ") + part;
    return label;
}

namespace {
// No two labels alike: an empty one becomes "Kept N", a shared one gets " (kept N)".
std::vector<std::string> Distinct(std::vector<std::string> labels, const KeptRuns& runs, TextIn in)
{
    // Uses are counted before any label changes, and each label is rewritten only at its own turn,
    // so the lookup below still finds the original text. Two labels "disc" of runs 2 and 5 become
    // "disc (kept 2)" and "disc (kept 5)".
    std::map<std::string, int> uses;
    for (const std::string& label : labels)
        ++uses[label];
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string number = IntToText(runs.Runs()[i].Number);
        if (labels[i].empty())
            labels[i] = Filled(in(Words, QT_TRANSLATE_NOOP("KeptRuns", "Kept %1")), {number});
        else if (uses[labels[i]] > 1)
            labels[i] = Filled(in(Words, QT_TRANSLATE_NOOP("KeptRuns", "%1 (kept %2)")), {labels[i], number});
    }
    return labels;
}
} // namespace

std::vector<std::string> KeptRunLabels(RunKind kind, const KeptRuns& runs, const ParameterSet& current,
                                       bool differences, TextIn in)
{
    std::vector<std::string> labels;
    // Without differences the labels go in empty, and Distinct turns each into "Kept N".
    for (const KeptRun& run : runs.Runs())
        labels.push_back(differences ? DifferenceLabel(kind, run.Parameters, current, in) : std::string());
    return Distinct(std::move(labels), runs, in);
}

std::string ProbeLabel(RunKind kind, const ParameterSet& kept, const ParameterSet& current, TextIn in)
{
    // The stimulus is written even when it equals the current one, so two runs with the same probe
    // share a label until Distinct numbers them.
    std::string label = StimulusWords(kept, in);
    // A grating's words end in its angle, so a comma parts that from the size: "grating, 30°, r 5
    // at (40, 0)" beside "disc r 5 at (40, 0)".
    if (kind == RunKind::Psth)
        label = Filled(in(Words, kept.StimulusType == 2 ? QT_TRANSLATE_NOOP("KeptRuns", "%1, r %2 at (%3, %4)")
                                                        : QT_TRANSLATE_NOOP("KeptRuns", "%1 r %2 at (%3, %4)")),
                       {label, FloatToText(kept[Param::RadiusOfStimulus]), FloatToText(kept[Param::StimulusXOffset]),
                        FloatToText(kept[Param::StimulusYOffset])});
    else
        label += "; " + RangeWords(kept, in);
    for (Param p : {Param::SpontaneousActivity, Param::TimeScale})
        if (Differs(kept[p], current[p]))
            label += "; " + ValueWords(kept, p, in);
    return label;
}

std::vector<std::string> ProbeLabels(RunKind kind, const KeptRuns& runs, const ParameterSet& current, TextIn in)
{
    std::vector<std::string> labels;
    for (const KeptRun& run : runs.Runs())
        labels.push_back(ProbeLabel(kind, run.Parameters, current, in));
    return Distinct(std::move(labels), runs, in);
}

} // namespace virelon
