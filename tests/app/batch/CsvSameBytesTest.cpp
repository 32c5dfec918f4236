// The companion's --csv gives, byte for byte, the window's "CSV with header" for the same
// parameter file, for the PSTH and for the experiment, and with --decimal-comma the window's
// "CSV with header, decimal comma".

#include "support/AppFixture.h"
#include "support/BatchProcess.h"
#include "support/ParameterFiles.h"

#include <map>
#include <string>

namespace virelon::test {
namespace {

class CsvSameBytes : public AppFixture {};

TEST_F(CsvSameBytes, PsthAndExperimentEqualTheWindows)
{
    // A small field keeps the sweep short; the off-step values show the full precision.
    const std::map<std::string, std::string> values{
        {"Parameter1", "2"}, {"Parameter2", "3"}, {"StimulusYOffset", "1"}, {"TimeScale", "0.3004"},
        {"SpontaneousActivity", "30.43"}};
    WriteFile(folder.File("params.txt"), ParameterFileText(values));
    Started();

    // "CSV with header" and "CSV with header, decimal comma", and the companion's options for them.
    const std::pair<int, std::vector<std::string>> forms[] = {{2, {"--csv"}}, {3, {"--csv", "--decimal-comma"}}};
    for (const auto& [filter, options] : forms) {
        SCOPED_TRACE(options.back());
        // Loaded anew: the sweep leaves its last stimulus in the window.
        dialogs.OpenAnswers.push_back(QString::fromStdString(folder.File("params.txt")));
        Action(*form, "menuLoadNeuronParameters")->trigger();
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();
        const std::string suffix = std::to_string(filter);
        dialogs.NextSaveFilterIndex = filter;
        dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-psth" + suffix)));
        Action(*form, "MenuSavePSTHdata")->trigger();
        Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
        dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("window-sweep" + suffix)));
        Action(*form, "MenuSaveExperimentData")->trigger(); // the entry stays on the CSV for the data saves
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join("\n").toStdString();

        const std::pair<const char*, std::string> runs[] = {{"psth", "window-psth" + suffix + ".csv"},
                                                            {"experiment", "window-sweep" + suffix + ".csv"}};
        for (const auto& [command, windowFile] : runs) {
            SCOPED_TRACE(command);
            const std::string window = ReadFile(folder.File(windowFile));
            ASSERT_NE(window.find("\r\n# Parameter #1 (Speed) [pixels per time unit] = 2\r\n"), std::string::npos);
            std::vector<std::string> arguments{command};
            arguments.insert(arguments.end(), options.begin(), options.end());
            arguments.push_back("params.txt");
            const BatchRun run = RunBatch(arguments, folder.Path());
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(run.out == window) << "the CSV texts differ";
        }
    }
    // In a folder of results the files are named for what they hold.
    const BatchRun toFolder = RunBatch({"psth", "--csv", "-o", "out/", "params.txt"}, folder.Path());
    EXPECT_EQ(toFolder.status, 0) << toFolder.err;
    EXPECT_EQ(ReadFile(folder.File("out/params-psth.csv")), ReadFile(folder.File("window-psth2.csv")));
    const BatchRun derived = RunBatch({"derived", "--csv", "params.txt"}, folder.Path());
    EXPECT_EQ(derived.status, 2);
}

} // namespace
} // namespace virelon::test
