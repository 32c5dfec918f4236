#pragma once
// The kept curves between two sessions, in a file of their own beside the settings file (whose
// content they never touch). One block per kept run, every number in the shortest text that reads
// back to the same double, so a curve comes back exactly as it was kept:
//
//   [experiment 3]
//   RadiusOfReceptiveField=106
//   ...                               (the thirteen parameters by their code names)
//   StimulusType=1
//   InvertedStimulus=0
//   FirstPoint=1
//   Values=30.5 31.25 ...
//
// A kept PSTH whose trials were drawn (the Spikes view) adds its counted PSTH after its values:
// CountedTrials, CountedSeed, CountedRefractoryPeriod, CountedBinWidth and CountedSpikes (the
// spikes per bin), all five or none; a file without them reads as it always did.
//
// A file that cannot be read whole or does not keep to this form is damaged: it is reported and
// left as it is, and nothing of it is taken.

#include "model/KeptRuns.h"

#include <optional>
#include <string>
#include <string_view>

namespace virelon {

// The file beside the settings file `settingsFileName`.
std::string KeptCurvesFileName(const std::string& settingsFileName);

std::string KeptCurvesText(const KeptCurves& curves);

// The curves the text holds, or nullopt with `problem` saying what is wrong (and in which line).
std::optional<KeptCurves> ParseKeptCurves(std::string_view text, std::string& problem);

struct KeptCurvesRead {
    KeptCurves Curves;
    bool Damaged = false; // the file exists but cannot be taken; Problem says why
    std::string Problem;
};
// An absent file holds nothing kept.
KeptCurvesRead ReadKeptCurves(const std::string& path);

// Writes the file atomically; with nothing kept the file is removed, so that a program whose user
// never keeps anything leaves no file behind. Throws FileWriteError (or VirelonError when the
// file cannot be removed); the previous file then stays as it was.
void WriteKeptCurves(const KeptCurves& curves, const std::string& path);

// Shown once at start when the file is damaged.
std::string DamagedKeptCurvesText(const std::string& path, const std::string& problem);

} // namespace virelon
