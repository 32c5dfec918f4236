// `virelon-batch spikes` writes, byte for byte, what the Spikes tab saves for the same parameter
// file, seed and settings: the spike times and the counted PSTH, in either CSV form.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"
#include "support/WindowSteps.h"


#include <map>
#include <string>

namespace virelon::test {
namespace {

// Saves the spike times and the counted PSTH from the window, runs `spikes` on the same parameter
// file and compares the texts whole. The settings reach the window through the [Spikes] section
// and the companion through its options, so a value changed in one place must be changed in the
// other. A last pair repeats the spike times with decimal commas.
class SpikesSameBytes : public AppFixture {};

TEST_F(SpikesSameBytes, SpikeTimesAndCountedPsthEqualTheWindows)
{
    WriteFile(folder.File("params.txt"),
              ParameterFileText({{"StimulusXOffset", "40"}, {"SpontaneousActivity", "3.5"}, {"TimeScale", "0.25"}}));
    // Written before Started(), so that the settings are in place when the window starts.
    WriteFile(SettingsPath(), "[Spikes]\nTab=1\nTrials=6\nSeed=123456\nRefractoryPeriod=0.02\nBinWidth=2.5\n");
    Started();
    dialogs.OpenAnswers.push_back(QString::fromStdString(folder.File("params.txt")));
    Action(*form, "menuLoadNeuronParameters")->trigger();
    ClickTab(*form, Page(*form, "SpikesTabSheet"));
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-times.csv")));
    Action(*form, "MenuSaveSpikeTimes")->trigger();
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-counted.csv")));
    Action(*form, "MenuSaveCountedPSTH")->trigger();
    ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();

    const std::vector<std::string> options{"--trials", "6", "--seed", "123456", "--refractory", "0.02"};
    std::vector<std::string> times{"spikes", "params.txt"};
    times.insert(times.end(), options.begin(), options.end());
    std::vector<std::string> counted = times;
    // Adding --bin is what turns the request from spike times into the counted PSTH; copying the
    // list keeps trials, seed and refractory period equal in both runs.
    counted.insert(counted.end(), {"--bin", "2.5"});
    const BatchRun timesRun = RunBatch(times, folder.Path()), countedRun = RunBatch(counted, folder.Path());
    ASSERT_EQ(timesRun.status, 0) << timesRun.err;
    ASSERT_EQ(countedRun.status, 0) << countedRun.err;
    const std::string window = ReadFile(folder.File("window-times.csv"));
    // Shows that the seed from the settings reached the window's file, and that the comparison
    // below is not between two empty texts.
    ASSERT_NE(window.find("\r\n# Seed = 123456\r\n"), std::string::npos);
    EXPECT_TRUE(timesRun.out == window) << "the spike times differ";
    EXPECT_TRUE(countedRun.out == ReadFile(folder.File("window-counted.csv"))) << "the counted PSTHs differ";

    // The filter's decimal-comma entry and --decimal-comma.
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-times-comma.csv")));
    Action(*form, "MenuSaveSpikeTimes")->trigger();
    times.push_back("--decimal-comma");
    const BatchRun commaRun = RunBatch(times, folder.Path());
    ASSERT_EQ(commaRun.status, 0) << commaRun.err;
    // Without this check, the test would still pass if both sides ignored the request for decimal
    // commas.
    EXPECT_NE(commaRun.out, timesRun.out);
    EXPECT_TRUE(commaRun.out == ReadFile(folder.File("window-times-comma.csv"))) << "the decimal-comma times differ";
}

} // namespace
} // namespace virelon::test
