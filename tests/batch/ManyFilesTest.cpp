// Many files in one run: one stand-in reused from file to file gives the bytes a stand-in of its
// own gives, and several workers give the output of one, in the order of the files.

#include "batch/BatchRun.h"
#include "batch/WindowStandIn.h"
#include "model/Errors.h"

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;
using batch::Command;

// Files that differ in what each step keeps from the last file: the field's size (and with it the
// order of the planes), the stimulus's kind, place and turn, inversion, a stimulus that misses, a
// speed whose delays cannot be ordered by distance, a range of points of their own and failures
// that stop a step half-way.
const std::map<std::string, std::map<std::string, std::string>> Files = {
    {"a-defaults", {}},
    {"b-small-field", {{"Parameter1", "2"}, {"Parameter2", "3"}, {"RadiusOfStimulus", "8"}}},
    {"c-grating-turned", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RotationOfStimulus", "30"},
                          {"RadiusOfStimulus", "5"}}},
    {"d-speed0", {{"Parameter1", "0"}}},
    {"e-inverted-centred", {{"InvertedStimulus", "1"}, {"StimulusYOffset", "0"}, {"DistanceToSoma", "0"}}},
    {"f-misses", {{"StimulusXOffset", "250"}, {"StimulusYOffset", "250"}, {"RadiusOfStimulus", "5"}}},
    {"g-negative-speed", {{"Parameter1", "-7"}, {"StimulusYOffset", "0"}}},
    {"h-grating0", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RadiusOfStimulus", "0"}}},
    {"i-large-field", {{"Parameter1", "30"}, {"Parameter2", "17"}, {"TimeScale", "1.7"}, {"SpontaneousActivity", "4"}}},
};

class ManyFiles : public ::testing::Test {
protected:
    TempFolder folder;
    std::vector<std::string> names;

