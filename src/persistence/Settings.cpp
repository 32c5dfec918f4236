#include "persistence/Settings.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "model/ParameterRanges.h"
#include "model/PresentationSize.h"
#include "persistence/IniFile.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace virelon {

static_assert(std::is_same_v<int, std::int32_t>, "model integers are persisted as 32-bit integers");

namespace {

constexpr const char* Stimulus = "Stimulus";
constexpr const char* Demo = "VirelonDemo";
constexpr const char* Experiment = "CircularStimulusExperiment";

// One persisted value: a Double or an Integer of the model, with its start-up default.
struct Setting {
    const char* section;
    const char* key;
    double Model::*real;
    std::int32_t Model::*integer;
    double realDefault;
    std::int32_t integerDefault;
};

constexpr Setting Real(const char* section, const char* key, double Model::*member, double fallback)
{
    return {section, key, member, nullptr, fallback, 0};
}

constexpr Setting Integer(const char* section, const char* key, std::int32_t Model::*member, std::int32_t fallback)
{
    return {section, key, nullptr, member, 0, fallback};
}

// A parameter of the table under the table's section, settings key, value and default.
constexpr Setting Of(Param p)
{
    const ParameterRange& r = RangeOf(p);
    return r.Value ? Real(r.Section, r.SettingsKey, r.Value, r.Default)
                   : Integer(r.Section, r.SettingsKey, r.IntValue, static_cast<std::int32_t>(r.Default));
}

// In the order of reading, which is also the order in which a written file gains the keys it
// lacks; the parameters' keys are the table's.
constexpr std::array<Setting, 17> Settings{{
    Of(Param::RadiusOfReceptiveField),
    Of(Param::DistanceToSoma),
    Of(Param::ExponentialDecay),
    Of(Param::Speed),
    Of(Param::Period),
    Of(Param::RadiusOfStimulus),
    Of(Param::StimulusXOffset),
    Of(Param::StimulusYOffset),
    Integer(Stimulus, "StimulusType", &Model::StimulusType, DefaultStimulusType),
    Of(Param::RotationOfStimulus),
    Integer(Stimulus, "InvertedStimulus", &Model::InvertedStimulus, DefaultInvertedStimulus),
    Integer(Demo, "ActivePage", &Model::ShownImage, DefaultShownImage),
    Of(Param::SpontaneousActivity),
    Of(Param::TimeScale),
    Integer(Experiment, "turn_off_signal_PSTH_response", &Model::TurnOffSignalPSTHResponse,
            DefaultTurnOffSignalPSTHResponse),
    Of(Param::PSTHbegin),
    Of(Param::PSTHend),
}};
constexpr std::size_t ActivePageRow = 11;
// The experiment's analysis display: in the settings file only, after everything above, so that
// with the display never switched on the file is what it always was.
constexpr Setting ShowAnalysisSetting = Integer("Analysis", "ShowAnalysis", &Model::ShowAnalysis, 0);
// The pictures' palette, likewise in a section of its own after everything else.
constexpr Setting ColourBlindSafeSetting = Integer("View", "ColourBlindSafe", &Model::ColourBlindSafe, 0);
// The window's presentation size, in the same section; a size not offered reads as the designed one.
constexpr Setting PresentationSizeSetting =
    Integer("View", "PresentationSize", &Model::PresentationSize, DefaultPresentationSize);
// "Fit to screen" in the same menu, a key of its own after it, so that the sizes' key is as it was.
constexpr Setting FitToScreenSetting = Integer("View", "FitToScreen", &Model::FitToScreen, 0);
// The profile, map and frequency window's controls, in a section of their own after everything
// else, written only once they differ from their defaults.
constexpr std::array<Setting, 7> ProbeSettings{{
    Integer("ProbeExperiments", "Experiment", &Model::ProbeKind, 0),
    Real("ProbeExperiments", "DiscRadius", &Model::ProbeSize, 3),
    Real("ProbeExperiments", "Step", &Model::ProbeStep, 2),
    Real("ProbeExperiments", "Angle", &Model::ProbeAngle, 0),
    Real("ProbeExperiments", "From", &Model::ProbeFrom, -10000),
    Real("ProbeExperiments", "To", &Model::ProbeTo, -10000),
    Integer("ProbeExperiments", "BarWidths", &Model::ProbeWidths, 32),
}};
// View > "Language", a text in the same section: absent until a language is chosen there.
constexpr const char* LanguageSection = "View";
constexpr const char* LanguageKey = "Language";
// How the pictures are drawn: read only, a key added by hand.
constexpr const char* GraphicsEngineSection = "LinuxGraphicsEngine";
constexpr const char* GraphicsEngineKey = "linux_graphics_engine";

// Every model value of the tables above, in the order of reading.
template <typename Visit>
void EachSetting(Visit visit)
{
    for (const Setting& s : Settings)
        visit(s);
    visit(ShowAnalysisSetting);
    visit(ColourBlindSafeSetting);
    visit(PresentationSizeSetting);
    visit(FitToScreenSetting);
    for (const Setting& s : ProbeSettings)
        visit(s);
}
// Keys a saved parameter file holds beyond those of the settings file, all in Stimulus.
constexpr std::array<const char*, 3> SavedOnlyKeys{RangeOf(Param::RotationOfStimulus).ParameterFileKey,
                                                   "CircularStimulus", "GratingStimulus"};

// A parameter's text under its key of a saved parameter file.
void WriteText(IniFile& ini, Param p, const std::string& text)
{
    const ParameterRange& r = RangeOf(p);
    ini.WriteFloat(r.Section, r.ParameterFileKey, TextToFloat(text));
}

void Read(Model& m, const IniFile& ini, const Setting& s)
{
    if (s.real)
        m.*s.real = ini.ReadFloat(s.section, s.key, s.realDefault);
    else
        m.*s.integer = ini.ReadInteger(s.section, s.key, s.integerDefault);
}

// Under the same default as at start-up, so a value equal to that default is left out only when
// reading it back gives that value anyway.
void WriteIfChanged(const Model& m, IniFile& ini, const Setting& s)
{
    if (s.real) {
        // A value that is not finite is never written: the key keeps what it holds, which reads
        // back as a number.
        if (std::isfinite(m.*s.real) && m.*s.real != ini.ReadFloat(s.section, s.key, s.realDefault))
            ini.WriteFloat(s.section, s.key, m.*s.real);
    } else if (m.*s.integer != ini.ReadInteger(s.section, s.key, s.integerDefault)) {
        ini.WriteInteger(s.section, s.key, m.*s.integer);
    }
}

} // namespace

