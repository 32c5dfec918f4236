#pragma once
// The settings file (read at window creation, written at close) and the parameter files of
// "Save neuron parameters" / "Load neuron parameters".

#include "model/Model.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace virelon {

class IniFile;

// What reading the settings file found: Readable is false when the file exists but cannot be read
// whole, Reason then holds the system's text. Such a file must not be written at close.
struct SettingsRead {
    bool Readable = true;
    std::string Reason;
};

// Sets GraphicsEngine and every persisted model value from the file, each key's start-up default
// standing in for an absent or unreadable value (all of them when the file cannot be read).
// Nothing is validated here; the presentation size is kept as written (see ReadPresentationSize).
SettingsRead ReadSettings(Model& m, const std::string& path);

// Every key ReadSettings reads, as (section, key) in the order of reading; WriteSettings writes
// them all but linux_graphics_engine. The spike trains keep theirs in a section of their own
// (spikes/SpikesSettings.h).
std::vector<std::pair<std::string, std::string>> SettingsFileKeys();

// The presentation size the settings file at `path` holds: one of PresentationSizes, the designed
// size for an absent, unreadable or not offered value. Read before the window exists, as the
// size applies to the whole program from its start.
std::int32_t ReadPresentationSize(const std::string& path);

// Whether the settings file at `path` chooses "Fit to screen" (FitToScreen=1); read before the
// window exists, as ReadPresentationSize is.
bool ReadFitToScreen(const std::string& path);

// The language chosen in View > "Language" that the settings file at `path` holds, as written
// there (the window checks it against the languages it offers); empty when none was chosen. Read
// before the window exists, as every text is translated when it is made.
std::string ReadLanguage(const std::string& path);

// Writes each persisted value whose model value differs from what ReadSettings would give for
// it, so that the next start restores exactly these values. Everything else in the file stays;
// the file is written once, and only when its text changes. Throws FileWriteError, also when the
// file exists but cannot be read (it is then left as it is).
void WriteSettings(const Model& m, const std::string& path);

// The neuron parameters as their edits and buttons show them.
struct ParameterTexts {
    std::string RadiusOfReceptiveField, ExponentialDecay, DistanceToSoma, Speed, Period;
    bool CircularStimulus = true, GratingStimulus = false;
    std::string RadiusOfStimulus, StimulusXOffset, StimulusYOffset, RotationOfStimulus;
    bool InvertedStimulus = false;
    std::string SpontaneousActivity, TimeScale;
};

// Updates (or creates) the parameter file with every parameter, keeping its other content. A text
// that is not a number throws `"<text>" is an invalid float` after the parameters before it have
// been saved. Throws FileWriteError when the file cannot be written.
void SaveParameterFile(const std::string& path, const ParameterTexts& texts);

// Sets every parameter key of `ini` as SaveParameterFile does, without saving; a text that is not a
// number throws after the keys before it have been set.
void WriteParameterTexts(IniFile& ini, const ParameterTexts& texts);

// Sets the persisted model values (not GraphicsEngine) from a parameter file or a copy of the
// settings file, with the start-up defaults for absent keys. The file is not written. A file that
// cannot be read (`Unable to read file "<name>": <reason>`) or in which no section of the program
// holds any of its keys (a PSTH data file, a note) throws, and the model is left unchanged.
void LoadParameterFile(Model& m, const std::string& path);

} // namespace virelon