    void SetUp() override
    {
        for (const auto& [name, values] : Files) {
            names.push_back(name + ".txt");
            WriteFile(folder.File(names.back()), ParameterFileText(values));
        }
        // A range of points of its own, as a copy of the settings file brings.
        names.push_back("k-range.txt");
        WriteFile(folder.File(names.back()), ParameterFileText({{"StimulusYOffset", "0"}})
                                                 + "[CircularStimulusExperiment]\n"
                                                   "begin_PSTH_circular_stimulus_of_variable_radius_experiment=20\n"
                                                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=120\n");
        // A range without a point, which the experiment refuses after loading the file.
        names.push_back("l-empty-range.txt");
        WriteFile(folder.File(names.back()), ParameterFileText({{"RadiusOfStimulus", "80"}})
                                                 + "[CircularStimulusExperiment]\n"
                                                   "begin_PSTH_circular_stimulus_of_variable_radius_experiment=50\n"
                                                   "end_PSTH_circular_stimulus_of_variable_radius_experiment=50\n");
        names.push_back("m-notes.txt");
        WriteFile(folder.File(names.back()), "Remember to bring the slides.\n");
        // Values beyond their bars, which a bar pulls to its end only when it moves there: last,
        // so that it follows itself in the order below.
        names.push_back("n-beyond-bars.txt");
        WriteFile(folder.File(names.back()), ParameterFileText({{"RadiusOfStimulus", "5000"}, {"StimulusXOffset", "-900"},
                                                                {"SpontaneousActivity", "1000"}, {"Parameter2", "80"}}));
    }
};

// What RunCommand gives: the result, or the failure's text.
std::string Outcome(const batch::Options& o, const std::string& file, WindowStandIn* shared)
{
    try {
        const batch::FileResult r = shared ? RunCommand(o, file, *shared) : RunCommand(o, file);
        std::string text = r.text;
        for (const std::string& w : r.warnings)
            text += "\nwarning: " + w;
        return text;
    } catch (const VirelonError& e) {
        return std::string("failed: ") + e.what();
    }
}

TEST_F(ManyFiles, AReusedStandInGivesTheBytesOfAFreshOne)
{
    for (const Command command : {Command::Psth, Command::Experiment, Command::Derived, Command::Analyse})
        for (const bool csv : {false, true}) {
            if (csv && (command == Command::Derived || command == Command::Analyse))
                continue;
            batch::Options o;
            o.command = command;
            o.csv = csv;
            SCOPED_TRACE(std::string(batch::RowOf(command).name) + (csv ? " --csv" : ""));
            WindowStandIn shared;
            // Forwards, then backwards, so that every file follows files of other kinds.
            std::vector<std::string> order = names;
            order.insert(order.end(), names.rbegin(), names.rend());
            int failures = 0;
            for (const std::string& name : order) {
                const std::string fresh = Outcome(o, folder.File(name), nullptr);
                EXPECT_EQ(Outcome(o, folder.File(name), &shared), fresh) << name;
                failures += fresh.starts_with("failed: ");
            }
            const bool sweeps = command == Command::Experiment || command == Command::Analyse;
            EXPECT_EQ(failures, sweeps ? 8 : 6) << "speed 0, the grating of size 0, the notes and for a sweep the "
                                                   "empty range, each twice";
        }
}

// Every worker count gives the output of one worker: standard output, standard error, the result
// files and the exit status, a failing file and a refused one among them.
TEST_F(ManyFiles, SeveralWorkersGiveTheOutputOfOne)
{
    std::vector<std::string> files = names;
    files.insert(files.end(), names.begin(), names.end());
    files.push_back("missing.txt");
    for (const std::string command : {"psth", "experiment"}) {
        SCOPED_TRACE(command);
        auto arguments = [&](const std::string& jobs, std::vector<std::string> more) {
            std::vector<std::string> a{command, "-j", jobs};
            a.insert(a.end(), more.begin(), more.end());
            a.insert(a.end(), files.begin(), files.end());
            return a;
        };
        const BatchRun one = RunBatch(arguments("1", {}), folder.Path());
        EXPECT_EQ(one.status, 1);
        EXPECT_NE(one.err.find("d-speed0.txt: Floating point division by zero"), std::string::npos) << one.err;
        for (const std::string jobs : {"2", "3"}) {
            SCOPED_TRACE(jobs);
            const BatchRun many = RunBatch(arguments(jobs, {}), folder.Path());
            EXPECT_EQ(many.status, one.status);
            EXPECT_EQ(many.out, one.out);
            EXPECT_EQ(many.err, one.err);
        }
        // Into a folder, where the second copy of each file clashes with the first, and where a
        // result would replace a parameter file: each run in a copy of the folder of its own.
        const std::string clash = "a-defaults-" + command + ".txt";
        auto runIn = [&](const std::string& sub, const std::string& jobs) {
            const fs::path copy = folder.Path() / sub;
            fs::create_directory(copy);
            for (const std::string& name : names)
                fs::copy_file(folder.Path() / name, copy / name);
            WriteFile((copy / clash).string(), ParameterFileText());
            std::vector<std::string> a = arguments(jobs, {"-o", "./"});
            a.push_back(clash);
            return RunBatch(a, copy);
        };
        const BatchRun oneToFolder = runIn(command + "-one", "1");
        const BatchRun twoToFolder = runIn(command + "-two", "2");
        EXPECT_EQ(oneToFolder.status, 1);
        EXPECT_EQ(twoToFolder.status, 1);
        EXPECT_EQ(twoToFolder.err, oneToFolder.err);
        EXPECT_NE(oneToFolder.err.find("refused"), std::string::npos) << oneToFolder.err;
        EXPECT_NE(oneToFolder.err.find("would replace that of"), std::string::npos) << oneToFolder.err;
        const std::vector<std::string> written = FolderNames(folder.Path() / (command + "-one"));
        EXPECT_EQ(FolderNames(folder.Path() / (command + "-two")), written);
        EXPECT_GT(written.size(), names.size() + 5);
        for (const std::string& name : written)
            EXPECT_EQ(ReadFile((folder.Path() / (command + "-two") / name).string()),
                      ReadFile((folder.Path() / (command + "-one") / name).string()))
                << name;
    }
}

} // namespace
} // namespace virelon::test
