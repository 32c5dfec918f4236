#include "spikes/SpikesSettings.h"

#include "model/NumberText.h"
#include "persistence/IniFile.h"

#include <charconv>
#include <cmath>

namespace virelon::spikes {

namespace {

constexpr const char* S = SettingsSection;

std::uint32_t ReadSeed(const IniFile& ini)
{
    const std::string text = ini.ReadString(S, "Seed", "");
    std::uint32_t seed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() ? seed : DefaultSeed;
}

} // namespace

bool UsablePlaySpeed(double speed) { return speed > 0 && speed <= MaxPlaySpeed; }
bool UsableBinWidth(double width) { return width > 0 && std::isfinite(width); }

SpikesSettings ReadSpikesSettings(const std::string& path)
{
    const IniFile ini(path);
    SpikesSettings s;
    const std::int32_t trials = ini.ReadInteger(S, "Trials", DefaultTrials);
    s.Trials.Trials = trials >= 1 && trials <= MaxTrials ? trials : DefaultTrials;
    s.Trials.Seed = ReadSeed(ini);
    const double refractory = ini.ReadFloat(S, "RefractoryPeriod", DefaultRefractory);
    s.Trials.Refractory = refractory >= 0 ? refractory : DefaultRefractory;
    const double bin = ini.ReadFloat(S, "BinWidth", s.BinWidth);
    s.BinWidth = UsableBinWidth(bin) ? bin : SpikesSettings{}.BinWidth;
    s.Sound = ini.ReadInteger(S, "Sound", 0) != 0;
    const std::int32_t volume = ini.ReadInteger(S, "Volume", DefaultVolume);
    s.Volume = volume >= 0 && volume <= 100 ? volume : DefaultVolume;
    const double speed = ini.ReadFloat(S, "PlaySpeed", DefaultPlaySpeed);
    s.PlaySpeed = UsablePlaySpeed(speed) ? speed : DefaultPlaySpeed;
    s.TabOn = ini.ReadInteger(S, "Tab", 0) != 0;
    s.TabShown = ini.ReadInteger(S, "TabShown", 0) != 0;
    return s;
}

void WriteSpikesSettings(const SpikesSettings& s, const std::string& path)
{
    IniFile ini(path);
    const SpikesSettings read = ReadSpikesSettings(path);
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
