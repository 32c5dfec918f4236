// The file keys of the parameter table are the keys the settings and parameter files use: each
// key, alone in a file, reaches its parameter's model value, and a saved parameter file holds
// exactly the parameters the table says it holds.

#include "model/ParameterRanges.h"
#include "persistence/IniFile.h"
#include "persistence/Settings.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace virelon {
namespace {

using test::TempFolder;
using test::WriteFile;

double ValueOf(const Model& m, const ParameterRange& p) { return p.Value ? m.*p.Value : m.*p.IntValue; }

// A value that no parameter has as its default.
constexpr double Read = 7;

TEST(ParameterKeys, EachKeyReachesItsParameterAlone)
{
    TempFolder folder;
    const std::string path = folder.File("keys.ini");
    for (const ParameterRange& p : ParameterRanges) {
        SCOPED_TRACE(p.Name);
        WriteFile(path, std::string("[") + p.Section + "]\n" + p.SettingsKey + "=7\n");
        Model settings;
        ReadSettings(settings, path);
        const char* fileKey = p.ParameterFileKey ? p.ParameterFileKey : p.SettingsKey;
        WriteFile(path, std::string("[") + p.Section + "]\n" + fileKey + "=7\n");
        Model loaded;
        LoadParameterFile(loaded, path);
        const Model defaults;
        for (const ParameterRange& other : ParameterRanges) {
            const double expected = other.Id == p.Id ? Read : ValueOf(defaults, other);
            EXPECT_EQ(ValueOf(settings, other), expected) << "settings file, " << other.Name;
            EXPECT_EQ(ValueOf(loaded, other), expected) << "parameter file, " << other.Name;
        }
    }
}

TEST(ParameterKeys, ASavedParameterFileHoldsTheParametersTheTableNames)
{
    TempFolder folder;
    const std::string path = folder.File("saved.txt");
    ParameterTexts texts;
    for (std::string* text : {&texts.RadiusOfReceptiveField, &texts.ExponentialDecay, &texts.DistanceToSoma,
                              &texts.Speed, &texts.Period, &texts.RadiusOfStimulus, &texts.StimulusXOffset,
                              &texts.StimulusYOffset, &texts.RotationOfStimulus, &texts.SpontaneousActivity,
                              &texts.TimeScale})
        *text = "7";
    SaveParameterFile(path, texts);
    const IniFile saved(path);
    for (const ParameterRange& p : ParameterRanges) {
        SCOPED_TRACE(p.Name);
        if (p.ParameterFileKey)
            EXPECT_EQ(saved.ReadFloat(p.Section, p.ParameterFileKey, 0), Read);
        else
            EXPECT_FALSE(saved.HasKey(p.Section, p.SettingsKey));
    }
}

} // namespace
} // namespace virelon
