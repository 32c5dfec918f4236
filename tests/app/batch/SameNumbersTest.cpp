// The console companion gives, byte for byte, what the window exports for the same parameter
// file: the window loads the file with "Load neuron parameters" and saves its data, the companion
// runs on the same file in its own process.

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"

#include "model/NumberText.h"

#include <map>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

struct Case {
    const char* name;
    std::map<std::string, std::string> values; // over the defaults of a saved parameter file
    bool covered = true;
};

const Case Cases[] = {
    {"defaults", {}},
    {"grating", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RadiusOfStimulus", "20"}, {"RotationOfStimulus", "30"}}},
    {"inverted disc", {{"InvertedStimulus", "1"}, {"RadiusOfStimulus", "50"}}},
    {"stimulus that misses", {{"StimulusXOffset", "250"}, {"StimulusYOffset", "-250"}, {"RadiusOfStimulus", "5"}}, false},
    {"largest field", {{"DistanceToSoma", "50"}, {"Parameter1", "26"}, {"Parameter2", "13"}}},
    // Values off their bars' steps or outside their ranges, as hand-edited files hold them.
    {"values off the bars", {{"SpontaneousActivity", "30.43"}, {"ExponentialDecay", "0.0519"}, {"DistanceToSoma", "70"},
                             {"TimeScale", "0.3004"}, {"StimulusYOffset", "12.5"}}},
    // More digits than an edit shows: the field build reads the shown text back.
    {"more digits than shown", {{"DistanceToSoma", "18.000000000000004"}, {"Parameter1", "11.000000000000002"}}},
};

class SameNumbers : public AppFixture {
protected:
    BatchRun Batch(const std::vector<std::string>& arguments) { return RunBatch(arguments, folder.Path()); }

    // The window at its defaults loads `file`.
    void LoadInWindow(const std::string& file)
    {
        Started();
        dialogs.Messages.clear();
        dialogs.OpenAnswers.push_back(QString::fromStdString(file));
        Action(*form, "menuLoadNeuronParameters")->trigger();
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
    }

    // The file the menu command `command` writes when its save dialog is answered with `name`.
    std::string SavedByWindow(const char* command, const std::string& name)
    {
        dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File(name)));
        Action(*form, command)->trigger();
        return ReadFile(folder.File(name));
    }
};

TEST_F(SameNumbers, PsthAndDerivedValuesEqualTheWindows)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.File("params.txt");
        WriteFile(file, ParameterFileText(c.values));
        LoadInWindow(file);
        EXPECT_EQ(dialogs.Messages.size(), c.covered ? 0 : 1);
        const std::string windowPsth = SavedByWindow("MenuSavePSTHdata", "window.txt");

        const BatchRun psth = Batch({"psth", "params.txt"});
        EXPECT_EQ(psth.status, 0) << psth.err;
        EXPECT_TRUE(psth.out == windowPsth) << "the PSTH data differ";
        EXPECT_EQ(psth.err.empty(), c.covered) << psth.err;

        const Model& m = form->model();
        const BatchRun derived = Batch({"derived", "params.txt"});
        EXPECT_EQ(derived.out, "RadiusOfReceptiveField=" + FloatToText(m.RadiusOfReceptiveField)
                                   + "\nMaxArrivalDelay=" + FloatToText(m.MaxArrivalDelay)
                                   + "\nSignalOnDuration=" + FloatToText(m.SignalOnDuration)
                                   + "\nPSTHDuration=" + FloatToText(m.PSTHDuration)
                                   + "\nTurnOffSignalPSTHResponse=" + IntToText(m.TurnOffSignalPSTHResponse)
                                   + "\nPSTHEndPoint=" + IntToText(m.PSTHEndPoint) + "\n");
        form.reset();
    }
}

// The sweep from the window's button against the companion's, with the file's range of points
// and with a range from the command line, which the window gets by loading a file that holds it.
TEST_F(SameNumbers, ExperimentEqualsTheWindows)
{
    struct Sweep {
        const char* name;
        std::map<std::string, std::string> values;
        std::vector<std::string> range; // the companion's range options
        std::string windowRange;        // the same range as the file gives it to the window
    };
    const std::string section = "\n[CircularStimulusExperiment]\n";
    const Sweep sweeps[] = {
        {"defaults", {}, {}, ""},
        {"grating", Cases[1].values, {"--begin", "10", "--end", "80"},
         section + "begin_PSTH_circular_stimulus_of_variable_radius_experiment=10\n"
                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=80\n"},
        {"inverted disc", Cases[2].values, {}, ""},
        {"largest field", Cases[4].values, {}, ""},
        {"values off the bars, range exchanged", Cases[5].values, {"--begin", "40", "--end", "20"},
         section + "begin_PSTH_circular_stimulus_of_variable_radius_experiment=40\n"
                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=20\n"},
    };
    for (const Sweep& c : sweeps) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.File("params.txt"), ParameterFileText(c.values));
        WriteFile(folder.File("window.txt"), ParameterFileText(c.values) + c.windowRange);
        LoadInWindow(folder.File("window.txt"));
        Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
        const std::string windowData = SavedByWindow("MenuSaveExperimentData", "sweep.txt");
        ASSERT_FALSE(windowData.empty());

        std::vector<std::string> arguments{"experiment", "params.txt"};
        arguments.insert(arguments.end(), c.range.begin(), c.range.end());
        const BatchRun run = Batch(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out == windowData) << "the experiment data differ";
        form.reset();
    }
}

// The window saves its own parameters at the defaults: the companion reads that file as it is.
TEST_F(SameNumbers, FileSavedByTheWindow)
{
    Started();
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("saved")));
    Action(*form, "menuSaveNeuronParameters")->trigger();
    const std::string windowPsth = SavedByWindow("MenuSavePSTHdata", "window.txt");
    const BatchRun psth = Batch({"psth", "saved.txt"});
    EXPECT_EQ(psth.status, 0) << psth.err;
    EXPECT_TRUE(psth.out == windowPsth) << "the PSTH data differ";
}

} // namespace
} // namespace virelon::test