SettingsRead ReadSettings(Model& m, const std::string& path)
{
    IniFile ini(path);
    SettingsRead result;
    if (ini.ReadErrno() != 0) {
        result.Readable = false;
        result.Reason = std::strerror(ini.ReadErrno());
    }
    m.GraphicsEngine = ini.ReadInteger(GraphicsEngineSection, GraphicsEngineKey, DefaultGraphicsEngine);
    // The presentation size as the user wrote it, so that a plain start and close leave it; the
    // window takes the offered size it stands for.
    EachSetting([&](const Setting& s) { Read(m, ini, s); });
    m.Language = ini.ReadString(LanguageSection, LanguageKey, "");
    return result;
}

std::vector<std::pair<std::string, std::string>> SettingsFileKeys()
{
    std::vector<std::pair<std::string, std::string>> keys{{GraphicsEngineSection, GraphicsEngineKey}};
    EachSetting([&](const Setting& s) { keys.emplace_back(s.section, s.key); });
    keys.emplace_back(LanguageSection, LanguageKey);
    return keys;
}

std::int32_t ReadPresentationSize(const std::string& path)
{
    return OfferedPresentationSize(IniFile(path).ReadInteger(PresentationSizeSetting.section, PresentationSizeSetting.key,
                                                             DefaultPresentationSize));
}

bool ReadFitToScreen(const std::string& path)
{
    return IniFile(path).ReadInteger(FitToScreenSetting.section, FitToScreenSetting.key, 0) == FitToScreenChosen;
}

std::string ReadLanguage(const std::string& path)
{
    return IniFile(path).ReadString(LanguageSection, LanguageKey, "");
}

