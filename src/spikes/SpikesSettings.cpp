#include "spikes/SpikesSettings.h"

#include "model/NumberText.h"
#include "persistence/IniFile.h"
#include "spikes/CountedPsth.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace virelon::spikes {

namespace {

constexpr const char* S = SettingsSection;

// Reads the section's keys, each refused value replaced by its default and named in Refused.
class Reader {
public:
    explicit Reader(const std::string& path) : ini_(path) {}
    std::vector<RefusedSetting> Refused;

    // The value of `key` when `read` takes its text and `usable` the value; `fallback` otherwise.
    template <typename T, typename Read, typename Usable>
    T Value(const char* key, T fallback, Read read, Usable usable)
    {
        if (!ini_.HasKey(S, key))
            return fallback;
        const std::string text = ini_.ReadString(S, key, "");
        const std::optional<T> v = read(text);
        if (v && usable(*v))
            return *v;
        // A text of any length may stand there; the message shows its start.
        Refused.push_back({key, text.size() > 40 ? text.substr(0, 40) + "..." : text, Text(fallback)});
        return fallback;
    }
    bool Flag(const char* key) const { return ini_.ReadInteger(S, key, 0) != 0; }

private:
    static std::string Text(double v) { return FloatToText(v); }
    static std::string Text(std::int32_t v) { return IntToText(v); }
    static std::string Text(std::uint32_t v) { return IntToText(v); }
    const IniFile ini_;
};

std::optional<std::uint32_t> WholeSeed(const std::string& text)
{
    std::uint32_t seed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

std::optional<std::int32_t> WholeNumber(const std::string& text) { return ReadInt(text); }
std::optional<double> Number(const std::string& text) { return ReadFloat(text); }

} // namespace

bool UsablePlaySpeed(double speed) { return speed > 0 && speed <= MaxPlaySpeed; }

SpikesSettingsRead ReadSpikesSettings(const std::string& path)
{
    Reader r(path);
    SpikesSettings s;
    s.Trials.Trials = r.Value("Trials", DefaultTrials, WholeNumber, [](std::int32_t n) {
        return TrialSettingsProblem({.Trials = n}).empty();
    });
    s.Trials.Seed = r.Value("Seed", DefaultSeed, WholeSeed, [](std::uint32_t) { return true; });
    s.Trials.Refractory = r.Value("RefractoryPeriod", DefaultRefractory, Number, [](double v) {
        return TrialSettingsProblem({.Refractory = v}).empty();
    });
    // Whether the bins are too many is known only for the time scale the window ends up with.
    s.BinWidth = r.Value("BinWidth", DefaultBinWidth, Number, [](double v) { return BinWidthProblem(v, 0).empty(); });
    s.Sound = r.Flag("Sound");
    s.Volume = r.Value("Volume", DefaultVolume, WholeNumber, [](std::int32_t v) { return v >= 0 && v <= 100; });
    s.PlaySpeed = r.Value("PlaySpeed", DefaultPlaySpeed, Number, UsablePlaySpeed);
    s.TabOn = r.Flag("Tab");
    s.TabShown = r.Flag("TabShown");
    return {s, std::move(r.Refused)};
}

void WriteSpikesSettings(const SpikesSettings& s, const std::string& path)
{
    IniFile ini(path);
    // A refused hand-edited value the session did not change stays as it was written.
    const SpikesSettings read = ReadSpikesSettings(path).Settings;
    auto integer = [&](const char* key, std::int32_t value, std::int32_t was) {
        if (value != was)
            ini.WriteInteger(S, key, value);
    };
    auto real = [&](const char* key, double value, double was) {
        if (value != was)
            ini.WriteFloat(S, key, value);
    };
    integer("Trials", s.Trials.Trials, read.Trials.Trials);
    if (s.Trials.Seed != read.Trials.Seed)
        ini.WriteString(S, "Seed", IntToText(s.Trials.Seed));
    real("RefractoryPeriod", s.Trials.Refractory, read.Trials.Refractory);
    real("BinWidth", s.BinWidth, read.BinWidth);
    integer("Sound", s.Sound ? 1 : 0, read.Sound ? 1 : 0);
    integer("Volume", s.Volume, read.Volume);
    real("PlaySpeed", s.PlaySpeed, read.PlaySpeed);
    integer("Tab", s.TabOn ? 1 : 0, read.TabOn ? 1 : 0);
    integer("TabShown", s.TabShown ? 1 : 0, read.TabShown ? 1 : 0);
    if (ini.Modified())
        ini.Save();
}

} // namespace virelon::spikes
