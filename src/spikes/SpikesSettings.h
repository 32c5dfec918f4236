#pragma once
// What the Spikes tab and the sound keep in the settings file, in a section of their own,
// "[Spikes]", written only where a value differs from its default: with the tab and the sound
// never used, the settings file is what it always was. Values edited by hand that the program
// cannot use read as their defaults, and the reading names them, so that the window says so once
// at start rather than refusing them each time the tab is shown.

#include "spikes/CountedPsth.h"
#include "spikes/SpikeTrains.h"

#include <string>
#include <vector>

namespace virelon::spikes {

inline constexpr const char* SettingsSection = "Spikes";
inline constexpr double DefaultPlaySpeed = 30; // time units per second: a trial in about 10 s
inline constexpr double MaxPlaySpeed = 100000;
inline constexpr int DefaultVolume = 50; // percent

struct SpikesSettings {
    TrialSettings Trials;
    double BinWidth = DefaultBinWidth; // time units
    bool Sound = false;  // the clicks, off until the user switches them on
    int Volume = DefaultVolume;
    double PlaySpeed = DefaultPlaySpeed;
    bool TabOn = false;    // View > "Spike trains": the Spikes tab is there
    bool TabShown = false; // the Spikes tab was the one shown at close
};

// Whether a hand-edited value can be used; the reader falls back to the default otherwise.
bool UsablePlaySpeed(double speed);

// A key of the section whose value cannot be used, as written, and the value used instead.
struct RefusedSetting {
    std::string Key, Written, UsedInstead;
};

struct SpikesSettingsRead {
    SpikesSettings Settings;
    std::vector<RefusedSetting> Refused; // in the order of the keys above
};

// The bin width is checked to be a positive number; whether it gives too many bins depends on the
// time scale (see BinWidthProblem).
SpikesSettingsRead ReadSpikesSettings(const std::string& path);
// Writes the keys whose values differ from what reading gives, and only when the text changes: a
// refused hand-edited value the session did not change stays as it was written. Throws
// FileWriteError as the settings write does.
void WriteSpikesSettings(const SpikesSettings& s, const std::string& path);

} // namespace virelon::spikes