void WriteSettings(const Model& m, const std::string& path)
{
    IniFile ini(path);
    WriteIfChanged(m, ini, Settings[ActivePageRow]);
    for (std::size_t i = 0; i < Settings.size(); ++i)
        if (i != ActivePageRow)
            WriteIfChanged(m, ini, Settings[i]);
    WriteIfChanged(m, ini, ShowAnalysisSetting);
    WriteIfChanged(m, ini, ColourBlindSafeSetting);
    WriteIfChanged(m, ini, PresentationSizeSetting);
    WriteIfChanged(m, ini, FitToScreenSetting);
    if (m.Language != ini.ReadString(LanguageSection, LanguageKey, ""))
        ini.WriteString(LanguageSection, LanguageKey, m.Language);
    for (const Setting& s : ProbeSettings)
        WriteIfChanged(m, ini, s);
    if (ini.Modified())
        ini.Save();
}

void WriteParameterTexts(IniFile& ini, const ParameterTexts& t)
{
    // In the order of the file "Save neuron parameters" has always written.
    WriteText(ini, Param::RadiusOfReceptiveField, t.RadiusOfReceptiveField);
    WriteText(ini, Param::ExponentialDecay, t.ExponentialDecay);
    WriteText(ini, Param::DistanceToSoma, t.DistanceToSoma);
    WriteText(ini, Param::Speed, t.Speed);
    WriteText(ini, Param::Period, t.Period);
    ini.WriteBool(Stimulus, "CircularStimulus", t.CircularStimulus);
    ini.WriteBool(Stimulus, "GratingStimulus", t.GratingStimulus);
    WriteText(ini, Param::RadiusOfStimulus, t.RadiusOfStimulus);
    WriteText(ini, Param::StimulusXOffset, t.StimulusXOffset);
    WriteText(ini, Param::StimulusYOffset, t.StimulusYOffset);
    WriteText(ini, Param::RotationOfStimulus, t.RotationOfStimulus);
    ini.WriteInteger(Stimulus, "InvertedStimulus", t.InvertedStimulus ? 1 : 0);
    WriteText(ini, Param::SpontaneousActivity, t.SpontaneousActivity);
    WriteText(ini, Param::TimeScale, t.TimeScale);
}

void SaveParameterFile(const std::string& path, const ParameterTexts& t)
{
    IniFile ini(path);
    try {
        WriteParameterTexts(ini, t);
    } catch (const VirelonError&) {
        // The keys set before the bad text are kept, as if each had been written on its own.
        if (ini.Modified())
            ini.Save();
        throw;
    }
    ini.Save();
}

void LoadParameterFile(Model& m, const std::string& path)
{
    IniFile ini(path);
    if (ini.ReadErrno() != 0 || !ini.Exists())
        throw UnableToReadFileError(path, std::strerror(ini.Exists() ? ini.ReadErrno() : ENOENT));
    const bool holdsAParameter =
        std::any_of(Settings.begin(), Settings.end(), [&](const Setting& s) { return ini.HasKey(s.section, s.key); })
        || std::any_of(SavedOnlyKeys.begin(), SavedOnlyKeys.end(),
                       [&](const char* key) { return ini.HasKey(Stimulus, key); });
    if (!holdsAParameter)
        throw NotAParameterFileError(path);
    for (const Setting& s : Settings)
        Read(m, ini, s);
    // A saved parameter file names the rotation and the stimulus type its own way.
    const ParameterRange& rotation = RangeOf(Param::RotationOfStimulus);
    if (!ini.HasKey(rotation.Section, rotation.SettingsKey))
        m.RotationOfStimulus = ini.ReadFloat(rotation.Section, rotation.ParameterFileKey, rotation.Default);
    if (!ini.HasKey(Stimulus, "StimulusType")) {
        if (ini.ReadInteger(Stimulus, "GratingStimulus", 0) == 1)
            m.StimulusType = 2;
        else if (ini.ReadInteger(Stimulus, "CircularStimulus", 0) == 1)
            m.StimulusType = 1;
    }
}

} // namespace virelon
